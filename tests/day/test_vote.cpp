/*
 * Plays the day's exit vote on a five-seat table, through the on-screen controls or by calling the
 * controller directly, and checks who leaves and which phase comes next. A tap on a name stores it
 * in tmp_pl_vote and opens a prompt, and the confirmation then acts on that stored name. The
 * number alive decides the branch: with three alive the vote is final and ends the game, while
 * with more the night follows unless the exit itself leaves three. Results are read from seat
 * health, the action log, the alerts and nm_night.
 */
#include "day_fixture.h"

namespace ravi::test {
namespace {

const char* const hint_vote = "رای گیری برای خروج";
const char* const hint_three_left = "تنها سه نفر موندن و یک نفر باید به عنوان مافیا خارج بشه. رای خروج برای؟";

// Seats are dealt in the order of the names, so a is the godfather, b the armoured seat, c the
// doctor, and d and e plain citizens. The expected winners and log texts below depend on these
// letters.
struct vote : day_fixture {
    const std::vector<std::string> five{"a", "b", "c", "d", "e"};
    // One mafia member and four citizens, the second of them armoured.
    void SetUp() override {
        day_fixture::SetUp();
        deal(five, {seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({citizen1}), seat({citizen2})});
    }
    // An ASSERT that fails here returns from this helper only, so the calling test still runs its
    // own expectations afterwards.
    void confirm(const std::string& name) {
        ASSERT_TRUE(done(ui.tap_text("content_night", name)));
        ASSERT_TRUE(done(ui.click("btn_vote_yes")));
    }
};

TEST_F(vote, list_offers_the_living_in_roster_order) {
    // seat order differs from the roster
    deal(five, {seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({citizen1}), seat({citizen2})},
         {"e", "c", "a", "d", "b"});
    put_out("a");
    // A leftover fill, so that the check for 0 below proves that entering the vote resets the bar.
    g.fill_no_vote.set(0.4);
    enter(phase::exit_vote);
    EXPECT_EQ(vote_rows(), (std::vector<std::string>{"b", "c", "d", "e"}));
    EXPECT_EQ(g.content_night.rows[0].txt_name_pl.text, "b");
    EXPECT_EQ(g.content_night.rows[0].my_ctrler, &g);
    EXPECT_EQ(g.txt_hint_game.text, hint_vote);
    EXPECT_EQ(played("src", snd::exit_vote), 1);
    EXPECT_TRUE(g.btn_no_exit_vote.shown);
    EXPECT_EQ(g.fill_no_vote.fill, 0);
    EXPECT_EQ(g.bg_img.pic, "bg_3");
}

TEST_F(vote, prompt_then_cancel_changes_nothing_but_the_proposal) {
    enter(phase::exit_vote);
    ASSERT_TRUE(done(ui.tap_text("content_night", "c")));
    EXPECT_TRUE(g.panel_prompt_vote.shown);
    EXPECT_EQ(g.txt_prompt_vote.text, "ایا از خروج c اطمینان دارید؟");
    EXPECT_EQ(g.tmp_pl_vote, "c");
    // the prompt takes all touches
    EXPECT_FALSE(done(ui.tap_text("content_night", "d")));
    ASSERT_TRUE(done(ui.click("btn_vote_no")));
    EXPECT_FALSE(g.panel_prompt_vote.shown);
    // The cancelled name stays stored; the rows, health, log and phase are what must not move.
    EXPECT_EQ(g.tmp_pl_vote, "c");
    EXPECT_EQ(vote_rows(), five);
    EXPECT_EQ(first_role("c").NmHealth, 0);
    EXPECT_TRUE(g.all_action_game.empty());
    EXPECT_EQ(g.nm_night, phase::exit_vote);
    EXPECT_TRUE(g.btn_no_exit_vote.shown);
}

TEST_F(vote, plain_exit_with_five_alive_leaves_and_the_night_follows) {
    enter(phase::exit_vote);
    confirm("c");
    // Health 0 is a living seat without armour, and one exit takes it to -1, which means out of
    // the game.
    EXPECT_EQ(first_role("c").NmHealth, -1);
    EXPECT_EQ(g.tmp_pl_rol, "دکتر");
    EXPECT_EQ(g.all_action_game, (std::vector<std::string>{"رای خروج برای c(دکتر)و انتخاب کارت آخر",
                                                           "c از بازی خارج شد"}));
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"c از بازی خارج شد"}));
    EXPECT_FALSE(g.panel_prompt_vote.shown);
    EXPECT_FALSE(g.btn_no_exit_vote.shown);
    EXPECT_TRUE(g.content_night.rows.empty());
    EXPECT_EQ(g.nm_night, phase::night_actions);
    EXPECT_FALSE(g.all_act_night_ctrl.game_end);
}

