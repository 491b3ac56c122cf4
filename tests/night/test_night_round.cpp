/*
 * Plays the night phases of a dealt game through its controls and checks turn order, the target
 * list, the action panel, the code gate and the markers on the rows. A test deals seats, sets
 * state that must exist before the night, then enters the phase with queued random draws, so the
 * starting player and row order are known. Turns then go through the list, a target and a button
 * before the next control is used. The marker tests skip that path: they set the phase and turn by
 * hand and ask for the list directly.
 */
#include <map>

#include "night/night_round_fixture.h"
#include "tools/ravi-drive/records_json.h"

namespace ravi::test {
namespace {

// The first turn of a round wraps the name between a head and a tail; later turns put it after a
// single prefix.
const char* const heading_first = "گوشی رو به ";
const char* const heading_first_tail = " بدهید";
const char* const heading_next = "شروع اقدامات شب برای ";

// The third argument of the deal names the holder of each seat in turn: c is the godfather, e the
// doctor, a the kargah, b and d plain citizens. The tests below pick their actors by these
// letters.
struct night_round : night_round_fixture {
    const std::vector<std::string> five{"a", "b", "c", "d", "e"};
    void SetUp() override {
        night_round_fixture::SetUp();
        // Seats held in another order than the roster's.
        deal(five, {seat({godfather}), seat({doctor}), seat({kargah}), seat({citizen1}), seat({citizen2})},
             {"c", "e", "a", "b", "d"});
        arm();
    }
};

TEST_F(night_round, turns_follow_the_roster_from_the_drawn_start_and_the_review_repeats_them) {
    // The queued 3 is an index into the roster, so d starts.
    enter(phase::night_actions, {3});
    EXPECT_EQ(g.players_talk, five);  // roster order, not seat order
    EXPECT_EQ(g.mx_pl_talk, 5);
    EXPECT_EQ(g.all_act_night_ctrl.index_pl_talk_last, 3);
    EXPECT_TRUE(g.panel_act_night.shown);
    EXPECT_EQ(g.bg_img.pic, "bg_4");
    EXPECT_EQ(played("src_bg", bg_snd::night), 1);
    EXPECT_EQ(played("src", snd::night_actions), 1);

    // Index 3 is d and 4 is e, then the turns wrap to 0, 1 and 2, giving a, b and c.
    const std::vector<std::string> order{"d", "e", "a", "b", "c"};
    for (int round : {phase::night_actions, phase::night_review}) {
        std::vector<std::string> seen;
        for (size_t turn = 0; turn < order.size(); ++turn) {
            // Checked before each turn, so a phase that ends a turn early or late stops the test
            // here. The review is reached only through the fifth next() of the first round.
            ASSERT_EQ(g.nm_night, round);
            const std::string pl = g.current_player();
            seen.push_back(pl);
            EXPECT_EQ(g.txt_name_pl_act_night.text,
                      turn == 0 ? heading_first + pl + heading_first_tail : heading_next + pl);
            EXPECT_TRUE(g.btn_show_myact_night.shown);
            EXPECT_FALSE(g.btn_next_act_night.shown);
            EXPECT_FALSE(g.base_scroll_act_night.shown);
            // Before this the turn offers only the show button; next stays hidden until an action
            // has been pressed.
            act(pl, fake_shot);
            next();
        }
        EXPECT_EQ(seen, order) << "round " << round;
    }
    // Only phase 5 drew a start; the review reused it.
    EXPECT_EQ(hp.random.draws.size(), 1u + 2 * 5 * 10);  // each turn: the list, and again after the fake shot
    EXPECT_EQ(g.nm_night, phase::night_result);
    EXPECT_FALSE(g.panel_pl_act_night.shown);
    EXPECT_TRUE(g.btn_next_result_night.shown);  // the night screen now holds the result
    // The count runs on from the 1 checked after entry, so exactly one more start of the night
    // sound has happened since.
    EXPECT_EQ(played("src_bg", bg_snd::night), 2);
    EXPECT_EQ(played("src", snd::night_review), 1);
}

TEST_F(night_round, dead_players_take_no_turn_and_are_no_target_but_the_actor_is) {
    // Must come before the phase is entered, because the list of turns is expected to lack b from
    // its start.
    put_out("b");
    enter(phase::night_actions, {0});
    EXPECT_EQ(g.players_talk, (std::vector<std::string>{"a", "c", "d", "e"}));
    EXPECT_EQ(g.current_player(), "a");
    show_list();
    // Seat order, the drawn order of rows with every draw 0.
    EXPECT_EQ(rows(), (std::vector<std::string>{"c", "e", "a", "d"}));
}

TEST_F(night_round, the_target_rows_are_a_shuffle_of_one_draw_per_row) {
    enter(phase::night_actions, {0});
    // Drops the draw that chose the starting player, so the ranges below belong to the list alone.
    hp.random.draws.clear();
    // From c, e, a, b, d the 2 takes a; from c, e, b, d the 0 takes c; from e, b, d the 1 takes b;
    // the last two zeros take e and then d.
    queue_random({2, 0, 1, 0, 0});
    ASSERT_TRUE(done(ui.click("btn_show_myact_night")));
    // Seat order c, e, a, b, d; each draw picks among the names left, in their order.
    EXPECT_EQ(rows(), (std::vector<std::string>{"a", "c", "b", "e", "d"}));
    std::vector<std::pair<int32_t, int32_t>> ranges;
    for (const auto& d : hp.random.draws) ranges.emplace_back(d.lo, d.hi);
    // The upper bound is the number of names left, so it falls from 5 to 1. A draw is made even
    // when one name remains.
    EXPECT_EQ(ranges, (std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}}));
    const auto* r = row("a");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->my_ctrler, &g);
    EXPECT_EQ(r->txt_name_rol.text, "a");
}

