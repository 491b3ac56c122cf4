// Opening the options, starting a game, the phase dispatcher and dropping a game.
#include "fixture.h"

namespace ravi::test {
namespace {

using namespace cat;
// Drives the controller g through opening the options, starting a game, changing phases and
// dropping the game, and reads the outcome from panels, texts, alerts and recorded sound events.
// Many tests lay the same five-seat table and start it with a fixed deal, so that seat numbers
// mean the same roles and players throughout. The order of the phases is checked apart from that,
// through the static next_phase, which needs no running game. The hold-to-confirm tests move the
// clock by hand with advance to stop between two timer calls.
const std::vector<std::string> five = {"a", "b", "c", "d", "e"};

struct phases : game_fixture {
    // Lays the table without starting a game, so a test can still change seats, inputs or
    // leftovers before it calls start_new_game.
    void five_seats(bool codes = false) {
        set_table(five, {seat({godfather}), seat({doctor}), seat({kargah}), seat({citizen1}), seat({simplemafia1})}, codes);
    }
    // The draws are queued before start_new_game because the deal happens inside that call.
    void start_five() {
        five_seats();
        queue_random({0, 0, 0, 0, 0});  // the deal: a b c d e into seats 0..4
        g.start_new_game();
    }
};

TEST_F(phases, options_open_only_with_one_seat_per_player) {
    five_seats();
    // Six seats against five players: the counts differ, so the panel must stay closed until the
    // extra seat is removed.
    g.selected_rols_game.push_back(seat({citizen2}));
    g.open_panel_set_rol_pl();
    EXPECT_EQ(last_alert(), "تعداد بازیکنان با نقش ها یکی نیست. بخش پلیر و نقش را دوباره چک کنید");
    EXPECT_FALSE(g.panel_option.shown);
    g.selected_rols_game.pop_back();
    // Another background is set first, so that bg_0 below has to come from opening the options.
    g.set_bg_img(bg_pic::vote);
    g.open_panel_set_rol_pl();
    EXPECT_TRUE(g.panel_option.shown);
    // -1 means that no main panel is shown; closing the options brings the home panel back.
    EXPECT_EQ(ui.shown_panel(), -1);
    EXPECT_EQ(g.bg_img.pic, "bg_0");
    g.close_panel_option();
    EXPECT_FALSE(g.panel_option.shown);
    EXPECT_EQ(ui.shown_panel(), main_panel::home);
}

TEST_F(phases, number_inputs_are_normalised) {
    struct row { const char* typed; const char* shown; };
    // An empty input becomes 1, a minus sign and leading zeros go, and Persian or Arabic digits
    // turn into ASCII ones. Text that is no usable number, such as 12a or the eleven-digit value,
    // stays as typed and is left for start_new_game to refuse.
    const row rows[] = {{"", "1"}, {"-3", "3"}, {"007", "7"}, {"۱۲", "12"}, {"٣", "3"}, {"12a", "12a"},
                        {"99999999999", "99999999999"}, {"0", "0"}};
    for (const auto& r : rows) {
        g.inp_godfather.text = r.typed;
        g.chk_numberinp_correct();
        EXPECT_EQ(g.inp_godfather.text, r.shown) << r.typed;
    }
}

TEST_F(phases, a_number_input_that_is_no_whole_number_never_starts_a_game) {
    // Dropping the sign does not rescue -2147483648: 2147483648 is one more than a signed 32-bit
    // integer can hold.
    const char* bad[] = {"12a", "abc", "99999999999", "-2147483648", "1.5", "--1"};
    for (const char* text : bad) {
        five_seats();
        // Cleared in each round, so that the count of one below covers this attempt alone.
        g.alerts.clear();
        g.inp_secend_for_talk.text = text;
        g.start_new_game();
        EXPECT_FALSE(g.all_act_night_ctrl.game_started) << text;
        ASSERT_EQ(g.alerts.size(), 1u) << text;
        EXPECT_NE(last_alert().find("عدد صحیح"), std::string::npos);
    }
}

TEST_F(phases, start_refuses_an_empty_roster_and_a_table_without_one_seat_each) {
    // Nothing is set up yet, so roster and seats are both empty. Comparing their lengths would
    // find 0 equal to 0, which is why the empty roster needs a refusal of its own.
    g.start_new_game();
    EXPECT_EQ(last_alert(), "ابتدا بازیکن و نقش تعریف کنید");
    five_seats();
    g.selected_rols_game.pop_back();
    g.start_new_game();  // dealing would run past the seats
    EXPECT_EQ(last_alert(), "تعداد بازیکنان با نقش ها یکی نیست. بخش پلیر و نقش را دوباره چک کنید");
    EXPECT_FALSE(g.all_act_night_ctrl.game_started);
}

TEST_F(phases, starting_a_game_makes_a_fresh_record_from_the_options) {
    five_seats();
    // The sign is dropped on the way in, so both godfather counts below come out as 2.
    g.inp_godfather.text = "-2";
    g.inp_ammo_taktirandaz.text = "3";
    g.inp_secend_for_talk.text = "30";
    g.inp_secend_for_chalesh.text = "20";
    g.toggle_taktirandaz.on = true;
    // From here to the old role text, leftovers of an earlier game are planted; the start has to
    // clear them all, including the used mark on a card.
    g.all_action_game = {"old"};
    g.base_last_card[2].used = true;
    g.tmp_role.all_rols.push_back(g.all_base_rols[citizen3]);
    g.txt_rol.text = "old";
    // Forgets earlier sounds, so that events[0] below is the first one the start itself makes.
    hp.sound.events.clear();
    // Each draw is an index into the names still left. From a b c d e, 4 takes e; from a b c d, 0
    // takes a; from b c d, 2 takes d; from b c, 1 takes c; and 0 takes the last, b. Seats 0 to 4
    // therefore hold e a d c b.
    queue_random({4, 0, 2, 1, 0});
    g.start_new_game();
    const auto& n = g.all_act_night_ctrl;
    EXPECT_TRUE(n.game_started);
    EXPECT_TRUE(n.is_first_night);
    EXPECT_EQ(n.number_godfather_research, 2);
    EXPECT_EQ(n.remain_estelam, 2);
    EXPECT_EQ(n.nm_taktirandaz_shot, 3);
    EXPECT_EQ(n.nm_takavar_shot, 3);
    EXPECT_EQ(n.nm_gun_war, 0);
    EXPECT_EQ(g.secend_for_talk, 30);
    EXPECT_EQ(g.secend_for_chalesh, 20);
    EXPECT_TRUE(g.taktirandaz_first_night_shoot);
    EXPECT_TRUE(g.all_action_game.empty());
    EXPECT_TRUE(g.tmp_role.all_rols.empty());
    EXPECT_TRUE(g.txt_rol.text.empty());
    EXPECT_FALSE(g.base_image_rol.shown);
    ASSERT_EQ(n.lastcard_game.size(), 5u);
    for (const auto& c : n.lastcard_game) EXPECT_FALSE(c.used);
    EXPECT_EQ(n.rol_for_zehne_ziba, "ذره پوش");
    // The deal: each draw picks from the names left, in their order.
    std::vector<std::string> dealt;
    for (const auto& s : g.all_rols_game) dealt.push_back(s.name_player);
    EXPECT_EQ(dealt, (std::vector<std::string>{"e", "a", "d", "c", "b"}));
    EXPECT_EQ(ui.shown_panel(), main_panel::game);
    EXPECT_EQ(g.nm_night, phase::reveal);
    EXPECT_EQ(g.txt_hint_game.text, "آشنایی با نقش خود");
    ASSERT_FALSE(hp.sound.events.empty());
    EXPECT_EQ(hp.sound.events[0], (nlohmann::json{{"channel", "src"}, {"clip", snd::role_reveal}}));
    EXPECT_EQ(g.txt_timer_talk.text, "0");
    EXPECT_EQ(g.txt_timer_chalesh.text, "0");
}

TEST_F(phases, a_gunman_anywhere_in_a_seat_brings_the_guns) {
    // The gunner is the second role of seat 0, so looking at first roles alone would miss it. The
    // deal is not queued, as it does not matter who sits there.
    set_table(five, {seat({doctor, gunner}), seat({godfather}), seat({kargah}), seat({citizen1}), seat({simplemafia1})});
    g.start_new_game();
    EXPECT_EQ(g.all_act_night_ctrl.nm_gun_war, 1);
    EXPECT_EQ(g.all_act_night_ctrl.nm_gun_fake, 1);
}

TEST_F(phases, the_beautiful_mind_target_is_the_last_shield_role_found) {
    struct row { std::vector<base_rol> seats; const char* target; };
    // Between seats the later one wins: with zerehpoosh in seat 1 and negahban in seat 4 the
    // answer is negahban, and swapping them swaps the answer. Within one seat the first role wins.
    // With neither at the table the name falls back to that of zerehpoosh.
    const row rows[] = {
        {{seat({doctor}), seat({citizen1})}, "ذره پوش"},
        {{seat({citizen1}), seat({zerehpoosh}), seat({citizen2}), seat({doctor}), seat({negahban})}, "نگهبان"},
        {{seat({citizen1}), seat({negahban}), seat({citizen2}), seat({doctor}), seat({zerehpoosh})}, "ذره پوش"},
        {{seat({negahban, zerehpoosh}), seat({citizen1})}, "نگهبان"},  // first of that seat's roles
    };
    for (const auto& r : rows) {
        g.all_rols_game = r.seats;
        EXPECT_EQ(g.find_rol_for_zehne_ziba(), r.target);
    }
}

TEST_F(phases, three_left_means_exactly_three) {
    // Four seats in play give false. A health of -1 takes a seat out of the count, so the next two
    // steps leave three, then two, and only three gives true.
    g.all_rols_game = {seat({citizen1}), seat({citizen2}), seat({doctor}), seat({godfather})};
    EXPECT_FALSE(g.is_k_us());
    g.all_rols_game[0].all_rols[0].NmHealth = -1;
    EXPECT_TRUE(g.is_k_us());
    g.all_rols_game[1].all_rols[0].NmHealth = -1;
    EXPECT_FALSE(g.is_k_us());
}

TEST_F(phases, every_phase_shows_its_hint_and_plays_its_sound) {
    start_five();
    struct row { phase::id at; const char* hint; int sound; };
    // A sound of -1 marks a phase for which no clip is expected, so played has to stay false
    // there.
    const row rows[] = {
        {phase::night_actions, "شروع اقدامات شب", snd::night_actions},
        {phase::night_review, "مرور اقدامات شب", snd::night_review},
        {phase::night_result, "نتیجه ی شب گذشته", -1},
        {phase::exit_vote, "رای گیری برای خروج", snd::exit_vote},
    };
    for (const auto& r : rows) {
        hp.sound.events.clear();
        g.go_to_phase(r.at);
        EXPECT_EQ(g.txt_hint_game.text, r.hint) << r.at;
        bool played = false;
        // contains is asked before the clip is read, because operator[] on a const json object
        // must not be given a missing key.
        for (const auto& e : hp.sound.events)
            if (e["channel"] == "src" && e.contains("clip")) played = played || e["clip"] == r.sound;
        EXPECT_EQ(played, r.sound >= 0) << r.at;
    }
}

TEST_F(phases, the_vote_with_three_left_has_its_own_hint_and_sound) {
    start_five();
    // Putting seats 3 and 4 out leaves three of five. The phase asked for is the ordinary
    // exit_vote; the number left in play selects the other hint and clip.
    g.all_rols_game[3].all_rols[0].NmHealth = -1;
    g.all_rols_game[4].all_rols[0].NmHealth = -1;
    hp.sound.events.clear();
    g.go_to_phase(phase::exit_vote);
    EXPECT_EQ(g.txt_hint_game.text, "تنها سه نفر موندن و یک نفر باید به عنوان مافیا خارج بشه. رای خروج برای؟");
    EXPECT_EQ(hp.sound.events.at(0), (nlohmann::json{{"channel", "src"}, {"clip", snd::three_left}}));
}

TEST_F(phases, a_phase_past_the_table_dispatches_nothing) {
    start_five();
    g.txt_hint_game.text = "x";
    hp.sound.events.clear();
    // count is one past the last phase. The braces turn it into an int, since the elements of the
    // list must share one type.
    for (int p : {int{phase::count}, 9, -1}) {
        g.nm_night = p;
        g.night_hint();
    }
    EXPECT_EQ(g.txt_hint_game.text, "x");
    EXPECT_TRUE(hp.sound.events.empty());
}

// The order of the game, one row per way out of a phase.
TEST(phase_order, every_phase_is_followed_by_its_successor) {
    struct row { phase::id from; phase_end how; phase::id next; };
    // The way a phase ends picks the successor. A face change at the vote leads to first_night,
    // and ending that with face_change goes on to night_actions, where the vote would have led
    // anyway; an ordinary first_night goes to day_talk instead.
    const row rows[] = {
        {phase::reveal, phase_end::done, phase::intro_day},
        {phase::intro_day, phase_end::done, phase::first_night},
        {phase::first_night, phase_end::done, phase::day_talk},
        {phase::first_night, phase_end::face_change, phase::night_actions},
        {phase::day_talk, phase_end::done, phase::exit_vote},
        {phase::exit_vote, phase_end::done, phase::night_actions},
        {phase::exit_vote, phase_end::three_left, phase::exit_vote},
        {phase::exit_vote, phase_end::face_change, phase::first_night},
        {phase::night_actions, phase_end::done, phase::night_review},
        {phase::night_review, phase_end::done, phase::night_result},
        {phase::night_result, phase_end::done, phase::day_talk},
        {phase::night_result, phase_end::three_left, phase::exit_vote},
        {phase::night_result, phase_end::citizen_won_over, phase::first_night},
    };
    for (const auto& r : rows)
        EXPECT_EQ(game_ctrl::next_phase(r.from, r.how), r.next) << r.from << " " << static_cast<int>(r.how);
}

TEST_F(phases, a_phase_change_sets_the_phase_and_dispatches_it) {
    start_five();
    hp.sound.events.clear();
    g.go_to_phase(phase::exit_vote);
    EXPECT_EQ(g.nm_night, phase::exit_vote);
    EXPECT_EQ(g.txt_hint_game.text, "رای گیری برای خروج");
    EXPECT_EQ(hp.sound.events.at(0), (nlohmann::json{{"channel", "src"}, {"clip", snd::exit_vote}}));
    // Called without an argument it takes the done way out, and it dispatches the new phase as
    // well, as the changed hint shows.
    g.finish_phase();
    EXPECT_EQ(g.nm_night, phase::night_actions);
    EXPECT_EQ(g.txt_hint_game.text, "شروع اقدامات شب");
}

TEST_F(phases, a_running_game_closes_the_setup_screens_behind_the_alert) {
    start_five();
    // A partly filled bar is left behind on purpose: raising the alert must set it back to 0, or
    // the next hold would start ahead.
    g.fill_startnew_game.set(0.4);
    using opener_fn = void (game_ctrl::*)();
    for (opener_fn opener : {&game_ctrl::open_panel_users, &game_ctrl::open_panel_rol, &game_ctrl::open_panel_set_rol_pl}) {
        g.panel_alert_game.shown = false;
        (g.*opener)();
        EXPECT_TRUE(g.panel_alert_game.shown);
        EXPECT_EQ(g.fill_startnew_game.fill, 0);
        EXPECT_FALSE(g.panel_option.shown);
    }
    g.close_panel_alert_game_run();
    EXPECT_FALSE(g.panel_alert_game.shown);
}

TEST_F(phases, hold_to_confirm_released_early_does_nothing) {
    start_five();
    g.open_panel_alert_game_run();
    g.start_fiil_newgame();
    advance(500);
    // The first call comes at once and then one every 100 ms, so 500 ms hold six calls of 0.1
    // each. The comparison allows a tolerance because 0.1 has no exact binary form.
    EXPECT_NEAR(g.fill_startnew_game.fill, 0.6, 1e-9);
    g.stop_fill_newgame();
    EXPECT_EQ(g.fill_startnew_game.fill, 0);
    // Twice as long as a full hold needs, which shows that the release stopped the timer and did
    // not just empty the bar.
    advance(2000);
    EXPECT_TRUE(g.chk_game_run());
    EXPECT_TRUE(g.panel_alert_game.shown);
}

TEST_F(phases, hold_to_confirm_for_a_second_drops_the_game) {
    start_five();
    // Shown by hand, so that the checks below prove that dropping the game hides them.
    g.panel_talk.shown = true;
    g.btn_show_rol.shown = true;
    g.open_panel_alert_game_run();
    g.start_fiil_newgame();
    advance(900);
    EXPECT_TRUE(g.chk_game_run());  // the tenth call fills the bar
    EXPECT_EQ(g.fill_startnew_game.fill, 1);
    advance(100);                   // the eleventh acts
    EXPECT_FALSE(g.all_act_night_ctrl.game_started);
    EXPECT_FALSE(g.panel_alert_game.shown);
    EXPECT_TRUE(g.panel_option.shown);
    EXPECT_FALSE(g.panel_talk.shown);
    EXPECT_FALSE(g.btn_show_rol.shown);
    EXPECT_TRUE(g.txt_hint_game.text.empty());
    // The seats lose their players, but the roster and the chosen seats stay, so the same table
    // can be started again.
    for (const auto& s : g.all_rols_game) EXPECT_TRUE(s.name_player.empty());
    EXPECT_EQ(g.players, five);
    EXPECT_EQ(g.selected_rols_game.size(), 5u);
    // stop_fill_newgame is not called here; the timer has to end itself once it has acted.
    EXPECT_FALSE(g.sched.repeating(game_ctrl::fill_newgame_timer));
}

TEST_F(phases, a_game_that_ended_opens_the_options_without_the_hold) {
    start_five();
    // game_started is still true from the start, so it is game_end that lets the options open
    // directly.
    g.all_act_night_ctrl.game_end = true;
    g.open_panel_set_rol_pl();
    EXPECT_TRUE(g.panel_option.shown);
    EXPECT_FALSE(g.panel_alert_game.shown);
}

}  // namespace
}  // namespace ravi::test