TEST_F(vote, shield_absorbs_one_vote_and_the_next_one_counts) {
    enter(phase::exit_vote);
    confirm("b");
    const rol& r = first_role("b");
    // Armour is one point of health: the vote takes 1 to 0, so the seat lives, and its role is
    // rewritten to a plain citizen in both the role and the seat name.
    EXPECT_EQ(r.NmHealth, 0);
    EXPECT_EQ(r.nameRol, "citizen4");
    EXPECT_EQ(r.Displayname, "شهروند ساده4");
    EXPECT_FALSE(r.is_mafia_rol);
    EXPECT_EQ(g.seat_of("b")->name_baserol, "شهروند ساده4");
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"b ذره پوش شهر هست و جایی نمیره"}));
    EXPECT_EQ(g.all_action_game,
              (std::vector<std::string>{"رای خروج برای b به علت داشتن ذره انجام نشد و فقط زره افتاد"}));
    // The whole event is compared, so a different channel, clip or delay would make the count 0.
    const auto shield_clip = nlohmann::json{{"channel", "src2"}, {"clip", snd::shield_saved}, {"delay_s", 3.0}};
    EXPECT_EQ(std::count(hp.sound.events.begin(), hp.sound.events.end(), shield_clip), 1);
    EXPECT_FALSE(g.panel_prompt_vote.shown);
    EXPECT_FALSE(g.btn_no_exit_vote.shown);  // the vote is over; the night must not be skipped by it
    EXPECT_TRUE(g.content_night.rows.empty());
    EXPECT_EQ(g.nm_night, phase::night_actions);

    g.panel_act_night.shown = false;  // the next day's vote, without playing the night in between
    enter(phase::exit_vote);
    confirm("b");
    EXPECT_EQ(first_role("b").NmHealth, -1);
    EXPECT_EQ(g.all_action_game.back(), "b از بازی خارج شد");
    // Entry 0 is still the shield vote, since the log is kept between the two votes. Entry 1
    // carries the rewritten role name, not the armoured one.
    EXPECT_EQ(g.all_action_game[1], "رای خروج برای b(شهروند ساده4)و انتخاب کارت آخر");
}

TEST_F(vote, vote_with_three_alive_is_final_and_ends_the_game) {
    struct row {
        const char* voted;
        const char* log;
        const char* winner;
    };
    // Alive are a, b and c. Without a no mafia member is left and the city wins; without b or c it
    // is one against one and the mafia wins.
    for (const row& r : {row{"a", "رای خروج برای a با نقش پدرخوانده", "تیم شهر پیروز شد"},
                         row{"c", "رای خروج برای c با نقش دکتر", "تیم مافیا پیروز شد"},
                         row{"b", "رای خروج برای b با نقش ذره پوش", "تیم مافیا پیروز شد"}}) {
        SCOPED_TRACE(r.voted);
        deal(five, {seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({citizen1}), seat({citizen2})});
        put_out("d");
        put_out("e");
        // Cleared for each row, so that the count of the three-left clip covers this entry only.
        hp.sound.events = nlohmann::json::array();
        enter(phase::exit_vote);
        EXPECT_EQ(g.txt_hint_game.text, hint_three_left);
        EXPECT_EQ(played("src", snd::three_left), 1);
        EXPECT_FALSE(g.btn_no_exit_vote.shown);
        confirm(r.voted);
        // For b the health goes from 1 straight to -1, without the stop at 0 that the shield gives
        // in a larger game.
        EXPECT_EQ(first_role(r.voted).NmHealth, -1);  // a shield does not count now
        EXPECT_EQ(g.all_action_game, (std::vector<std::string>{r.log}));
        EXPECT_TRUE(alert_texts().empty());  // no card, no announcement
        EXPECT_TRUE(g.all_act_night_ctrl.game_end);
        EXPECT_TRUE(g.panel_game_end.shown);
        EXPECT_EQ(g.txt_result_game.text, r.winner);
        EXPECT_FALSE(g.panel_prompt_vote.shown);
        EXPECT_TRUE(g.content_night.rows.empty());
        EXPECT_EQ(g.nm_night, phase::exit_vote);
    }
}

