/*
 * Drives the talking round of a day: the talk and challenge countdowns, the controls each kind of
 * day offers, the order of speakers and the step into the next phase. Cases enter a phase with a
 * queued random draw that picks the first speaker, then press controls or call the game directly
 * and move the clock with advance(). The two countdowns share one rule, that starting either stops
 * the other. Moving to the next speaker starts a new talk countdown, and moving past the last one
 * closes the round and stops both.
 */
#include "day_fixture.h"

namespace ravi::test {
namespace {

struct talk : day_fixture {
    const std::vector<std::string> five{"a", "b", "c", "d", "e"};
    void SetUp() override {
        day_fixture::SetUp();
        deal(five, {seat({godfather}), seat({doctor}), seat({kargah}), seat({citizen1}), seat({citizen2})});
    }
};

TEST_F(talk, talk_countdown_runs_to_zero_and_sounds_once) {
    enter(phase::day_talk, {0});
    ASSERT_TRUE(done(ui.click("btn_talk")));
    EXPECT_EQ(g.txt_timer_talk.text, "65");
    EXPECT_EQ(played("src", snd::talk_timer), 1);
    advance(1000);
    EXPECT_EQ(g.txt_timer_talk.text, "64");
    // This makes 64999 ms in all, one short of the full 65 seconds, so the label still shows 1;
    // the next millisecond brings both the 0 and the sound.
    advance(63999);
    EXPECT_EQ(g.txt_timer_talk.text, "1");
    EXPECT_EQ(played("src", snd::time_up), 0);
    advance(1);
    EXPECT_EQ(g.txt_timer_talk.text, "0");
    EXPECT_EQ(played("src", snd::time_up), 1);
    advance(10000);
    EXPECT_EQ(played("src", snd::time_up), 1);
}

TEST_F(talk, length_read_when_the_countdown_starts) {
    enter(phase::day_talk, {0});
    g.secend_for_talk = 0;  // nothing to count: the end sounds at once
    g.start_talk();
    EXPECT_EQ(g.txt_timer_talk.text, "0");
    EXPECT_EQ(played("src", snd::time_up), 1);
    // A changed length takes effect at the next start, without entering the phase again. The sound
    // count then goes from 1 to 2, the first having come from the zero length.
    g.secend_for_talk = 3;
    g.start_talk();
    EXPECT_EQ(g.txt_timer_talk.text, "3");
    advance(3000);
    EXPECT_EQ(played("src", snd::time_up), 2);
}

TEST_F(talk, pressing_talk_again_restarts_from_full_length) {
    enter(phase::day_talk, {0});
    g.start_talk();
    advance(10000);
    EXPECT_EQ(g.txt_timer_talk.text, "55");
    g.start_talk();
    EXPECT_EQ(g.txt_timer_talk.text, "65");
    // By now 74 seconds have passed since the first start but only 64 since the second, so a
    // surviving first countdown would already have sounded.
    advance(64000);
    EXPECT_EQ(played("src", snd::time_up), 0);  // the first countdown would have ended by now
    advance(1000);
    EXPECT_EQ(g.txt_timer_talk.text, "0");
    EXPECT_EQ(played("src", snd::time_up), 1);
}

TEST_F(talk, challenge_stops_talk_and_talk_stops_challenge) {
    enter(phase::day_talk, {0});
    ASSERT_TRUE(done(ui.click("btn_talk")));
    advance(10000);
    ASSERT_TRUE(done(ui.click("btn_chalesh")));
    EXPECT_EQ(g.txt_timer_chalesh.text, "45");
    EXPECT_EQ(played("src", snd::challenge_timer), 1);
    advance(20000);
    EXPECT_EQ(g.txt_timer_talk.text, "55");  // frozen where the challenge cut in
    EXPECT_EQ(g.txt_timer_chalesh.text, "25");
    // Talk does not resume from 55: pressing it again gives the full length.
    ASSERT_TRUE(done(ui.click("btn_talk")));
    EXPECT_EQ(g.txt_timer_talk.text, "65");
    // Thirty seconds would exhaust the 25 left on the challenge, so its unchanged label and the
    // missing sound show it was stopped, while talk runs from 65 to 35.
    advance(30000);
    EXPECT_EQ(g.txt_timer_chalesh.text, "25");
    EXPECT_EQ(g.txt_timer_talk.text, "35");
    EXPECT_EQ(played("src", snd::time_up), 0);
}

TEST_F(talk, challenge_countdown_ends_with_the_sound) {
    enter(phase::day_talk, {0});
    g.start_chalesh();
    advance(44000);
    EXPECT_EQ(g.txt_timer_chalesh.text, "1");
    EXPECT_EQ(played("src", snd::time_up), 0);
    advance(1000);
    EXPECT_EQ(g.txt_timer_chalesh.text, "0");
    EXPECT_EQ(played("src", snd::time_up), 1);
}

TEST_F(talk, introduction_day_and_talk_day_controls) {
    struct row {
        phase::id at;
        bool chalesh_shown;
        const char* chalesh_text;
        int effect0;
    };
    for (const row& r : {row{phase::intro_day, false, "", 0}, row{phase::day_talk, true, "0", 1}}) {
        SCOPED_TRACE(r.at);
        hp.sound.events = nlohmann::json::array();
        // A stale value, so the "0" expected below has to come from entering the phase.
        g.txt_timer_talk.text = "12";
        enter(r.at, {0});
        EXPECT_TRUE(g.panel_talk.shown);
        EXPECT_EQ(g.btn_chalesh.shown, r.chalesh_shown);
        EXPECT_EQ(g.txt_timer_chalesh.text, r.chalesh_text);
        EXPECT_EQ(played("src_effect", effect::challenge_round), r.effect0);
        EXPECT_EQ(g.txt_timer_talk.text, "0");
        EXPECT_EQ(g.bg_img.pic, "bg_2");
        // A control that is not shown refuses the click; on the talk day the same click goes
        // through.
        EXPECT_EQ(ui.click("btn_chalesh").ok(), r.chalesh_shown);
        // the first countdown waits for the talk control
        g.sched.stop(g.court_talk);
        g.sched.stop(g.court_chalesh);
        g.txt_timer_talk.text = "0";
        advance(2000);
        EXPECT_EQ(g.txt_timer_talk.text, "0");
    }
}

// The gun button needs all of these at once: a talk day, a gunner among the roles, at least four
// players alive and at least one night played. Each row that hides it breaks just one condition.
TEST_F(talk, gun_button_rule) {
    struct row {
        const char* what;
        std::vector<base_rol> seats;
        bool chalesh;
        int put_out;  // seats put out from the end of the table
        int nights;
        bool shown;
    };
    const auto with_gunner = std::vector<base_rol>{seat({godfather}), seat({gunner}), seat({doctor}),
                                                   seat({citizen1}), seat({citizen2})};
    // The gunner is only the second role of seat b here, so a look at first roles alone would miss
    // it.
    const auto merged = std::vector<base_rol>{seat({godfather}), seat({doctor, gunner}), seat({kargah}),
                                              seat({citizen1}), seat({citizen2})};
    const auto without = std::vector<base_rol>{seat({godfather}), seat({kargah}), seat({doctor}), seat({citizen1}),
                                               seat({citizen2})};
    for (const row& r : {row{"talk day after a night", with_gunner, true, 0, 1, true},
                         row{"gunman merged as second role", merged, true, 0, 1, true},
                         row{"no gunman", without, true, 0, 1, false},
                         row{"introduction day", with_gunner, false, 0, 1, false},
                         row{"three alive", with_gunner, true, 2, 1, false},
                         row{"four alive", with_gunner, true, 1, 1, true},
                         row{"no night yet", with_gunner, true, 0, 0, false}}) {
        SCOPED_TRACE(r.what);
        deal(five, r.seats);
        // Counts back from e: two out means e, then d. The gunner in seat b stays alive, so only
        // the number of living players changes.
        for (int i = 0; i < r.put_out; ++i) put_out(five[five.size() - 1 - static_cast<size_t>(i)]);
        g.real_nm_night = r.nights;
        // Starts at the opposite of the expected state, so entering the phase must set the button
        // in both directions.
        g.btn_start_gun.shown = !r.shown;
        enter(r.chalesh ? phase::day_talk : phase::intro_day, {0});
        EXPECT_EQ(g.btn_start_gun.shown, r.shown);
    }
}

TEST_F(talk, seven_headings_in_roster_order_from_a_random_start) {
    const std::vector<std::string> roster{"a", "b", "c", "d", "e", "f", "g"};
    // seat order differs from the roster: the turns follow the roster
    deal(roster,
         {seat({godfather}), seat({simplemafia1}), seat({doctor}), seat({kargah}), seat({zerehpoosh}),
          seat({citizen1}), seat({citizen2})},
         {"d", "a", "g", "b", "f", "c", "e"});
    // Draw 4 is an index into the roster counted from 0, so e speaks first, not f, who sits in the
    // fifth seat.
    enter(phase::day_talk, {4});
    ASSERT_EQ(hp.random.draws.size(), 1u);
    EXPECT_EQ(hp.random.draws[0].lo, 0);
    // The upper bound passed is the number of speakers.
    EXPECT_EQ(hp.random.draws[0].hi, 7);
    // Turn t goes to roster index (4 + t) % 7, so after g at index 6 the round wraps to a.
    const char* expected_names[] = {"e", "f", "g", "a", "b", "c", "d"};
    for (int turn = 0; turn < 7; ++turn) {
        SCOPED_TRACE(turn);
        // The brackets are stored reversed, as in ")1/7(", and the text is compared exactly.
        EXPECT_EQ(g.txt_name_pl_talk.text, std::string(expected_names[turn]) + " صحبت میکند)" +
                                               std::to_string(turn + 1) + "/7(");
        // A press on the seventh turn would end the round, so the loop stops pressing there.
        if (turn < 6) {
            ASSERT_TRUE(done(ui.click("btn_next_talk")));
            // the next speaker's countdown starts without the talk control
            EXPECT_EQ(g.txt_timer_talk.text, "65");
            // The opening speaker adds no sound, as nobody pressed talk for that turn; after the
            // first press the count is therefore 1.
            EXPECT_EQ(played("src", snd::talk_timer), turn + 1);
        }
    }
}

TEST_F(talk, last_next_ends_the_round_into_the_next_phase) {
    struct row {
        phase::id at;
        phase::id next;
    };
    for (const row& r : {row{phase::intro_day, phase::first_night}, row{phase::day_talk, phase::exit_vote}}) {
        SCOPED_TRACE(r.at);
        deal(five, {seat({godfather}), seat({doctor}), seat({kargah}), seat({citizen1}), seat({citizen2})});
        enter(r.at, {2});
        g.base_image_rol.shown = true;
        // Starting from c at index 2, four steps pass through d, e and a to b, the fifth and last
        // speaker, and the phase must not have moved yet.
        for (int i = 0; i < 4; ++i) g.next_talk();
        EXPECT_EQ(g.nm_night, r.at);
        EXPECT_EQ(g.txt_name_pl_talk.text, "b صحبت میکند)5/5(");
        if (r.at == phase::day_talk) g.start_chalesh();  // a challenge still running when the round ends
        g.next_talk();
        EXPECT_EQ(g.nm_night, r.next);
        EXPECT_FALSE(g.panel_talk.shown);
        EXPECT_FALSE(g.base_image_rol.shown);
        EXPECT_FALSE(g.sched.running(g.court_talk));
        EXPECT_FALSE(g.sched.running(g.court_chalesh));
        const int sounds7 = played("src", snd::time_up);
        // Outlasts both countdowns, so one that survived the end of the round would be heard.
        advance(70000);
        EXPECT_EQ(played("src", snd::time_up), sounds7);
        g.next_talk();  // no round open: nothing moves
        EXPECT_EQ(g.nm_night, r.next);
    }
}

TEST_F(talk, talk_day_leads_to_the_vote_list) {
    enter(phase::day_talk, {0});
    // Five speakers take five steps: four reach the last one and the fifth closes the round.
    for (int i = 0; i < 5; ++i) g.next_talk();
    EXPECT_EQ(g.nm_night, phase::exit_vote);
    EXPECT_EQ(vote_rows(), five);
}

TEST_F(talk, silenced_player_sits_out_one_round) {
    g.all_act_night_ctrl.player_silented = "c";
    // The draw indexes the shortened list a, b, d, e, so 3 means e; in the full roster it would be
    // d.
    enter(phase::day_talk, {3});
    EXPECT_EQ(g.players_talk, (std::vector<std::string>{"a", "b", "d", "e"}));
    EXPECT_EQ(g.mx_pl_talk, 4);
    EXPECT_EQ(g.txt_name_pl_talk.text, "e صحبت میکند)1/4(");
    for (int i = 0; i < 4; ++i) g.next_talk();
    EXPECT_EQ(g.nm_night, phase::exit_vote);
    // The silence is lifted when the round closes, so the next talk day has all five speakers
    // again.
    EXPECT_EQ(g.all_act_night_ctrl.player_silented, "");

    enter(phase::day_talk, {0});
    EXPECT_EQ(g.players_talk, five);
    EXPECT_EQ(g.txt_name_pl_talk.text, "a صحبت میکند)1/5(");
}

TEST_F(talk, players_out_get_no_turn_but_a_day_shot_keeps_the_turn) {
    put_out("b");
    enter(phase::day_talk, {0});
    EXPECT_EQ(g.players_talk, (std::vector<std::string>{"a", "c", "d", "e"}));
    // The speaker list is fixed on entering the phase: b was out before and is missing, while d,
    // put out afterwards, still gets the third of four turns.
    put_out("d");  // out during the round
    for (int i = 0; i < 2; ++i) g.next_talk();
    EXPECT_EQ(g.txt_name_pl_talk.text, "d صحبت میکند)3/4(");
}

TEST_F(talk, round_with_nobody_to_speak_ends_at_once) {
    for (const auto& n : {"a", "b", "c", "d"}) put_out(n);
    // With a to d out and e silenced the speaker list is empty, so there is no index to draw and
    // none is queued. The silence must still be lifted, or e would miss a later round too.
    g.all_act_night_ctrl.player_silented = "e";
    enter(phase::day_talk);
    EXPECT_TRUE(hp.random.draws.empty());
    EXPECT_FALSE(g.panel_talk.shown);
    EXPECT_EQ(g.nm_night, phase::exit_vote);
    EXPECT_EQ(g.all_act_night_ctrl.player_silented, "");
}

}  // namespace
}  // namespace ravi::test