TEST_F(night_round, a_citizen_has_the_fake_shot_only_and_it_records_nothing) {
    night_from("b");  // a plain citizen
    show_list();
    EXPECT_FALSE(g.btn_next_act_night.shown);
    // A copy taken after the list is shown but before a target is tapped, so the comparison covers
    // just the tap and the press.
    const auto before = g.all_act_night_ctrl;
    tap_target("c");
    EXPECT_EQ(g.all_act_night_ctrl.selected_pl, "c");
    EXPECT_TRUE(g.panel_pl_act_night.shown);
    EXPECT_EQ(g.txt_hint_select_pl_for_act.text, "اقدام برای c");
    EXPECT_EQ(captions(), (std::vector<std::string>{fake_shot}));
    EXPECT_EQ(g.content_pl_act_night.rows[0].str_btn, "");
    // Choosing a target is not enough to end the turn; the button has to be pressed first.
    EXPECT_FALSE(g.btn_next_act_night.shown);
    press(fake_shot);
    EXPECT_FALSE(g.panel_pl_act_night.shown);
    EXPECT_TRUE(g.btn_next_act_night.shown);
    EXPECT_EQ(rows().size(), 5u);
    auto after = g.all_act_night_ctrl;
    // The tap changes the selected name, so that one field is levelled before the whole state is
    // compared as JSON. A change in another serialised field still fails the test.
    after.selected_pl = before.selected_pl;
    EXPECT_EQ(drive::value_json(after), drive::value_json(before));
}

TEST_F(night_round, a_name_that_is_no_living_target_opens_nothing) {
    put_out("b");
    night_from("a");
    show_list();
    for (const char* name : {"b", "zz", ""}) {
        // Called directly, past the list, with a dead player, an unknown name and an empty one.
        // Each must leave the panel closed and the selection empty.
        g.show_panel_night_act_pl(name);
        EXPECT_FALSE(g.panel_pl_act_night.shown) << name;
        EXPECT_EQ(g.all_act_night_ctrl.selected_pl, "") << name;
    }
}

TEST_F(night_round, a_handcuffed_player_gets_the_restricted_buttons_then_the_alert_then_the_fake_shot) {
    // Set before the night begins and still in force during the turn, unlike the guns, which are
    // cleared on entry.
    g.all_act_night_ctrl.player_dastband = "e";  // the doctor
    night_from("e");
    show_list();
    tap_target("a");
    // The doctor's own action is missing here; the fake shot remains so that he can still finish
    // his turn.
    EXPECT_EQ(captions(), (std::vector<std::string>{fake_shot}));
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"اقدامات شب شما محدود شده است"}));
}