TEST_F(vote, exit_that_leaves_three_keeps_the_final_vote_list) {
    put_out("e");  // four alive: a mafia member and three citizens
    enter(phase::exit_vote);
    // This leaves one mafia member against two citizens, so the game is not decided and the final
    // vote opens at once in place of the night.
    confirm("d");
    EXPECT_EQ(g.all_action_game.back(), "d از بازی خارج شد");
    EXPECT_FALSE(g.all_act_night_ctrl.game_end);
    EXPECT_EQ(g.nm_night, phase::exit_vote);
    EXPECT_EQ(g.txt_hint_game.text, hint_three_left);
    EXPECT_EQ(vote_rows(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(g.btn_no_exit_vote.shown);
    // Confirmed without entering the phase again: the list left by the first exit must already be
    // usable.
    confirm("a");
    EXPECT_EQ(g.txt_result_game.text, "تیم شهر پیروز شد");
}

TEST_F(vote, no_exit_hold) {
    struct row {
        int64_t held_ms;
        bool released;
        phase::id next;
    };
    // Released at 500 ms the vote stays open; held for 1000 ms it moves on to the night.
    for (const row& r : {row{500, true, phase::exit_vote}, row{1000, false, phase::night_actions}}) {
        SCOPED_TRACE(r.held_ms);
        deal(five, {seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({citizen1}), seat({citizen2})});
        enter(phase::exit_vote);
        ASSERT_TRUE(done(ui.press("btn_no_exit_vote")));
        EXPECT_DOUBLE_EQ(g.fill_no_vote.fill, 0.1);
        // Stops 100 ms short to show that nothing has happened yet, even at 900 ms when the bar is
        // full.
        advance(r.held_ms - 100);
        EXPECT_EQ(g.nm_night, phase::exit_vote);
        advance(100);
        if (r.released) {
            ASSERT_TRUE(done(ui.release("btn_no_exit_vote")));
        }
        advance(2000);  // nothing may act after the release
        EXPECT_EQ(g.nm_night, r.next);
        EXPECT_TRUE(g.all_action_game.empty());
        if (r.released) {
            EXPECT_EQ(g.fill_no_vote.fill, 0);
            EXPECT_EQ(vote_rows(), five);
            EXPECT_TRUE(g.btn_no_exit_vote.shown);
        } else {
            EXPECT_TRUE(g.content_night.rows.empty());
            EXPECT_FALSE(g.btn_no_exit_vote.shown);
        }
        // Both ways out must stop the repeating timer, or it would go on filling the bar.
        EXPECT_FALSE(g.sched.repeating(game_ctrl::fill_no_vote_timer));
    }
}

TEST_F(vote, no_exit_fills_in_tenths_and_acts_on_the_eleventh_step) {
    enter(phase::exit_vote);
    g.start_fiil_no_vote();
    advance(900);
    // The first tenth comes at once and nine more follow at 100 ms each, so the bar is full at 900
    // ms. The step at 1000 ms is the one that acts.
    EXPECT_DOUBLE_EQ(g.fill_no_vote.fill, 1.0);
    EXPECT_EQ(g.nm_night, phase::exit_vote);
    advance(100);
    EXPECT_EQ(g.nm_night, phase::night_actions);
}

TEST_F(vote, confirm_without_a_living_seat_keeps_the_vote_open) {
    // An empty name, a name not at the table, and a player who is already out.
    for (const char* name : {"", "nobody", "e"}) {
        SCOPED_TRACE(name);
        deal(five, {seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({citizen1}), seat({citizen2})});
        put_out("e");
        enter(phase::exit_vote);
        // Called directly because none of these names has a row to tap.
        g.show_prompt_vote_exit(name);
        g.vote_for_exit();
        EXPECT_EQ(g.content_night.rows.size(), 4u);
        EXPECT_FALSE(g.panel_prompt_vote.shown);
        EXPECT_TRUE(g.all_action_game.empty());
        EXPECT_EQ(g.nm_night, phase::exit_vote);
        // Still -1: a second exit must not lower the health of a seat that is already out.
        EXPECT_EQ(first_role("e").NmHealth, -1);
        EXPECT_EQ(g.alive_count(), 4);
        EXPECT_FALSE(g.all_act_night_ctrl.game_end);
    }
}

TEST_F(vote, next_phase_after_a_cardless_exit) {
    struct row {
        const char* what;
        int put_out_before;  // seats put out from the end before the exit
        const char* card;
        phase::id next;
    };
    // With c out, four are alive in the first two rows and the card picks the phase. In the third
    // e is out too, so three are left and the final vote wins over the card.
    for (const row& r : {row{"night", 0, "", phase::night_actions}, row{"face change", 0, "تغییر چهره", phase::first_night},
                         row{"three left beats the face change", 1, "تغییر چهره", phase::exit_vote}}) {
        SCOPED_TRACE(r.what);
        deal(five, {seat({godfather}), seat({zerehpoosh}), seat({doctor}), seat({citizen1}), seat({citizen2})});
        for (int i = 0; i < r.put_out_before; ++i) put_out(five[4 - static_cast<size_t>(i)]);
        // Sets by hand the state in which the last card has been chosen, so only the step after
        // the choice is tested.
        g.nm_night = phase::exit_vote;
        g.all_act_night_ctrl.choosed_last_card = r.card;
        g.tmp_pl_vote = "c";
        put_out("c");
        g.panel_lastcard.shown = true;
        g.after_choose_last_card();
        EXPECT_FALSE(g.panel_lastcard.shown);
        EXPECT_EQ(last_alert(), "c از بازی خارج شد");
        EXPECT_EQ(g.nm_night, r.next);
    }
}

}  // namespace
}  // namespace ravi::test
