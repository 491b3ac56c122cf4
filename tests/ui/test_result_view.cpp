// The night's result screen, offscreen, touched with the mouse: it reads out
// the dead and the return fire, answers the status inquiry, and leads into
// the day. Every state passed through is saved under shots/ in the build folder.
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "done.h"
#include "ui/headless_view.h"
#include "view_fixture.h"

namespace {

using namespace ravi;

struct result_view : test::view_fixture {
    void SetUp() override {
        view_fixture::SetUp();
        if (HasFatalFailure()) return;
        // Godfather, plain mafia member, doctor, commando, two citizens and the sniper.
        seat_at_game({"Ali", "Sara", "Reza", "Nima", "Pari", "Mina", "Kian"}, {0, 6, 9, 13, 16, 17, 12});
        g.all_act_night_ctrl.remain_estelam = 2;
        g.all_act_night_ctrl.nm_takavar_shot = 1;
        g.toggle_plpass.on = false;
    }
    QQuickItem* item(const char* ctl) {
        QCoreApplication::processEvents();
        return v.item_for(QLatin1String(ctl));
    }
    bool on_screen(const char* ctl) {
        QQuickItem* it = item(ctl);
        return it && it->isVisible();
    }
    void touch(const char* ctl) {
        QQuickItem* it = item(ctl);
        ASSERT_NE(it, nullptr) << ctl;
        ASSERT_TRUE(it->isVisible()) << ctl;
        QTest::mouseClick(v.window(), Qt::LeftButton, Qt::NoModifier,
                          it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint());
    }
};

TEST_F(result_view, reads_out_the_night_and_leads_into_the_day) {
    // The mafia shot the commando, who had aimed at the plain mafia member; the sniper shot a citizen.
    g.all_act_night_ctrl.shot_mafia = "Nima";
    g.all_act_night_ctrl.shot_by_takavar = "Sara";
    g.all_act_night_ctrl.shot_by_taktirandaz = "Pari";
    g.go_to_phase(phase::night_result);
    v.bridge.refresh();
    ASSERT_TRUE(on_screen("txt_name_pl_act_night"));
    EXPECT_EQ(item("txt_name_pl_act_night")->property("plain").toString().toStdString(), g.txt_name_pl_act_night.text);
    EXPECT_TRUE(on_screen("content_act_night"));
    EXPECT_TRUE(on_screen("txt_remain_estelam"));
    shot("result_return_fire");

    touch("btn_show_status_city");
    ASSERT_EQ(g.alerts.rows.size(), 1u);
    EXPECT_EQ(g.alerts.rows[0].txt_msg_alert.text, std::string(" از بازی ") + "1" + " مافیا  و " + "1" + " شهر، خارج شده اند");
    while (!g.alerts.rows.empty()) ASSERT_TRUE(done(v.ui.close_alert(0)));
    v.bridge.refresh();

    v.hp.random.queue.push_back(0);  // the talk round's first speaker
    touch("btn_next_result_night");
    EXPECT_EQ(g.nm_night, phase::day_talk);
    EXPECT_FALSE(g.panel_act_night.shown);
    EXPECT_FALSE(on_screen("btn_next_result_night"));
    EXPECT_TRUE(g.panel_talk.shown);
}

TEST_F(result_view, nobody_dead_and_not_shown_in_the_night_round) {
    g.go_to_phase(phase::night_result);
    v.bridge.refresh();
    ASSERT_TRUE(on_screen("btn_next_result_night"));
    EXPECT_FALSE(on_screen("content_act_night"));  // no list: the heading says nobody died
    shot("result_nobody");

    // The next night takes the same panel: the result screen made before must not show over it.
    v.hp.random.queue.push_back(0);
    touch("btn_next_result_night");
    g.go_to_phase(phase::night_actions);
    v.bridge.refresh();
    ASSERT_TRUE(g.panel_act_night.shown);
    EXPECT_FALSE(on_screen("btn_next_result_night"));
    EXPECT_FALSE(on_screen("txt_remain_estelam"));
    EXPECT_FALSE(on_screen("btn_show_status_city"));
}

}  // namespace
