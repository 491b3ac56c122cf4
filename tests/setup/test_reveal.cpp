// Dealing by hand and the private reveal round.
#include "core/catalogue.h"
#include "setup_fixture.h"

namespace ravi::test {
namespace {

// The position in this list is the number a start draw refers to: 0 is A, 4 is E.
const std::vector<std::string> five_names = {"A", "B", "C", "D", "E"};

// The helpers script the random draws: a value has to be queued before the call or click that
// draws it, in the order the game asks for them.
struct reveal : setup_fixture {
    // Seat 0 is a merged one, so these five seats carry six roles. Dealt through start_game(),
    // seat i goes to player i, which gives A the merged seat.
    std::vector<base_rol> five_seats() const {
        return {seat({cat::doctor, cat::kargah}), seat({cat::godfather}), seat({cat::citizen1}),
                seat({cat::simplemafia1}), seat({cat::citizen2})};
    }
    std::string role_hint(const std::string& name) const { return "نقش " + name; }
    // Enters the first night's reveal straight from a dealt game.
    void enter_first_night(int32_t start) {
        // night_hint() opens the round, so both the start position and the phase have to be in
        // place before it is called. The phase 0 reveal that start_game() opened is left unplayed.
        queue_random({start});
        g.nm_night = phase::first_night;
        g.night_hint();
    }
    // One whole turn with codes off: show, wait out any countdown, pass on.
    void play_turn(int32_t countdown = 0) {
        // `countdown` is in seconds. It is queued before the click because the click on the show
        // button is what draws it; 0 queues nothing, which suits a reveal outside the first night,
        // where no wait is drawn.
        if (countdown) queue_random({countdown});
        click("btn_show_rol");
        advance(1000 * countdown);
        click("btn_show_nextrol");
    }
};

// The hand-dealing screen asks for the players in roster order, and the last tap leads straight
// into the reveal round without another click.
TEST_F(reveal, dealing_by_hand_gives_each_player_the_tapped_seat_then_begins_phase_0) {
    set_table(five_names, five_seats());
    g.open_panel_set_rol_pl();
    ASSERT_TRUE(done(ui.set_on("toggle_automatic_rol", false)));
    queue_random({0});  // the reveal's start; dealing draws nothing
    click("btn_start_new_game");
    EXPECT_TRUE(g.list_panel[main_panel::deal_by_hand].shown);

    // Each tap counts from the top of the seats still left. A takes row 4 of 0-4, seat 4; B row 0
    // of 0-3, seat 0; C row 1 of 1, 2, 3, seat 2; D row 0 of 1, 3, seat 1; E is left with seat 3.
    // Read by seat, that gives the owners B, D, C, E, A.
    const size_t taps[] = {4, 0, 1, 0, 0};  // row positions in the shrinking grid
    const std::vector<std::string> owner = {"B", "D", "C", "E", "A"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(g.txt_name_pl.text, "نقش: " + five_names[i]);
        ASSERT_EQ(g.contnt_rol.rows.size(), 5 - i);
        ASSERT_TRUE(done(ui.tap("contnt_rol", taps[i])));
        if (i == 0) {  // the seat tapped is gone from the grid, and cannot be given twice
            EXPECT_EQ(g.contnt_rol.rows.back().nm, 3);
            // Calls the handler directly with the seat number, since no row is left to tap for it.
            // Seat 4 has to stay with A, and index_role, the player being dealt to, has to stay at
            // 1 so that B is not skipped.
            g.next_pl_rol(4);
            EXPECT_EQ(g.all_rols_game[4].name_player, "A");
            EXPECT_EQ(g.index_role, 1);
        }
    }
    for (size_t s = 0; s < 5; ++s) EXPECT_EQ(g.all_rols_game[s].name_player, owner[s]) << s;
    EXPECT_TRUE(g.contnt_rol.rows.empty());
    EXPECT_TRUE(g.list_panel[main_panel::game].shown);
    EXPECT_EQ(g.nm_night, phase::reveal);
    EXPECT_TRUE(g.panel_show_rol.shown);
    EXPECT_EQ(g.txt_hint_rol.text, give_hint("A"));
    EXPECT_EQ(hp.random.draws.size(), 1u);
}

// A merged seat shows the name and picture of its first role only: A holds doctor and kargah and
// sees doctor. The show and next buttons take turns, so one player's card is hidden again before
// the next is called.
TEST_F(reveal, codes_off_shows_a_merged_seat_at_once_with_the_next_button) {
    start_game(five_names, five_seats(), false, 0);
    EXPECT_TRUE(g.panel_show_rol.shown);
    EXPECT_EQ(g.txt_hint_rol.text, give_hint("A"));
    EXPECT_TRUE(g.btn_show_rol.shown);
    EXPECT_FALSE(g.btn_show_nextrol.shown);
    EXPECT_FALSE(g.base_image_rol.shown);
    EXPECT_EQ(g.bg_img.pic, "bg_1");

    click("btn_show_rol");
    EXPECT_FALSE(g.panel_pass.shown);
    EXPECT_EQ(g.txt_rol.text, display(cat::doctor));
    EXPECT_EQ(g.img_rol.pic, "role_doctor");
    EXPECT_TRUE(g.base_image_rol.shown);
    EXPECT_FALSE(g.btn_show_rol.shown);
    EXPECT_TRUE(g.btn_show_nextrol.shown);
    EXPECT_EQ(g.txt_hint_rol.text, role_hint("A"));
    EXPECT_EQ(g.txt_mafai_friends.text, "");

    click("btn_show_nextrol");
    EXPECT_EQ(g.txt_hint_rol.text, give_hint("B"));
    EXPECT_FALSE(g.base_image_rol.shown);
    EXPECT_TRUE(g.btn_show_rol.shown);
    EXPECT_FALSE(g.btn_show_nextrol.shown);
}

TEST_F(reveal, codes_on_keep_the_card_under_the_panel_until_the_right_code) {
    start_game(five_names, five_seats(), true, 1);
    click("btn_show_rol");
    EXPECT_TRUE(g.panel_pass.shown);
    EXPECT_EQ(g.txt_namepl_pass.text, "B رمز خود را وارد کند");
    EXPECT_FALSE(g.btn_save_pass.shown);
    EXPECT_TRUE(g.base_image_rol.shown);  // built behind the panel
    EXPECT_FALSE(done(ui.click("btn_show_nextrol")));

    type("999");
    click("btn_enter_pass");
    EXPECT_EQ(last_alert(), "رمز اشتباه است!");
    // Four looks at the panel go by while it is still open, and none of them may release the next
    // button. As 2000 is a multiple of 500, the next look falls exactly 500 ms after the right
    // code, which the 499 and 1 below rely on.
    advance(2000);
    EXPECT_FALSE(g.btn_show_nextrol.shown);

    type("123");
    click("btn_enter_pass");
    EXPECT_FALSE(g.panel_pass.shown);
    advance(499);  // the panel is looked at every 500 ms
    EXPECT_FALSE(g.btn_show_nextrol.shown);
    advance(1);
    EXPECT_TRUE(g.btn_show_nextrol.shown);
    EXPECT_EQ(g.txt_hint_rol.text, role_hint("B"));
}

// The wait counts down in the hint itself. For a draw of 2 the text says 2 from 0 to 999 ms, 1
// from 1000 to 1999 ms, and at 2000 ms becomes the plain role hint with the next button.
TEST_F(reveal, the_first_night_makes_everyone_wait_one_or_two_seconds) {
    struct row {
        int32_t n;
        std::vector<std::string> hints;
    };
    const row cases[] = {
        {1, {"نقش C 1 ثانیه صبر کنید"}},
        {2, {"نقش C 2 ثانیه صبر کنید", "نقش C 1 ثانیه صبر کنید"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        start_game(five_names, five_seats(), false, 0);
        enter_first_night(2);
        queue_random({c.n});
        click("btn_show_rol");
        // The upper bound is exclusive: a range of 1 to 3 yields 1 or 2.
        EXPECT_EQ(hp.random.draws.back().lo, 1);
        EXPECT_EQ(hp.random.draws.back().hi, 3);
        EXPECT_TRUE(g.base_image_rol.shown);
        for (const auto& h : c.hints) {
            EXPECT_EQ(g.txt_hint_rol.text, h);
            EXPECT_FALSE(g.btn_show_nextrol.shown);
            advance(999);
            EXPECT_EQ(g.txt_hint_rol.text, h);
            advance(1);
        }
        EXPECT_EQ(g.txt_hint_rol.text, role_hint("C"));
        EXPECT_TRUE(g.btn_show_nextrol.shown);
    }
}

// A mate is listed as player and role name, in roster order and without the reader. A merged seat
// goes by its first role, so E with nato and joker is listed as nato. A lone mafia player still
// gets the heading, with no one after it.
TEST_F(reveal, mafia_mates_are_named_only_on_the_first_night) {
    const std::string head = "یار های شما: ";
    struct row {
        std::vector<base_rol> seats;
        int32_t start;  // whose turn: the roster position
        phase::id at;
        std::string mates;
    };
    const std::vector<base_rol> three_mafia = {seat({cat::godfather}), seat({cat::doctor}),
                                               seat({cat::simplemafia1}), seat({cat::citizen1}),
                                               seat({cat::nato, cat::joker})};
    const std::vector<base_rol> lone_mafia = {seat({cat::doctor}), seat({cat::godfather}), seat({cat::kargah}),
                                              seat({cat::citizen1}), seat({cat::citizen2})};
    const row cases[] = {
        {three_mafia, 0, phase::first_night, head + "C(" + display(cat::simplemafia1) + ") E(" + display(cat::nato) + ")"},
        {three_mafia, 2, phase::first_night, head + "A(" + display(cat::godfather) + ") E(" + display(cat::nato) + ")"},
        {three_mafia, 1, phase::first_night, ""},  // a city player sees no line
        {three_mafia, 0, phase::reveal, ""},  // nor does anybody in the first reveal
        {lone_mafia, 1, phase::first_night, head},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " in phase " + std::to_string(c.at));
        // The start can go straight into start_game() only for the phase 0 reveal. For the first
        // night that round is merely passed over with start 0, the wanted start goes to the second
        // round, and the extra 1 feeds the countdown drawn by the click.
        if (c.at == phase::reveal) {
            start_game(five_names, c.seats, false, c.start);
        } else {
            start_game(five_names, c.seats, false, 0);
            enter_first_night(c.start);
            queue_random({1});
        }
        click("btn_show_rol");
        EXPECT_EQ(g.txt_mafai_friends.text, c.mates);
    }
}

TEST_F(reveal, a_mate_put_out_is_still_named_but_gets_no_turn) {
    start_game(five_names, {seat({cat::godfather}), seat({cat::doctor}), seat({cat::simplemafia1}),
                            seat({cat::citizen1}), seat({cat::citizen2})},
               false, 0);
    // Seat 2 belongs to C. The health has to change before the night's round is opened, because
    // that is when the turn list is built; the line of mates is made from the seats and still
    // includes C.
    g.all_rols_game[2].all_rols[0].NmHealth = -1;
    enter_first_night(0);
    EXPECT_EQ(g.players_talk, (std::vector<std::string>{"A", "B", "D", "E"}));
    queue_random({1});
    click("btn_show_rol");
    EXPECT_EQ(g.txt_mafai_friends.text, "یار های شما: C(" + display(cat::simplemafia1) + ")");
}

// The dealing draws pick from the players still without a seat: 4 of A-E is E, 0 of A-D is A, 2 of
// B, C, D is D, then B and C. The sixth draw, 3, starts the round at D, so it runs D, E, A, B, C
// whatever the seat order.
TEST_F(reveal, the_round_goes_in_roster_order_from_a_random_start_and_wraps) {
    set_table(five_names, five_seats());
    // Seats dealt out of roster order: seat 0 to E, 1 to A, 2 to D, 3 to B, 4 to C.
    queue_random({4, 0, 2, 0, 0, 3});
    g.start_new_game();
    EXPECT_EQ(g.all_rols_game[0].name_player, "E");
    for (const char* name : {"D", "E", "A", "B", "C"}) {
        EXPECT_EQ(g.txt_hint_rol.text, give_hint(name));
        play_turn();
    }
    EXPECT_FALSE(g.panel_show_rol.shown);
    EXPECT_EQ(g.nm_night, phase::intro_day);
}

TEST_F(reveal, the_round_after_a_face_change_ends_in_the_night_and_clears_the_card) {
    start_game(five_names, five_seats(), false, 0);
    // The flag and the card are set before the round so that its end has something to clear. The
    // flag also decides where the round leads: to night_actions, not to intro_day as after the
    // phase 0 reveal.
    g.all_act_night_ctrl.use_face_off = true;
    g.all_act_night_ctrl.choosed_last_card = catalogue_cards()[3].card_name_fa;
    enter_first_night(4);
    for (int i = 0; i < 5; ++i) play_turn(1);
    EXPECT_EQ(g.nm_night, phase::night_actions);
    EXPECT_FALSE(g.all_act_night_ctrl.use_face_off);
    EXPECT_EQ(g.all_act_night_ctrl.choosed_last_card, "");
}

// A reveal can be left in two kinds of wait: the repeated look at the code panel and the
// one-second countdown steps. The countdown row needs the first night, as phase 0 has no
// countdown.
TEST_F(reveal, a_reveal_left_waiting_never_shows_anything_in_the_next_game) {
    struct row {
        const char* waiting_on;
        bool codes;
        phase::id at;
    };
    for (const auto& c : {row{"the code panel", true, phase::reveal}, row{"the countdown", false, phase::first_night}}) {
        SCOPED_TRACE(c.waiting_on);
        start_game(five_names, five_seats(), c.codes, 0);
        if (c.at == phase::first_night) {
            enter_first_night(0);
            queue_random({2});
        }
        click("btn_show_rol");
        ASSERT_FALSE(g.btn_show_nextrol.shown);

        g.clear_older_game_to_new_game();
        start_game(five_names, five_seats(), false, 1);
        // Ten seconds outlast both waits, twenty looks at 500 ms or a countdown of 2, so a
        // leftover job would have fired by now and overwritten B's hint or shown the card.
        advance(10'000);
        EXPECT_EQ(g.txt_hint_rol.text, give_hint("B"));
        EXPECT_FALSE(g.base_image_rol.shown);
        EXPECT_FALSE(g.btn_show_nextrol.shown);
        EXPECT_TRUE(g.btn_show_rol.shown);
        EXPECT_EQ(g.sched.pending(), 0u);
    }
}

TEST_F(reveal, a_round_with_nobody_alive_changes_nothing) {
    start_game(five_names, five_seats(), false, 0);
    // start_game() left the panel open, so it is hidden by hand; otherwise the check below could
    // not tell whether the empty round had opened it.
    g.panel_show_rol.shown = false;
    for (auto& s : g.all_rols_game) s.all_rols[0].NmHealth = -1;
    g.nm_night = phase::first_night;
    // The count is taken after dealing, so that the comparison covers the empty round alone: with
    // no players there is no range to draw a start from.
    const auto draws = hp.random.draws.size();
    g.start_show_rol();
    g.show_rol();
    EXPECT_FALSE(g.panel_show_rol.shown);
    EXPECT_FALSE(g.panel_pass.shown);
    EXPECT_EQ(g.nm_night, phase::first_night);
    EXPECT_EQ(hp.random.draws.size(), draws);
}

}  // namespace
}  // namespace ravi::test
