// Saving a running game after every step, offering it at the next start,
// refusing a save that does not load, and the log copied from the end screen.
#include <gtest/gtest.h>

#include "fixture.h"
#include "play/whole_game.h"
#include "resume/save_json.h"

namespace ravi::test {
namespace {

// In the cases tried below, a version other than 1, no version at all or a missing member is
// answered with this text, while a value of the wrong kind or range, or text that is not JSON, is
// answered with the next one.
const std::string msg_other_version = "بازی ذخیره شده با نسخه ی دیگری از برنامه بود و ادامه ی آن ممکن نیست؛ پاک شد";
const std::string msg_damaged = "بازی ذخیره شده ی قبلی خراب بود و ادامه ی آن ممکن نیست؛ پاک شد";

// The first session is g and ui on the store in hp. A test that needs the app to be killed leaves
// that session standing and calls restart() for a second one, so the first can still be asked what
// the second should show.
struct resume : game_fixture {
    void SetUp() override {
        game_fixture::SetUp();
        set_table({"a", "b", "c", "d"},
                  {seat({cat::godfather}), seat({cat::doctor}), seat({cat::citizen1}), seat({cat::citizen2})}, true);
        g.toggle_lastcard.on = false;
        g.panel_option.shown = true;
    }
    void start_game() {
        // Fixed draws make the deal repeatable, so tests can speak of seats by index.
        queue_random({0, 0, 0, 0, 0});
        ASSERT_TRUE(done(ui.click("btn_start_new_game")));
    }
    // Straight to a phase, as its forerunner would hand it over.
    void to_phase(phase::id p) {
        // The jump skips the turns that would have closed the role panel, so it is closed by hand.
        // Direct calls on g do not go through ui either, so after_step() has to be run here for
        // the new phase to reach the save.
        g.panel_show_rol.shown = false;
        g.go_to_phase(p);
        g.after_step();
    }
    bool saved() const { return hp.store.has_key("game_saved"); }
    nlohmann::json saved_json() const { return nlohmann::json::parse(hp.store.get_string("game_saved")); }
    void type_code(const std::string& code) {
        // One click for each digit, then enter: "123" presses btn_pass_1, btn_pass_2 and
        // btn_pass_3 before btn_enter_pass.
        for (char c : code) ASSERT_TRUE(done(ui.click(std::string("btn_pass_") + c)));
        ASSERT_TRUE(done(ui.click("btn_enter_pass")));
    }
    // A second start on this store, as after the app was killed.
    struct later {
        // The order of these three matters: g is built on the view of hp and ui on g, so each must
        // exist before the next and outlive it.
        headless::headless_platform hp;
        game_ctrl g{hp.view};
        bindings ui{g};
    };
    std::unique_ptr<later> restart() {
        // Held by pointer, so that the session keeps its address when it is handed to the test; g
        // and ui were built on members of this same object.
        auto l = std::make_unique<later>();
        // Just the stored values are carried over, as a copy: clock, random queue, sounds and
        // screen begin anew, and what the second session writes or removes does not change the
        // first one's store.
        l->hp.store.values = hp.store.values;
        // Must come after the copy, since start-up is where a save is looked for, checked and
        // offered.
        l->g.start_up();
        return l;
    }
};

TEST_F(resume, every_step_of_a_running_game_is_saved_and_flushed_and_a_step_that_changes_nothing_writes_nothing) {
    EXPECT_FALSE(saved());
    start_game();
    ASSERT_TRUE(saved());
    EXPECT_TRUE(hp.store.flushed);
    EXPECT_EQ(saved_json()["version"], 1);
    EXPECT_EQ(saved_json()["game"]["nm_night"], 0);
    // The count is taken after the first save. A step without a change and a click on an alert
    // that is not there must both leave it as it is; the flushed flag could not show this, as it
    // is already true.
    const int flushes = hp.store.flushes;
    g.after_step();
    EXPECT_FALSE(done(ui.close_alert(0)));
    EXPECT_EQ(hp.store.flushes, flushes);
    // A timed step is a step too: each second of a countdown is written.
    to_phase(phase::intro_day);
    ASSERT_TRUE(done(ui.click("btn_talk")));
    // The talk starts at 65 seconds, so one second on the text reads 64. The timer is saved beside
    // it with the 1000 ms left until the next second.
    advance(1000);
    EXPECT_EQ(saved_json()["game"]["txt_timer_talk"]["text"], "64");
    EXPECT_EQ(saved_json()["timers"]["court_talk"], 1000);
}

TEST_F(resume, a_private_turn_is_never_written_half_done) {
    start_game();
    // The whole text is kept and compared, so a change to any saved member during the turn would
    // show, not just one to the role card.
    const std::string at_turn_start = hp.store.get_string("game_saved");
    ASSERT_TRUE(done(ui.click("btn_show_rol")));  // the role card lies under the code panel
    EXPECT_EQ(hp.store.get_string("game_saved"), at_turn_start);
    type_code("123");
    // Half a second after the code the button to the next player is up. The screen has changed a
    // good deal by now, yet the store must still hold the start of the turn.
    advance(500);
    EXPECT_TRUE(g.btn_show_nextrol.shown);
    EXPECT_EQ(hp.store.get_string("game_saved"), at_turn_start);
    // Passing the phone on ends the private turn, so saving takes up again: nm_pl_talk is now 1,
    // the second player.
    ASSERT_TRUE(done(ui.click("btn_show_nextrol")));  // the next turn's start is written
    EXPECT_NE(hp.store.get_string("game_saved"), at_turn_start);
    EXPECT_EQ(saved_json()["game"]["nm_pl_talk"], 1);
}

TEST_F(resume, a_code_half_typed_is_never_written_and_the_gate_starts_empty_after_a_restart) {
    start_game();
    g.panel_show_rol.shown = false;
    g.go_to_phase(phase::night_actions);
    g.after_step();
    ASSERT_TRUE(g.panel_pass.shown);
    const std::string at_turn_start = hp.store.get_string("game_saved");
    // Codes have three digits, so the fourth click is turned down with an alert. That leaves both
    // typed digits and an alert row in the running game, and neither may turn up after the
    // restart.
    for (const char* d : {"btn_pass_1", "btn_pass_2", "btn_pass_3", "btn_pass_4"}) ASSERT_TRUE(done(ui.click(d)));
    ASSERT_EQ(alert_texts(), std::vector<std::string>{"فقط 3 رقمی"});  // a change, but inside the typing
    EXPECT_EQ(hp.store.get_string("game_saved"), at_turn_start);
    auto l = restart();
    ASSERT_TRUE(done(l->ui.click("btn_resume_game")));
    EXPECT_TRUE(l->g.panel_pass.shown);
    EXPECT_EQ(l->g.txt_pass.text, "");
    EXPECT_TRUE(l->g.alerts.rows.empty());
}

TEST_F(resume, a_saved_game_is_offered_at_the_next_start_and_resumes_where_it_stood) {
    // The first player's turn is played to its end, so the save stands at index 1 and a resumed
    // game cannot be mistaken for a freshly started one.
    start_game();
    ASSERT_TRUE(done(ui.click("btn_show_rol")));
    type_code("123");
    advance(500);
    ASSERT_TRUE(done(ui.click("btn_show_nextrol")));
    auto l = restart();
    EXPECT_TRUE(l->g.list_panel[main_panel::home].shown);
    EXPECT_TRUE(l->g.btn_resume_game.shown);
    ASSERT_TRUE(done(l->ui.click("btn_resume_game")));
    EXPECT_FALSE(l->g.btn_resume_game.shown);
    EXPECT_TRUE(l->g.list_panel[main_panel::game].shown);
    // The first controller was left alone after its last save, so its members serve as the
    // expected values.
    EXPECT_EQ(l->g.players, g.players);
    EXPECT_EQ(l->g.players_pass, g.players_pass);
    EXPECT_EQ(l->g.nm_pl_talk, 1);
    EXPECT_EQ(l->g.txt_hint_rol.text, g.txt_hint_rol.text);
    EXPECT_TRUE(l->g.btn_show_rol.shown);
    EXPECT_EQ(l->g.all_rols_game.size(), 4u);
    EXPECT_EQ(l->g.all_rols_game[1].name_player, g.all_rols_game[1].name_player);
    // Its rows call back into the new controller.
    ASSERT_TRUE(done(l->ui.click("btn_show_rol")));
    EXPECT_TRUE(l->g.panel_pass.shown);
}

TEST_F(resume, a_role_on_screen_at_the_kill_is_hidden_after_the_restart_until_the_code_is_typed_again) {
    // The usual table has a single mafia role and so no mates to show; a second one is needed for
    // txt_mafai_friends to be filled.
    g.selected_rols_game = {seat({cat::godfather}), seat({cat::simplemafia1}), seat({cat::citizen1}), seat({cat::citizen2})};
    start_game();
    // All four players see their role first, as they would before the first night.
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_TRUE(done(ui.click("btn_show_rol")));
        type_code("123");
        advance(500);
        ASSERT_TRUE(done(ui.click("btn_show_nextrol")));
    }
    g.go_to_phase(phase::first_night);
    queue_random({0, 2});
    g.start_show_rol();
    g.after_step();
    ASSERT_TRUE(done(ui.click("btn_show_rol")));
    type_code("123");
    advance(1500);  // the mafia's mates on screen, the wait still running
    // Makes sure there is a secret on screen at the kill; without it the checks on the resumed
    // game would pass for nothing.
    ASSERT_FALSE(g.txt_mafai_friends.text.empty());
    auto l = restart();
    ASSERT_TRUE(done(l->ui.click("btn_resume_game")));
    EXPECT_FALSE(l->g.base_image_rol.shown);
    EXPECT_TRUE(l->g.txt_mafai_friends.text.empty());
    EXPECT_FALSE(l->g.btn_show_nextrol.shown);
    EXPECT_TRUE(l->g.btn_show_rol.shown);
    // The hint asks for the phone to be given to the current player. It is compared with the first
    // session's player, so the turn must come back to the same person and not just to the same
    // kind of screen.
    EXPECT_EQ(l->g.txt_hint_rol.text, "گوشی رو به " + g.current_player() + " بدهید");
    EXPECT_FALSE(l->g.panel_pass.shown);
    ASSERT_TRUE(done(l->ui.click("btn_show_rol")));
    EXPECT_TRUE(l->g.panel_pass.shown);  // his code again, before anything else
}

TEST_F(resume, a_save_that_holds_a_turn_under_way_is_put_back_to_the_turns_start) {
    start_game();
    // Written by hand as no step of this app writes it: the role card open, then a night list open.
    auto j = saved_json();
    // These four members together are an open role card: the button to show it gone, the picture
    // and the next button up, and a mate's name in the text. Loading itself has to close it,
    // whatever the saving side leaves out.
    auto& game = j["game"];
    game["btn_show_rol"]["shown"] = false;
    game["base_image_rol"]["shown"] = true;
    game["btn_show_nextrol"]["shown"] = true;
    game["txt_mafai_friends"]["text"] = "یار های شما: b(مافیا)";
    hp.store.set_string("game_saved", j.dump());
    auto l = restart();
    ASSERT_TRUE(done(l->ui.click("btn_resume_game")));
    EXPECT_FALSE(l->g.base_image_rol.shown);
    EXPECT_FALSE(l->g.btn_show_nextrol.shown);
    EXPECT_TRUE(l->g.btn_show_rol.shown);
    EXPECT_TRUE(l->g.txt_mafai_friends.text.empty());

    // The first session knows nothing of the edited text. It goes on from its own members, and its
    // next step writes a whole save over the edited one, which is then edited anew for the night.
    g.panel_show_rol.shown = false;
    g.go_to_phase(phase::night_actions);
    g.after_step();
    ASSERT_TRUE(g.panel_pass.shown);
    j = saved_json();
    // The same for a night turn: the code panel is taken away while the list of actions and its
    // next button are open. Resumed, the code must be asked for again before the list.
    j["game"]["panel_pass"]["shown"] = false;
    j["game"]["base_scroll_act_night"]["shown"] = true;
    j["game"]["btn_next_act_night"]["shown"] = true;
    hp.store.set_string("game_saved", j.dump());
    l = restart();
    ASSERT_TRUE(done(l->ui.click("btn_resume_game")));
    EXPECT_FALSE(l->g.base_scroll_act_night.shown);
    EXPECT_FALSE(l->g.btn_next_act_night.shown);
    EXPECT_TRUE(l->g.btn_show_myact_night.shown);
    EXPECT_TRUE(l->g.panel_pass.shown);
    EXPECT_EQ(l->g.txt_namepl_pass.text, l->g.current_player() + " رمز خود را وارد کند");
}

TEST_F(resume, a_countdown_resumes_from_the_seconds_it_showed) {
    start_game();
    to_phase(phase::intro_day);
    ASSERT_TRUE(done(ui.click("btn_talk")));
    advance(3000);
    EXPECT_EQ(g.txt_timer_talk.text, "62");
    // No second is completed in these 400 ms, so the save from the last tick stands and the player
    // gets the full second back.
    advance(400);  // killed 0.4 s into the next second
    auto l = restart();
    ASSERT_TRUE(done(l->ui.click("btn_resume_game")));
    EXPECT_EQ(l->g.txt_timer_talk.text, "62");
    EXPECT_TRUE(l->g.sched.running(l->g.court_talk));
    // 999 ms must not yet change the text and one more must: the resumed timer waits 1000 ms and
    // not the 600 that were left at the kill.
    headless::advance(l->g.sched, l->hp.clock, 999);
    EXPECT_EQ(l->g.txt_timer_talk.text, "62");
    headless::advance(l->g.sched, l->hp.clock, 1);
    EXPECT_EQ(l->g.txt_timer_talk.text, "61");
    // 61 more seconds take the text from 61 to 0, where the sound for the end of the time is the
    // last one played.
    headless::advance(l->g.sched, l->hp.clock, 61000);
    EXPECT_EQ(l->g.txt_timer_talk.text, "0");
    EXPECT_EQ(l->hp.sound.events.back(), (nlohmann::json{{"channel", "src"}, {"clip", snd::time_up}}));
    // The resumed countdown is the game's own: the next speaker stops it.
    ASSERT_TRUE(done(l->ui.click("btn_talk")));
    ASSERT_TRUE(done(l->ui.click("btn_next_talk")));
    EXPECT_EQ(l->g.nm_pl_talk, 1);
}

TEST_F(resume, a_game_that_ends_or_is_dropped_removes_its_save) {
    start_game();
    ASSERT_TRUE(saved());
    // Dropped by the hold-to-confirm reset.
    ASSERT_TRUE(done(ui.click("btn_home_game")));
    ASSERT_TRUE(done(ui.click("btn_new_game")));
    // The reset needs the button held down: press() starts the hold and the second that follows
    // completes it.
    ASSERT_TRUE(done(ui.press("btn_startnew_game")));
    advance(1000);
    EXPECT_FALSE(g.chk_game_run());
    EXPECT_FALSE(saved());
    EXPECT_TRUE(hp.store.flushed);
    EXPECT_FALSE(restart()->g.btn_resume_game.shown);
    // Ended by the vote.
    start_game();
    ASSERT_TRUE(saved());
    // Seat 0 holds the godfather, the table's one mafia role. Voting him out below decides the
    // game for the town.
    g.all_rols_game[2].all_rols[0].NmHealth = -1;
    to_phase(phase::exit_vote);
    ASSERT_TRUE(done(ui.tap_text("content_night", g.all_rols_game[0].name_player)));
    ASSERT_TRUE(done(ui.click("btn_vote_yes")));
    EXPECT_TRUE(g.panel_game_end.shown);
    EXPECT_FALSE(saved());
}

TEST_F(resume, a_new_game_started_instead_replaces_the_saved_one) {
    start_game();
    auto l = restart();
    ASSERT_TRUE(l->g.btn_resume_game.shown);
    // The second session starts at home with no table of its own, so names, codes and roles are
    // copied over before it can deal.
    l->g.players = g.players;
    l->g.players_pass = g.players_pass;
    l->g.selected_rols_game = g.selected_rols_game;
    l->g.panel_option.shown = true;
    // The first draw is 1 here and 0 in start_game(), which puts b on the first seat. That name in
    // the store tells the new game's save from the old one.
    l->hp.random.queue = {1, 0, 0, 0, 0};
    ASSERT_TRUE(done(l->ui.click("btn_start_new_game")));
    EXPECT_FALSE(l->g.btn_resume_game.shown);
    const auto j = nlohmann::json::parse(l->hp.store.get_string("game_saved"));
    EXPECT_EQ(j["game"]["all_rols_game"][0]["name_player"], "b");
}

TEST_F(resume, a_saved_game_that_does_not_load_is_reported_and_removed_and_start_up_goes_on) {
    start_game();
    const auto good = saved_json();
    // Each case gets its own copy of the good save with one change and returns it as text, so the
    // changes do not add up.
    auto with = [&](auto change) {
        auto j = good;
        change(j);
        return j.dump();
    };
    struct broken {
        const char* what;
        std::string text;
        const std::string& alert;
    };
    // Every text is wrong in one way. For the number out of range, 1LL << 40 is 1099511627776, far
    // past the 2147483647 that 32 bits with a sign can hold.
    const std::vector<broken> cases = {
        {"not JSON", "{\"version\": 1, \"game\":", msg_damaged},
        {"not an object", "[1, 2]", msg_damaged},
        {"another version", with([](auto& j) { j["version"] = 2; }), msg_other_version},
        {"no version", with([](auto& j) { j.erase("version"); }), msg_other_version},
        {"a member missing", with([](auto& j) { j["game"].erase("nm_night"); }), msg_other_version},
        {"a text for a number", with([](auto& j) { j["game"]["nm_night"] = "3"; }), msg_damaged},
        {"a fraction for a number", with([](auto& j) { j["game"]["index_pl_talk"] = 1.5; }), msg_damaged},
        {"a number out of range", with([](auto& j) { j["game"]["real_nm_night"] = 1LL << 40; }), msg_damaged},
        {"a list for a text", with([](auto& j) { j["game"]["tmp_pl_vote"] = nlohmann::json::array(); }), msg_damaged},
        {"panels of the wrong count", with([](auto& j) { j["game"]["list_panel"].erase(0); }), msg_damaged},
        {"a row of unknown kind", with([](auto& j) { j["game"]["all_rols_game"][0] = 7; }), msg_damaged},
        {"no game running", with([](auto& j) { j["game"]["all_act_night_ctrl"]["game_end"] = true; }), msg_damaged},
        {"a countdown without its seconds",
         with([](auto& j) { j["timers"]["court_talk"] = 500; j["game"]["txt_timer_talk"]["text"] = "x"; }), msg_damaged},
        {"a countdown's step too long", with([](auto& j) { j["timers"]["court_talk"] = 5000; }), msg_damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hp.store.set_string("game_saved", c.text);
        auto l = restart();
        EXPECT_EQ(l->g.alerts.rows.size(), 1u);
        // EXPECT_EQ on the size does not stop the test, so an empty list is caught here before its
        // first row is read.
        EXPECT_EQ(l->g.alerts.rows.empty() ? "" : l->g.alerts.rows[0].txt_msg_alert.text, c.alert);
        EXPECT_FALSE(l->hp.store.has_key("game_saved"));
        EXPECT_TRUE(l->hp.store.flushed);
        EXPECT_FALSE(l->g.btn_resume_game.shown);
        EXPECT_TRUE(l->g.list_panel[main_panel::home].shown);
        EXPECT_TRUE(l->g.toggle_plpass.on);  // the options were read as ever
        EXPECT_FALSE(l->g.chk_game_run());
        // Nothing else of the store is touched.
        EXPECT_EQ(l->hp.store.values.size(), hp.store.values.size() - 1);
    }
}

TEST_F(resume, a_save_broken_after_start_up_is_reported_when_resumed_and_nothing_is_half_applied) {
    start_game();
    auto l = restart();
    ASSERT_TRUE(l->g.btn_resume_game.shown);
    auto j = saved_json();
    // Start-up has already accepted the save and shown the button, so this change can be noticed
    // only by a second check when the game is resumed.
    j["game"]["all_act_night_ctrl"]["shot_mafia"] = 3;
    l->hp.store.set_string("game_saved", j.dump());
    ASSERT_TRUE(done(l->ui.click("btn_resume_game")));
    EXPECT_EQ(l->g.alerts.rows.back().txt_msg_alert.text, msg_damaged);
    EXPECT_FALSE(l->g.chk_game_run());
    // Had members been set while the tree was still being read, the names would be here already;
    // the save has to be checked as a whole first.
    EXPECT_TRUE(l->g.players.empty());
    EXPECT_TRUE(l->g.list_panel[main_panel::home].shown);
    EXPECT_FALSE(l->g.btn_resume_game.shown);
}

TEST_F(resume, resuming_is_refused_while_a_game_runs_here) {
    start_game();
    // Set in memory without a step, so the save still has the older value. If the call loaded it,
    // the 2 would be lost.
    g.nm_pl_talk = 2;
    g.resume_saved_game();
    EXPECT_EQ(g.nm_pl_talk, 2);
}

TEST_F(resume, the_app_going_to_the_background_writes_and_flushes) {
    start_game();
    // Starting the game left the flag true. Nothing has changed since, so unlike after_step() this
    // call must flush even without a change.
    hp.store.flushed = false;
    g.save_game_now();
    EXPECT_TRUE(hp.store.flushed);
}

TEST_F(resume, the_end_screen_copies_the_roles_and_the_log_as_plain_text) {
    start_game();
    g.all_rols_game[2].all_rols[0].NmHealth = -1;
    // A line put in by hand shows the order in the copy: it must come before the entry the vote
    // adds.
    g.all_action_game.push_back("یک خط");
    to_phase(phase::exit_vote);
    ASSERT_TRUE(done(ui.tap_text("content_night", g.all_rols_game[0].name_player)));
    ASSERT_TRUE(done(ui.click("btn_vote_yes")));
    ASSERT_TRUE(g.panel_game_end.shown);
    g.alerts.clear();
    ASSERT_TRUE(done(ui.click("btn_copy_log")));
    // The expected text runs in the order of the screen: the winner, a heading, one line of role
    // and name for each seat, a second heading and then the log.
    std::string want = "تیم شهر پیروز شد\nنقش ها به ترتیب زیر";
    for (const auto& s : g.all_rols_game) want += "\n" + s.name_baserol + ":" + s.name_player;
    want += "\nاقدامات بازی به ترتیب زیر\nیک خط\nرای خروج برای " + g.all_rols_game[0].name_player + " با نقش پدرخوانده";
    EXPECT_EQ(hp.clipboard.text, want);
    EXPECT_EQ(alert_texts(), std::vector<std::string>{"گزارش بازی کپی شد"});
}

// The save is written as text straight from the members; read back, it must
// be the very tree the members make, at every step of whole games.
TEST(save_text, reads_back_as_the_members_tree_at_every_step_of_whole_games) {
    for (uint32_t seed : {3u, 8u}) {
        std::mt19937 rng(seed);
        // The seed also sets the size of the table: 8 + 3 gives 11 players and 8 + 8 gives 16.
        play::walker w(seed, play::random_table(rng, 8 + static_cast<int>(seed)));
        ASSERT_TRUE(w.set_up()) << w.failure();
        for (int step = 0; step < 3000 && !w.game().all_act_night_ctrl.game_end; step += 25) {
            // play() takes the step to reach, not a number of further steps, so the trees are
            // compared at 25, 50, 75 and so on. A game that ends on the way is still compared once
            // in its final state.
            w.play(step + 25);
            std::string text;
            save::put(text, w.game());
            // With exceptions off, text that does not parse comes back as a discarded value, and
            // the failure can name its seed and step.
            const auto back = nlohmann::json::parse(text, nullptr, false);
            ASSERT_FALSE(back.is_discarded()) << "seed " << seed << " step " << step;
            ASSERT_EQ(back, save::write(w.game())) << "seed " << seed << " step " << step;
        }
    }
}

TEST(save_text, escapes_what_json_needs_and_replaces_what_is_not_utf8) {
    // Good text must come back as it was. Bytes that are not UTF-8 become U+FFFD, one for each
    // byte that cannot go on from the one before: ED A0 80 gives three, as A0 may not follow ED.
    const struct {
        std::string in, back;
    } cases[] = {
        {"", ""},
        {"علی \"ب\" \\ c", "علی \"ب\" \\ c"},
        {"a\nb\tc\r\b\f\x01\x1f", "a\nb\tc\r\b\f\x01\x1f"},
        {"\u202e\u2066نام\u2069 😀", "\u202e\u2066نام\u2069 😀"},
        {"a\x80z", "a\uFFFDz"},                // a lone continuation byte
        {"a\xD9", "a\uFFFD"},                  // cut off at the end
        {"\xC0\x80", "\uFFFD\uFFFD"},          // overlong
        {"\xED\xA0\x80x", "\uFFFD\uFFFD\uFFFDx"},  // a surrogate
        {"\xF5\x80", "\uFFFD\uFFFD"},          // past U+10FFFF
    };
    for (const auto& c : cases) {
        std::string text;
        save::put_string(text, c.in);
        const auto back = nlohmann::json::parse(text, nullptr, false);
        // Also false for text that did not parse, so the read below has a string to take.
        ASSERT_TRUE(back.is_string()) << text;
        EXPECT_EQ(back.get<std::string>(), c.back) << text;
    }
}

}  // namespace
}  // namespace ravi::test
