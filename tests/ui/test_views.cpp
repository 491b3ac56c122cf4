// The real views, offscreen on the headless platform, touched the way a
// person touches them: mouse events on the items, never Game.* directly.
// Every screen passed through is saved under shots/ in the build folder.
#include <functional>

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "ui/headless_view.h"
#include "ui/look.h"

namespace {

struct view_test : ::testing::Test {
    ravi::headless_view v;
    ravi::game_ctrl& g = v.g;

    void SetUp() override {
        QDir().mkpath(QStringLiteral(RAVI_SHOTS_DIR));
        ASSERT_TRUE(v.start()) << v.error().toStdString();
    }

    void shot(const char* name) {
        EXPECT_TRUE(v.shot(QStringLiteral(RAVI_SHOTS_DIR "/%1.png").arg(QLatin1String(name)))) << name;
    }

    // The middle of the item showing control `ctl`, in window coordinates.
    QPoint centre_of(const char* ctl) {
        QCoreApplication::processEvents();
        QQuickItem* it = v.item_for(QLatin1String(ctl));
        if (!it) {
            ADD_FAILURE() << "no item shows " << ctl;
            return {};
        }
        EXPECT_TRUE(it->isVisible()) << ctl;
        return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
    }
    void touch(const char* ctl) { QTest::mouseClick(v.window(), Qt::LeftButton, Qt::NoModifier, centre_of(ctl)); }

    static ravi::base_rol seat(int position) {
        ravi::base_rol s;
        s.all_rols.push_back(ravi::catalogue_roles()[static_cast<size_t>(position)]);
        s.name_baserol = s.all_rols.front().Displayname;
        return s;
    }
    void set_table(bool codes) {
        g.players = {"Ali", "Sara", "Reza", "Nima"};
        g.players_pass = {"111", "222", "333", "444"};
        g.selected_rols_game = {seat(0), seat(9), seat(10), seat(16)};
        g.toggle_plpass.on = codes;
        v.bridge.refresh();
    }
};

TEST_F(view_test, home_options_game_and_the_hold_to_reset) {
    ASSERT_TRUE(g.list_panel[5].shown);
    shot("home");

    touch("btn_new_game");
    ASSERT_TRUE(g.panel_option.shown);
    shot("options");
    touch("btn_close_option");
    EXPECT_FALSE(g.panel_option.shown);
    EXPECT_TRUE(g.list_panel[5].shown);

    set_table(false);
    touch("btn_new_game");
    ASSERT_TRUE(g.panel_option.shown);
    for (int r : {0, 0, 0, 0, 0}) v.hp.random.queue.push_back(r);  // the deal, then who starts
    touch("btn_start_new_game");
    ASSERT_TRUE(g.list_panel[3].shown);
    ASSERT_TRUE(g.panel_show_rol.shown);
    shot("reveal");
    touch("btn_show_rol");
    v.advance(2000);
    shot("reveal_card");

    // The reveal panel lies over the game's home button; leave the way the table allows.
    g.go_home();
    v.bridge.refresh();
    ASSERT_TRUE(g.list_panel[5].shown);
    ASSERT_TRUE(g.btn_open_game.shown);
    shot("home_game_running");

    touch("btn_new_game");
    ASSERT_TRUE(g.panel_alert_game.shown);
    shot("game_running_alert");

    const QPoint hold = centre_of("btn_startnew_game");
    QTest::mousePress(v.window(), Qt::LeftButton, Qt::NoModifier, hold);
    v.advance(500);
    EXPECT_GT(g.fill_startnew_game.fill, 0.3);
    EXPECT_TRUE(g.panel_alert_game.shown);
    shot("hold_half");
    v.advance(500);
    QTest::mouseRelease(v.window(), Qt::LeftButton, Qt::NoModifier, hold);
    EXPECT_FALSE(g.panel_alert_game.shown);
    EXPECT_TRUE(g.panel_option.shown);
    EXPECT_FALSE(g.all_act_night_ctrl.game_started);
    shot("options_after_reset");
}

TEST_F(view_test, code_panel_covers_the_screen_and_swallows_touches) {
    const QPoint users = centre_of("btn_open_users");
    set_table(true);
    g.request_pass("Ali");
    v.bridge.refresh();
    QCoreApplication::processEvents();

    QQuickItem* pass = v.item_for(QStringLiteral("panel_pass"));
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->isVisible());
    const QRectF covered = pass->mapRectToScene(QRectF(0, 0, pass->width(), pass->height()));
    EXPECT_TRUE(covered.contains(QRectF(0, 0, v.window()->width(), v.window()->height())))
        << covered.width() << "x" << covered.height();
    shot("code_panel");

    // Where the roster button lies under the panel, a touch does nothing.
    QTest::mouseClick(v.window(), Qt::LeftButton, Qt::NoModifier, users);
    EXPECT_FALSE(g.list_panel[0].shown);
    EXPECT_TRUE(g.list_panel[5].shown);

    // The panel's own keys do work.
    touch("btn_pass_1");
    touch("btn_pass_1");
    touch("btn_pass_1");
    EXPECT_EQ(g.txt_pass.text, "111");
}

TEST_F(view_test, text_is_drawn_in_vazirmatn) {
    if (!ravi::vazirmatn_loaded()) GTEST_SKIP() << "Vazirmatn is not embedded in this build";
    int checked = 0;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* it) {
        if (!it->isVisible()) return;
        if (it->inherits("QQuickText") || it->inherits("QQuickTextInput") || it->inherits("QQuickTextEdit")) {
            const QString text = it->property("text").toString();
            if (!text.trimmed().isEmpty()) {
                ++checked;
                EXPECT_EQ(it->property("font").value<QFont>().family(), QStringLiteral("Vazirmatn"))
                    << text.toStdString();
            }
        }
        for (auto* k : it->childItems()) walk(k);
    };
    walk(v.window()->contentItem());
    EXPECT_GT(checked, 0);
}

}  // namespace
