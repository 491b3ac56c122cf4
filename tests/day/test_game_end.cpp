/*
 * Ends games from known tables and checks the declared winner, the end screen and what the end
 * switches off. The fixture deals two mafia seats against three citizens; cases put players out by
 * hand and then call g.game_end(), which returns whether the game is over and leaves its result in
 * panels, texts, sounds and a flag. That state outlives the call, so looping cases deal again or
 * set fields back before the next row. The last case uses the same deal for the status inquiry,
 * without ending the game.
 */
#include "day_fixture.h"

namespace ravi::test {
namespace {

const char* const mafia_won = "تیم مافیا پیروز شد";
const char* const city_won = "تیم شهر پیروز شد";

struct game_end : day_fixture {
    const std::vector<std::string> five{"a", "b", "c", "d", "e"};
    // Two mafia members (a, b) and three citizens (c, d, e).
    void SetUp() override {
        day_fixture::SetUp();
        deal(five, {seat({godfather}), seat({simplemafia1}), seat({doctor}), seat({citizen1}), seat({citizen2})});
    }
};

TEST_F(game_end, end_test_by_living_sides) {
    struct row {
        std::vector<std::string> out;
        const char* winner;  // null: no end
        // Clip on channel "src" and the number after "bg_"; the -1 values are never read, since
        // rows without a winner expect silence and bg_0.
        int sound, bg;
    };
    for (const row& r : {row{{"a", "c"}, nullptr, -1, -1},         // 1 mafia, 2 citizens
                         row{{}, nullptr, -1, -1},                 // 2 against 3
                         row{{"a", "c", "d"}, mafia_won, 6, 6},    // 1 against 1
                         row{{"c"}, mafia_won, 6, 6},              // 2 against 2: ties to the mafia
                         row{{"a", "b"}, city_won, 2, 5},          // no mafia left
                         row{five, city_won, 2, 5}}) {             // nobody alive
        SCOPED_TRACE(r.out.size());
        // Players put out for the previous row would stay out, so each row needs a fresh deal.
        deal(five, {seat({godfather}), seat({simplemafia1}), seat({doctor}), seat({citizen1}), seat({citizen2})});
        for (const auto& n : r.out) put_out(n);
        // deal() itself does not reset sounds, background or result text; known values here let
        // the no-end rows prove that nothing was touched.
        hp.sound.events = nlohmann::json::array();
        g.bg_img.pic = "bg_0";
        g.txt_result_game.text.clear();
        const bool ended = g.game_end();
        EXPECT_EQ(ended, r.winner != nullptr);
        EXPECT_EQ(g.all_act_night_ctrl.game_end, ended);
        EXPECT_EQ(g.panel_game_end.shown, ended);
        EXPECT_EQ(g.chk_game_run(), !ended);
        if (ended) {
            EXPECT_EQ(g.txt_result_game.text, r.winner);
            EXPECT_EQ(hp.sound.events, (nlohmann::json::array({{{"channel", "src"}, {"clip", r.sound}}})));
            EXPECT_EQ(g.bg_img.pic, "bg_" + std::to_string(r.bg));
        } else {
            EXPECT_EQ(g.txt_result_game.text, "");
            EXPECT_TRUE(hp.sound.events.empty());
            EXPECT_EQ(g.bg_img.pic, "bg_0");
            // Both no-end rows stand before the winning ones, so no earlier win has filled this
            // list yet.
            EXPECT_TRUE(g.content_all_act.rows.empty());
        }
    }
}

TEST_F(game_end, side_is_the_first_roles_at_the_moment_of_the_test) {
    // a citizen won over counts for the mafia: 2 against 2
    put_out("a");
    auto& r = first_role("e");
    // Without this flag the living would be b against c, d and e, 1 to 3, and the game would go
    // on.
    r.is_mafia_rol = true;
    EXPECT_TRUE(g.game_end());
    EXPECT_EQ(g.txt_result_game.text, mafia_won);
}

TEST_F(game_end, end_screen_lists_roles_then_the_log) {
    // c was dealt the doctor; the changed text must appear in its row, which shows that the list
    // prints name_baserol.
    g.seat_of("c")->name_baserol = "شهروند ساده4";
    g.all_action_game = {"line one", "line two"};
    // Leftovers of a vote in progress, which the end has to clear away.
    g.panel_prompt_vote.shown = true;
    g.btn_no_exit_vote.shown = true;
    g.txt_hint_game.text = "hint";
    put_out("a");
    put_out("b");
    ASSERT_TRUE(g.game_end());
    // Players who are out (a and b) keep their rows, in table order with the others: two headings,
    // five seats and two log lines.
    const std::vector<std::string> expected{"نقش ها به ترتیب زیر", "پدرخوانده:a",   "مافیا ساده1:b",
                                            "شهروند ساده4:c",        "شهروند ساده1:d", "شهروند ساده2:e",
                                            "اقدامات بازی به ترتیب زیر", "line one",    "line two"};
    EXPECT_EQ(end_rows(), expected);
    EXPECT_FALSE(g.panel_prompt_vote.shown);
    EXPECT_FALSE(g.btn_no_exit_vote.shown);
    EXPECT_EQ(g.txt_hint_game.text, "");
    ASSERT_TRUE(g.game_end());  // rebuilt, not appended to
    EXPECT_EQ(end_rows(), expected);
}

TEST_F(game_end, end_stops_the_running_countdowns) {
    struct row {
        const char* what;
        // Member pointers let one loop body drive either countdown and read its own label.
        void (game_ctrl::*start)();
        label game_ctrl::*timer;
    };
    for (const row& r : {row{"talk", &game_ctrl::start_talk, &game_ctrl::txt_timer_talk},
                         row{"challenge", &game_ctrl::start_chalesh, &game_ctrl::txt_timer_chalesh}}) {
        SCOPED_TRACE(r.what);
        deal(five, {seat({godfather}), seat({simplemafia1}), seat({doctor}), seat({citizen1}), seat({citizen2})});
        enter(phase::day_talk, {0});
        (g.*r.start)();
        advance(10000);
        // Ten seconds in, the countdown is visibly under way; this text must stay frozen after the
        // end.
        const std::string shown = (g.*r.timer).text;
        put_out("a");
        put_out("b");
        ASSERT_TRUE(g.game_end());
        const int sounds7 = played("src", snd::time_up);
        // Longer than both the 65 second talk and the 45 second challenge, so a countdown left
        // running would reach its sound.
        advance(70000);
        EXPECT_EQ(played("src", snd::time_up), sounds7);
        EXPECT_EQ((g.*r.timer).text, shown);
    }
}

TEST_F(game_end, end_screen_ways_out) {
    put_out("a");
    put_out("b");
    ASSERT_TRUE(g.game_end());
    ASSERT_TRUE(done(ui.click("btn_end_home")));
    EXPECT_FALSE(g.panel_game_end.shown);
    EXPECT_EQ(ui.shown_panel(), main_panel::home);
    EXPECT_EQ(g.bg_img.pic, "bg_0");

    // a and b are still out after going home, so the same test ends the game again and reopens the
    // end screen.
    g.show_panel(main_panel::game);
    ASSERT_TRUE(g.game_end());
    ASSERT_TRUE(done(ui.click("btn_end_new_game")));  // the game is over: no hold-to-confirm
    EXPECT_FALSE(g.panel_alert_game.shown);
    EXPECT_TRUE(g.panel_option.shown);
}

TEST_F(game_end, status_inquiry_sequences) {
    struct step {
        bool dawn_before;
        bool counts;  // false: none left
        // Inquiries left after the step: a repeat before the next dawn costs nothing while one
        // remains, so 2 goes 1, 1, then 0 after a dawn. Once 0 is reached even a repeat on the
        // same day is refused.
        int remain_after;
    };
    struct row {
        int remain;
        std::vector<step> steps;
    };
    put_out("b");
    put_out("c");
    put_out("d");
    // Only b of the mafia and c and d of the city are out, hence 1 and 2.
    const std::string counts = std::string(" از بازی ") + "1" + " مافیا  و " + "2" + " شهر، خارج شده اند";
    for (const row& r : {row{2, {{false, true, 1}, {false, true, 1}, {true, true, 0}, {true, false, 0}}},
                         row{1, {{false, true, 0}, {false, false, 0}}}}) {
        SCOPED_TRACE(r.remain);
        // The previous row ends with none left, so both the count and the used flag are set again.
        g.all_act_night_ctrl.remain_estelam = r.remain;
        g.all_act_night_ctrl.use_estelam = false;
        for (size_t i = 0; i < r.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const step& s = r.steps[i];
            if (s.dawn_before) g.all_act_night_ctrl.use_estelam = false;  // what the dawn does
            g.alerts.clear();
            g.show_status_city();
            EXPECT_EQ(alert_texts(), (std::vector<std::string>{s.counts ? counts : "استعلامی نمانده"}));
            EXPECT_EQ(g.all_act_night_ctrl.remain_estelam, s.remain_after);
        }
    }
}

}  // namespace
}  // namespace ravi::test
