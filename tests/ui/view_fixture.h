#pragma once
// What every view test opens with: the real views on the headless platform,
// started, with each screen it passes through saved under shots/.
#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>

#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "core/ids.h"
#include "ui/headless_view.h"

namespace ravi::test {

struct view_fixture : ::testing::Test {
    headless_view v;
    game_ctrl& g = v.g;

    void SetUp() override {
        QDir().mkpath(QStringLiteral(RAVI_SHOTS_DIR));
        ASSERT_TRUE(v.start()) << v.error().toStdString();
    }
    void shot(const char* name) {
        EXPECT_TRUE(v.shot(QStringLiteral(RAVI_SHOTS_DIR "/%1.png").arg(QLatin1String(name)))) << name;
    }
    // These players (codes 111, 222, ...) seated in these catalogue roles, a
    // game started and its panel shown.
    void seat_at_game(const std::vector<std::string>& names, const std::vector<int>& roles) {
        g.players = names;
        g.players_pass.clear();
        g.all_rols_game.clear();
        for (size_t i = 0; i < names.size() && i < roles.size(); ++i) {
            g.players_pass.push_back(std::string(3, static_cast<char>('1' + i % 9)));
            base_rol s;
            s.all_rols.push_back(catalogue_roles()[static_cast<size_t>(roles[i])]);
            s.name_baserol = s.all_rols.front().Displayname;
            s.name_player = names[i];
            g.all_rols_game.push_back(s);
        }
        g.selected_rols_game = g.all_rols_game;
        g.all_act_night_ctrl = night_controller{};
        g.all_act_night_ctrl.game_started = true;
        g.show_panel(main_panel::game);
    }
    // The item showing control `ctl`; it must be there and visible.
    QQuickItem* shown_item(const char* ctl) {
        QCoreApplication::processEvents();
        QQuickItem* it = v.item_for(QLatin1String(ctl));
        EXPECT_NE(it, nullptr) << ctl;
        if (it) {
            EXPECT_TRUE(it->isVisible()) << ctl;
        }
        return it;
    }
};

}  // namespace ravi::test