TEST_F(night_round, the_guns_of_last_night_are_taken_back_when_the_night_begins_and_not_in_the_review) {
    g.all_act_night_ctrl.have_gun_war = "a";
    g.all_act_night_ctrl.have_gun_fake = "b";
    enter(phase::night_actions, {0});
    EXPECT_EQ(g.all_act_night_ctrl.have_gun_war, "");
    EXPECT_EQ(g.all_act_night_ctrl.have_gun_fake, "");
    // Set again after the clearing, so a second clearing on the way into the review would show.
    g.all_act_night_ctrl.have_gun_war = "a";
    // Five living players make one full round, and the fifth next() moves on to the review.
    for (int i = 0; i < 5; ++i) {
        act(g.current_player(), fake_shot);
        next();
    }
    EXPECT_EQ(g.nm_night, phase::night_review);
    EXPECT_EQ(g.all_act_night_ctrl.have_gun_war, "a");
}

TEST_F(night_round, the_code_gate_covers_every_turn_and_the_turn_is_built_behind_it) {
    // Switched on before the phase is entered, since the gate is expected in front of the very
    // first turn.
    g.toggle_plpass.on = true;
    enter(phase::night_actions, {1});
    EXPECT_TRUE(g.panel_pass.shown);
    EXPECT_EQ(g.txt_namepl_pass.text, "b رمز خود را وارد کند");
    // The show button belongs to the turn behind the gate, so a click on it must be refused until
    // the code is entered.
    EXPECT_FALSE(done(ui.click("btn_show_myact_night")));  // under the code panel
    for (int d : {1, 2, 3}) ASSERT_TRUE(done(ui.click("btn_pass_" + std::to_string(d))));
    ASSERT_TRUE(done(ui.click("btn_enter_pass")));
    EXPECT_FALSE(g.panel_pass.shown);
    act("a", fake_shot);
    next();
    EXPECT_TRUE(g.panel_pass.shown);
    EXPECT_EQ(g.txt_namepl_pass.text, "c رمز خود را وارد کند");
}

// A player who leaves his turn for the home screen and whoever opens the game
// again meet the code gate: the turn shows only to its owner's code, then goes
// on where it was.
TEST_F(night_round, back_from_home_into_a_turn_the_code_is_asked_again) {
    g.toggle_plpass.on = true;
    night_from("b");
    for (int d : {1, 2, 3}) ASSERT_TRUE(done(ui.click("btn_pass_" + std::to_string(d))));
    ASSERT_TRUE(done(ui.click("btn_enter_pass")));
    show_list();
    tap_target("a");
    ASSERT_TRUE(g.panel_pl_act_night.shown);
    // Leaves with the action panel open on a, the state that must survive behind the gate.
    ASSERT_TRUE(done(ui.click("btn_home_game")));
    ASSERT_TRUE(done(ui.click("btn_open_game")));
    EXPECT_TRUE(g.panel_pass.shown);
    EXPECT_EQ(g.txt_namepl_pass.text, "b رمز خود را وارد کند");
    EXPECT_FALSE(done(ui.tap_text("content_pl_act_night", fake_shot)));  // under the code panel
    for (int d : {1, 2, 3}) ASSERT_TRUE(done(ui.click("btn_pass_" + std::to_string(d))));
    ASSERT_TRUE(done(ui.click("btn_enter_pass")));
    // No list or target is opened again: the press works only if the panel was kept from before
    // the trip home.
    press(fake_shot);
    next();
    EXPECT_EQ(g.txt_namepl_pass.text, "c رمز خود را وارد کند");
}

