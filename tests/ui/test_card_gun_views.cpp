// The card screen and the gun panel, offscreen, touched with the mouse.
// Every state passed through is saved under shots/ in the build folder.
#include <functional>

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

// Drives the card and gun screens with real mouse clicks on the items. A test sets up the game,
// touches controls, and at each stage checks the game state and the header and saves a picture.
struct card_gun_views : test::view_fixture {
    // Clicks halfway across the item at height y, measured from its own top, so a caller can aim
    // at one row of a tall list.
    void click_at(QQuickItem* it, qreal y) {
        QTest::mouseClick(v.window(), Qt::LeftButton, Qt::NoModifier, it->mapToScene(QPointF(it->width() / 2, y)).toPoint());
    }
    void touch(const char* ctl) {
        // A control that is not shown is passed over without a failure, so the assertion after a
        // touch has to catch the missing step.
        if (QQuickItem* it = shown_item(ctl)) click_at(it, it->height() / 2);
    }
    // The home button of the game's header: shown, covering no control, in reach.
    void check_header(const char* state) {
        SCOPED_TRACE(state);
        QQuickItem* home = shown_item("btn_home_game");
        ASSERT_NE(home, nullptr);
        // Items sit in different parents, so rectangles are compared only after being mapped to
        // the scene.
        const auto rect = [](const QQuickItem* it) { return it->mapRectToScene(QRectF(0, 0, it->width(), it->height())); };
        const QRectF at = rect(home);
        // A std::function, because the lambda has to call itself for the children.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* it) {
            // In Qt Quick an item is visible only if its parents are, so the whole branch can be
            // dropped.
            if (!it->isVisible()) return;
            const QString ctl = it->property("ctl").toString();
            const auto* c = ctl.isEmpty() ? nullptr : v.bridge.control(ctl);
            // Items without a ctl name are not controls. Panels and the background picture are
            // left out because they may lie under the whole header.
            if (c && it != home && c->kind() != QStringLiteral("panel") && ctl != QStringLiteral("bg_img")) {
                const QRectF overlap = rect(it).intersected(at);
                // Up to half a pixel is allowed for edges that only meet: a strip 0.4 wide passes,
                // an overlap of 0.6 by 0.6 fails.
                EXPECT_FALSE(overlap.width() > 0.5 && overlap.height() > 0.5) << ctl.toStdString();
            }
            for (auto* k : it->childItems()) walk(k);
        };
        walk(v.window()->contentItem());
        // Being drawn is not enough: the control table must also let the button be used in this
        // state.
        EXPECT_TRUE(v.ui.reachable(v.ui.index_of("btn_home_game")));
    }
    // Six players already dealt, standing on the game panel.
    void deal(std::vector<int> roles) {
        // Names and roles pair up by position: roles[0] goes to Ali and roles[2] to Reza.
        seat_at_game({"Ali", "Sara", "Reza", "Nima", "Pari", "Mina"}, roles);
        g.all_act_night_ctrl.lastcard_game = g.base_last_card;
    }
};

TEST_F(card_gun_views, the_card_screen_from_the_back_to_the_target) {
    // Godfather, armoured citizen, doctor, two citizens, a plain mafia member.
    deal({0, 15, 9, 16, 17, 6});
    g.toggle_lastcard.on = true;
    g.toggle_plpass.on = false;
    g.go_to_phase(phase::exit_vote);
    ASSERT_TRUE(done(v.ui.tap_text("content_night", "Reza")));
    // The tap above went to the table and changed only the game. Without a refresh the vote
    // button's item would not be shown yet, and touch() would skip it.
    v.bridge.refresh();
    touch("btn_vote_yes");
    ASSERT_TRUE(g.panel_lastcard.shown);
    EXPECT_NE(shown_item("img_last_card"), nullptr);
    EXPECT_NE(shown_item("txt_hint_last_card"), nullptr);
    check_header("card back");
    shot("card_back");

    // Queued right before the draw, so that this draw is the one that takes it.
    v.hp.random.queue.push_back(0);  // the silence
    touch("btn_choose_rndm_lastcard");
    EXPECT_EQ(g.txt_name_last_card.text, card_name::silence);
    QQuickItem* pic = shown_item("img_last_card");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->property("pic").toString(), QStringLiteral("card_silence"));
    check_header("card drawn");
    shot("card_drawn");

    // The same button again: the first press drew the card, this one moves on to choosing a
    // target.
    touch("btn_choose_rndm_lastcard");
    QQuickItem* list = shown_item("content_scroll_last_card");
    ASSERT_NE(list, nullptr);
    // item_for() also finds hidden items, which is needed to check that the picture has given way
    // to the list.
    EXPECT_FALSE(v.item_for(QStringLiteral("img_last_card"))->isVisible());
    check_header("card targets");
    shot("card_targets");

    // The first row is the first living player of the roster.
    click_at(list, 20);
    // The click 20 below the list's top lands on Ali's row, and that one touch both picks him and
    // closes the screen.
    EXPECT_FALSE(g.panel_lastcard.shown);
    EXPECT_EQ(g.all_act_night_ctrl.player_silented, "Ali");
}

TEST_F(card_gun_views, the_gun_panel_from_the_shooter_to_the_shot) {
    // Godfather, armoured citizen, doctor, gunman, two citizens.
    deal({0, 15, 9, 14, 16, 17});
    // With codes switched on, the shooter has to type his own before he may pick a target.
    g.toggle_plpass.on = true;
    // The outcome of a night is written in by hand instead of being played, and must be in place
    // before the day begins.
    g.real_nm_night = 1;
    g.all_act_night_ctrl.nm_gun_war = 1;
    g.all_act_night_ctrl.nm_gun_fake = 1;
    g.all_act_night_ctrl.have_gun_war = "Reza";
    v.hp.random.queue.push_back(0);
    g.go_to_phase(phase::day_talk);
    v.bridge.refresh();
    touch("btn_start_gun");
    ASSERT_TRUE(g.panel_gun.shown);
    EXPECT_NE(shown_item("content_gun"), nullptr);
    check_header("shooters");
    shot("gun_shooters");

    ASSERT_TRUE(done(v.ui.tap_text("content_gun", "Reza")));
    v.bridge.refresh();
    ASSERT_TRUE(g.panel_pass.shown);
    shot("gun_code");
    // Reza is third in the roster and his code is 333, so the same key is touched three times
    // before enter.
    for (const char* key : {"btn_pass_3", "btn_pass_3", "btn_pass_3", "btn_enter_pass"}) touch(key);
    ASSERT_FALSE(g.panel_pass.shown);
    check_header("targets");
    shot("gun_targets");

    ASSERT_TRUE(done(v.ui.tap_text("content_gun", "Ali")));
    v.bridge.refresh();
    // Picking a target does not fire yet; the shot waits for the yes button.
    ASSERT_TRUE(g.panel_alert_gun.shown);
    EXPECT_NE(shown_item("txt_prompt_gun"), nullptr);
    check_header("prompt");
    shot("gun_prompt");

    touch("btn_gun_yes");
    EXPECT_FALSE(g.panel_gun.shown);
    // The shot leaves -1 here, not 0.
    EXPECT_EQ(g.seat_of("Ali")->all_rols[0].NmHealth, -1);
    // The godfather was the only mafia member: the city has won.
    EXPECT_TRUE(g.panel_game_end.shown);
    shot("gun_game_end");
}

}  // namespace
