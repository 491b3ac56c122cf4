// The night screen in a person's hands: two turns, touched on the items, and
// what the second player finds on the screen when the phone reaches him.
#include <functional>

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "ui/headless_view.h"
#include "view_fixture.h"

namespace {

struct night_view : ravi::test::view_fixture {

    static void walk(QQuickItem* it, const std::function<void(QQuickItem*)>& f) {
        f(it);
        for (QQuickItem* c : it->childItems()) walk(c, f);
    }
    // Every text a person could read on the screen now.
    QStringList visible_texts() {
        QCoreApplication::processEvents();
        QStringList out;
        walk(v.window()->contentItem(), [&](QQuickItem* it) {
            if (!it->isVisible() || it->opacity() == 0) return;
            const QVariant t = it->property("text");
            if (t.typeId() == QMetaType::QString && !t.toString().isEmpty())
                out << t.toString().remove(QChar(0x200F));
        });
        return out;
    }
    bool on_screen(const QString& s) {
        for (const auto& t : visible_texts())
            if (t.contains(s)) return true;
        return false;
    }
    void click_at(QQuickItem* it) {
        ASSERT_NE(it, nullptr);
        ASSERT_TRUE(it->isVisible());
        const QPoint p = it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
        QTest::mouseClick(v.window(), Qt::LeftButton, Qt::NoModifier, p);
        // A tap on a row runs once the press has finished with it (Qt.callLater).
        for (int i = 0; i < 10; ++i) QTest::qWait(2);
    }
    void touch(const char* ctl) { click_at(v.item_for(QLatin1String(ctl))); }
    void type_code(const char* code) {
        for (const char* d = code; *d; ++d) touch(QStringLiteral("btn_pass_%1").arg(QChar(*d)).toLatin1().constData());
        touch("btn_enter_pass");
    }
    // The visible item that draws `text`, the topmost one.
    QQuickItem* item_reading(const QString& text) {
        QCoreApplication::processEvents();
        QQuickItem* found = nullptr;
        walk(v.window()->contentItem(), [&](QQuickItem* it) {
            if (it->isVisible() && it->property("text").toString().remove(QChar(0x200F)) == text) found = it;
        });
        return found;
    }

    static ravi::base_rol seat(int position, const char* player) {
        ravi::base_rol s;
        s.all_rols.push_back(ravi::catalogue_roles()[static_cast<size_t>(position)]);
        s.name_baserol = s.all_rols.front().Displayname;
        s.name_player = player;
        return s;
    }
};

TEST_F(night_view, the_second_player_finds_nothing_of_the_first_players_turn) {
    g.players = {"Ali", "Sara", "Reza", "Nima"};
    g.players_pass = {"111", "222", "333", "444"};
    g.toggle_plpass.on = true;
    g.all_rols_game = {seat(3, "Ali"), seat(0, "Sara"), seat(10, "Reza"), seat(16, "Nima")};  // joker, godfather
    g.all_act_night_ctrl = ravi::night_controller{};
    g.all_act_night_ctrl.game_started = true;
    g.all_act_night_ctrl.last_jokered = "Nima";
    g.show_panel(ravi::main_panel::game);
    v.hp.random.queue.push_back(0);  // Ali's turn first
    g.go_to_phase(ravi::phase::night_actions);
    v.bridge.refresh();

    EXPECT_TRUE(on_screen(QStringLiteral("Ali رمز خود را وارد کند")));
    type_code("111");
    EXPECT_FALSE(g.panel_pass.shown);
    shot("night_turn");
    touch("btn_show_myact_night");
    ASSERT_FALSE(g.content_act_night.rows.empty());
    click_at(item_reading(QStringLiteral("Reza")));
    ASSERT_TRUE(g.panel_pl_act_night.shown);
    shot("night_action_sheet");
    click_at(item_reading(QStringLiteral("جوکری")));
    EXPECT_EQ(g.all_act_night_ctrl.joker_mafia, "Reza");
    EXPECT_TRUE(on_screen(QStringLiteral("جوکر")));  // his own marker on the rebuilt list
    // A refused jokering leaves his buttons and the refusal on the screen.
    click_at(item_reading(QStringLiteral("Nima")));
    click_at(item_reading(QStringLiteral("جوکری")));
    ASSERT_TRUE(g.panel_pl_act_night.shown);
    ASSERT_TRUE(on_screen(QStringLiteral("نمیشه یک نفر رو دو شب پشت هم جوکری کنی")));
    shot("night_refused");
    touch("btn_next_act_night");

    // Sara's turn: first behind her code, then on the night screen before she looks.
    const QString first_turn[] = {QStringLiteral("جوکری"), QStringLiteral("اقدام برای"),
                                  QStringLiteral("نمیشه یک نفر رو دو شب پشت هم جوکری کنی"), QStringLiteral("جوکر"),
                                  QStringLiteral("پیشنهاد"), QStringLiteral("Reza"), QStringLiteral("Nima")};
    EXPECT_TRUE(on_screen(QStringLiteral("Sara رمز خود را وارد کند")));
    for (const auto& s : first_turn) EXPECT_FALSE(on_screen(s)) << s.toStdString();
    shot("night_next_player_gate");
    type_code("222");
    EXPECT_TRUE(on_screen(QStringLiteral("شروع اقدامات شب برای Sara")));
    for (const auto& s : first_turn) EXPECT_FALSE(on_screen(s)) << s.toStdString();
    shot("night_next_player");
}

}  // namespace