// The phone handed on: whatever the first player did and saw, the second
// player's screen holds nothing of it.
TEST_F(night_round, the_next_player_sees_nothing_of_the_turn_before) {
    // Replaces the five-player deal of the set-up: a is the joker, b the kargah, c the godfather,
    // d a citizen. It is armed again after the deal, as in the set-up.
    deal({"a", "b", "c", "d"}, {seat({joker}), seat({kargah}), seat({godfather}), seat({citizen1})});
    arm();
    // Makes d the previous choice, so the joker's attempt on him below is refused.
    g.all_act_night_ctrl.last_jokered = "d";
    g.all_act_night_ctrl.number_godfather_research = 0;
    g.toggle_plpass.on = true;
    const auto open_gate = [&] {
        for (int d : {1, 2, 3}) ASSERT_TRUE(done(ui.click("btn_pass_" + std::to_string(d))));
        ASSERT_TRUE(done(ui.click("btn_enter_pass")));
    };
    // Runs while the gate is up, so it proves the old turn is gone before the next player types
    // his code, not merely covered.
    const auto expect_clean_screen_for = [&](const std::string& pl) {
        EXPECT_TRUE(g.panel_pass.shown);
        EXPECT_EQ(g.txt_namepl_pass.text, pl + " رمز خود را وارد کند");
        EXPECT_TRUE(g.alerts.rows.empty());
        EXPECT_FALSE(g.panel_pl_act_night.shown);
        EXPECT_TRUE(g.content_pl_act_night.rows.empty());
        EXPECT_EQ(g.txt_hint_select_pl_for_act.text, "");
        EXPECT_FALSE(g.base_scroll_act_night.shown);
        EXPECT_TRUE(g.content_act_night.rows.empty());
        EXPECT_FALSE(g.btn_next_act_night.shown);
        EXPECT_TRUE(g.btn_show_myact_night.shown);
        EXPECT_EQ(g.txt_name_pl_act_night.text.find("("), std::string::npos);
    };

    night_from("a");
    open_gate();
    act("c", "جوکری");  // the joker jokers the godfather
    act("d", "جوکری");  // refused: the panel stays open with his buttons, the alert is up
    // Confirms that there really is an open panel and an alert to clear; without them the check
    // after next() would prove nothing.
    ASSERT_TRUE(g.panel_pl_act_night.shown);
    ASSERT_FALSE(g.alerts.rows.empty());
    next();
    expect_clean_screen_for("b");

    open_gate();
    act("c", "استعلام");
    next();
    expect_clean_screen_for("c");
    // The turns of c and d finish the round, so the review can open with a again.
    for (int turn = 0; turn < 2; ++turn) {
        open_gate();
        act(g.current_player(), fake_shot);
        next();
    }
    ASSERT_EQ(g.nm_night, phase::night_review);
    expect_clean_screen_for("a");
    open_gate();
    act("a", fake_shot);
    next();

    open_gate();
    show_list();
    tap_target("c");  // the detective's answer: the jokered godfather reads as not mafia
    // The text is compared exactly, including the doubled space and the one at the end.
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"c مافیا  نیست "}));
    next();
    expect_clean_screen_for("c");
}

// Markers: by the actor's side and first role, the choices he may see on each row.
struct marker_case {
    const char* actor;
    std::map<std::string, std::string> marks;  // S shoot, s suggested shot, J joker, j suggested joker, N/n guess, M negotiation
};

// Letters come in a fixed order, so a row with two markers reads the same each time, such as S
// before n. A guess also carries its role label, which makes a missing label visible.
std::string marks_of(const btn_select_pl_night& r) {
    std::string m;
    if (r.shoot) m += "S";
    if (r.suggestshoot) m += "s";
    if (r.joker) m += "J";
    if (r.sugestjoker) m += "j";
    if (r.nato) m += "N:" + r.txt_name_rol_nato.text;
    if (r.nato_suggest) m += "n:" + r.txt_name_rol_nato_suggest.text;
    if (r.mozakere) m += "M";
    return m;
}

// Some rows hold choices of two sides: e is both the suggested guess and the hostage, d both the
// negotiation and a shot. A marker shown to the wrong side therefore adds a letter.
struct markers : night_round_fixture {
    const std::vector<std::string> ten{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    void SetUp() override {
        night_round_fixture::SetUp();
        deal(ten, {seat({godfather}), seat({joker}), seat({gerogangir}), seat({kargah}), seat({doctor}),
                   seat({takavar}), seat({taktirandaz}), seat({negahban}), seat({gunner}), seat({citizen1})});
        auto& n = g.all_act_night_ctrl;
        n.shot_mafia = "j";
        n.suggest_shot = "i";
        n.joker_mafia = "h";
        n.suggest_joker = "g";
        n.nato_mafia = "f";
        n.rol_for_nato_mafia = "تکاور";
        n.suggest_nato = "e";
        n.suggested_rol_nato = "دکتر";
        n.mozakere_mafia = "d";
        n.save_by_dr_lector_mafia = "c";
        n.arest_mafia = "e";
        n.research_by_kargah = "a";
        n.save_by_doctor = "b";
        n.shot_by_takavar = "c";
        n.shot_by_taktirandaz = "d";
        n.protected_by_negahban = "a";
        n.have_gun_war = "f";
        n.have_gun_fake = "g";
    }
};

TEST_F(markers, each_player_sees_the_choices_of_his_side_and_his_first_role) {
    // The S on c comes from the mafia's save, not a shot: it uses the same marker. The hostage on
    // e is absent, so e carries only the suggested guess.
    const std::map<std::string, std::string> mafia_view{{"j", "S"}, {"i", "s"}, {"h", "J"}, {"g", "j"},
                                                        {"f", "N:تکاور"}, {"e", "n:دکتر"}, {"d", "M"}, {"c", "S"}};
    // For the city, S marks the row of the player's own action, whether inquiry, save, protection
    // or shot. The gunner gets S for the war gun on f and s for the fake one on g.
    const marker_case cases[] = {
        {"a", mafia_view},
        {"b", mafia_view},
        {"c", {{"e", "S"}}},  // the hostage-taker while other mafia live: his hostage only
        {"d", {{"a", "S"}}},
        {"e", {{"b", "S"}}},
        {"f", {{"c", "S"}}},
        {"g", {{"d", "S"}}},
        {"h", {{"a", "S"}}},
        {"i", {{"f", "S"}, {"g", "s"}}},
        {"j", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actor);
        g.nm_night = phase::night_actions;
        g.players_talk = ten;
        g.index_pl_talk = turn_of(c.actor);
        // One queued draw for each of the ten rows, renewed for each actor.
        queue_random({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        g.show_my_act(0);
        ASSERT_EQ(rows().size(), 10u);
        for (const auto& name : ten) {
            const auto it = c.marks.find(name);
            // A row the case does not list must carry no marker at all.
            EXPECT_EQ(marks_of(*row(name)), it == c.marks.end() ? "" : it->second) << name;
        }
    }
}

TEST_F(markers, the_last_mafia_hostage_taker_sees_the_mafias_choices_and_his_hostage) {
    put_out("a");
    put_out("b");
    g.nm_night = phase::night_actions;
    // The living roster without a and b, which leaves c as the only mafia and needs eight draws
    // for eight rows.
    g.players_talk = {"c", "d", "e", "f", "g", "h", "i", "j"};
    g.index_pl_talk = 0;
    queue_random({0, 0, 0, 0, 0, 0, 0, 0});
    g.show_my_act(0);
    // Both views meet on e: S for his hostage and n for the mafia's suggested guess.
    EXPECT_EQ(marks_of(*row("e")), "Sn:دکتر");
    EXPECT_EQ(marks_of(*row("j")), "S");
    EXPECT_EQ(marks_of(*row("c")), "S");
    EXPECT_EQ(marks_of(*row("d")), "M");
}

TEST_F(markers, a_suggested_role_not_in_the_catalogue_is_marked_without_its_name) {
    g.all_act_night_ctrl.suggested_rol_nato = "نقش ناشناخته";
    g.nm_night = phase::night_actions;
    g.players_talk = ten;
    g.index_pl_talk = 0;
    queue_random({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    g.show_my_act(0);
    // The flag and the label are separate: the row stays marked while the label is empty.
    EXPECT_TRUE(row("e")->nato_suggest);
    EXPECT_EQ(row("e")->txt_name_rol_nato_suggest.text, "");
}

TEST_F(markers, only_the_first_role_of_a_merged_seat_decides_what_its_player_sees) {
    // The merged seat goes to b with citizen1 first and kargah second. A first-role kargah would
    // see S on a for this inquiry, as d does above; here the row must stay bare.
    deal({"a", "b", "c"}, {seat({godfather}), seat({citizen1, kargah}), seat({doctor})});
    g.all_act_night_ctrl.research_by_kargah = "a";
    g.nm_night = phase::night_actions;
    g.players_talk = {"a", "b", "c"};
    g.index_pl_talk = 1;
    queue_random({0, 0, 0});
    g.show_my_act(0);
    EXPECT_EQ(marks_of(*row("a")), "");
}

}  // namespace
}  // namespace ravi::test
