/*
 * Checks which buttons the night action panel offers and what its role-guess panels record. The
 * table test deals a game per case, bends its state, walks to the actor's turn in the first round
 * or the review, opens the panel on another living player and compares the captions with an exact
 * ordered list. The smaller fixtures further down call the life counts, the detective's answer and
 * the two guess panels directly. The tests work on the fixture's one game object `g`, so
 * ammunition and deaths are set after the deal and before the panel opens.
 */
#include <functional>

#include "night/night_round_fixture.h"

namespace ravi::test {
namespace {

using captions_t = std::vector<std::string>;

// One situation of the menu: the table of seats, whose turn it is, the round,
// anything else about the game, and the exact buttons in their order.
struct menu_case {
    const char* what;
    std::vector<base_rol> seats;  // player i sits in seat i
    int actor;                    // seat of the acting player
    phase::id round;
    // Runs after deal() and arm() and before night_from(), so it can take away ammunition that
    // arm() gave, and a seat it puts out is already missing when the first player is drawn among
    // the living.
    std::function<void(night_round_fixture&)> situation;
    captions_t buttons;  // the fake shot, always last, is left out
};

base_rol S(std::initializer_list<int> roles) { return game_fixture::seat(roles); }

// Every mafia role and every city role with an action, each in its own seat:
// seven mafia and eight citizens, so no negotiation.
std::vector<base_rol> full_table() {
    return {S({godfather}), S({goodman}), S({nato}), S({joker}), S({gerogangir}), S({dr_lektor}), S({simplemafia1}),
            S({doctor}), S({kargah}), S({negahban}), S({taktirandaz}), S({takavar}), S({gunner}), S({zerehpoosh}),
            S({citizen1})};
}
// The values index both full_table() and all_rols_game, and give the number in a player's name.
// SNIPER is 10, so out(SNIPER) touches all_rols_game[10] and cuffed(SNIPER) writes "p10". A seat
// added to one list has to be added at the same place in the other.
enum seat_of_full { GF, GOODMAN, NATO, JOKER, HOSTAGE_TAKER, LEKTOR, SIMPLE, DOCTOR, DETECTIVE, GUARD, SNIPER,
                    COMMANDO, GUNMAN, ARMOURED, CITIZEN };

// Three mafia seats (the godfather, the negotiator, a simple mafia member) and `citizens` city seats.
std::vector<base_rol> negotiation_table(int citizens) {
    std::vector<base_rol> t{S({godfather}), S({goodman}), S({simplemafia1})};
    // Holds five roles and the loop has no check of its own, so `citizens` must be from 0 to 5.
    // With 4 the table ends at citizen2, one citizen short of what a negotiation needs.
    const int city[] = {doctor, kargah, citizen1, citizen2, citizen3};
    for (int i = 0; i < citizens; ++i) t.push_back(S({city[i]}));
    return t;
}

// Returns a closure because no game is dealt yet when the table of cases is built. It writes -1
// into the seat's first role only; in a merged seat the other roles keep their health, yet the
// last case expects a godfather in second place to count as dead.
auto out(int seat) {
    return [seat](night_round_fixture& f) { f.g.all_rols_game[static_cast<size_t>(seat)].all_rols[0].NmHealth = -1; };
}
// Runs the situations in the order given. The list is captured by value because the vector passed
// in is a temporary, gone before the returned closure runs.
auto all(std::vector<std::function<void(night_round_fixture&)>> fs) {
    return [fs](night_round_fixture& f) { for (const auto& x : fs) x(f); };
}
// "p14" is the plain citizen of full_table(). The merged case with five seats has no such player
// and still expects the joker's suggestion, so for the menu it matters that a name is recorded,
// not whose.
const auto joker_acted = [](night_round_fixture& f) { f.g.all_act_night_ctrl.joker_mafia = "p14"; };
const auto cuffed = [](int seat) {
    return [seat](night_round_fixture& f) { f.g.all_act_night_ctrl.player_dastband = "p" + std::to_string(seat); };
};
const auto later_night = [](night_round_fixture& f) { f.g.all_act_night_ctrl.is_first_night = false; };
const auto nothing = [](night_round_fixture&) {};

const captions_t suggestions{"پیشنهاد شلیک", "پیشنهاد ناتویی"};

struct action_menu : night_round_fixture {
    // Returns the captions without the closing fake shot. Since it returns a value, the fatal
    // ASSERT macros cannot be used here; a failed step comes back as a list with one bracketed
    // text, which no case expects, and shows up in the caller's comparison.
    captions_t buttons_for(const menu_case& c) {
        std::vector<std::string> roster;
        for (size_t i = 0; i < c.seats.size(); ++i) roster.push_back("p" + std::to_string(i));
        deal(roster, c.seats);
        arm();
        c.situation(*this);
        night_from("p" + std::to_string(c.actor));
        // The review is reached by playing: a full first round of fake acts brings the turn back
        // to the player it began with. The number of turns is copied from mx_pl_talk before the
        // loop, so a change to it on the way does not alter the count.
        if (c.round == phase::night_review) {
            for (int32_t i = g.mx_pl_talk; i > 0; --i) {
                g.fake_act();
                g.next_pl_act_night();
            }
            if (g.nm_night != phase::night_review) return {"(not in the review)"};
        }
        // Any living player other than the actor: the buttons do not depend on him.
        std::string target = "p" + std::to_string(c.actor);
        // For the hostage-taker as the last mafia, seats 0 to 3 are out, 4 is himself, 5 and 6 are
        // out, and the search gives "p7".
        for (const auto& s : g.all_rols_game)
            if (s.alive() && s.name_player != target) {
                // The search has to stop here: the condition compares with `target`, which no
                // longer holds the actor's name, so a later pass could pick the actor.
                target = s.name_player;
                break;
            }
        g.show_panel_night_act_pl(target);
        auto got = captions();
        if (got.empty() || got.back() != fake_shot) return {"(no fake shot last)"};
        got.pop_back();
        return got;
    }
};

TEST_F(action_menu, every_role_in_every_round_and_situation_gets_exactly_its_buttons) {
    // The review takes away the joker's, detective's, guard's and gunman's own buttons and leaves
    // those of both doctors, the sniper and the commando. The hostage-taker loses his there while
    // the godfather lives and has it once the godfather is dead.
    const auto A = phase::night_actions;
    const auto R = phase::night_review;
    // Handcuffs remove the action of the role itself, such as the NATO guess, the negotiation or a
    // save, but leave the mafia's shot and the suggestions. The negotiation appears in
    // negotiation_table(5) once a mafia seat other than the negotiator's is out, two against five;
    // with three mafia alive or four citizens it does not.
    const menu_case cases[] = {
        // The godfather's own buttons do not depend on whether he lives.
        {"godfather", full_table(), GF, A, nothing, {"شلیک", "ناتویی"}},
        {"godfather, the joker has acted", full_table(), GF, A, joker_acted, {"شلیک", "ناتویی", "پیشنهاد جوکری"}},
        {"godfather, in the review", full_table(), GF, R, nothing, {"شلیک", "ناتویی"}},
        {"godfather handcuffed, the joker has acted", full_table(), GF, A, all({cuffed(GF), joker_acted}),
         {"شلیک", "پیشنهاد جوکری"}},
        {"godfather, NATO out", full_table(), GF, A, out(NATO), {"شلیک"}},
        {"godfather, may negotiate", negotiation_table(5), 0, A, out(2), {"شلیک", "مذاکره"}},
        {"godfather, may negotiate, in the review", negotiation_table(5), 0, R, out(2), {"شلیک", "مذاکره"}},
        {"godfather, four citizens: no negotiation", negotiation_table(4), 0, A, out(2), {"شلیک"}},
        {"godfather, all mafia alive: no negotiation", negotiation_table(5), 0, A, nothing, {"شلیک"}},
        {"godfather, negotiator out", negotiation_table(5), 0, A, out(1), {"شلیک"}},
        {"godfather handcuffed, may negotiate", negotiation_table(5), 0, A, all({out(2), cuffed(0)}), {"شلیک"}},

        {"negotiator, godfather alive", full_table(), GOODMAN, A, nothing, suggestions},
        {"negotiator, godfather alive, joker acted", full_table(), GOODMAN, A, joker_acted,
         {"پیشنهاد شلیک", "پیشنهاد جوکری", "پیشنهاد ناتویی"}},
        {"negotiator, godfather dead", full_table(), GOODMAN, A, out(GF), {"شلیک", "پیشنهاد شلیک", "پیشنهاد ناتویی"}},
        {"negotiator, godfather dead, may negotiate", negotiation_table(5), 1, A, out(0),
         {"مذاکره", "شلیک", "پیشنهاد شلیک"}},
        {"negotiator, godfather dead, may negotiate, handcuffed", negotiation_table(5), 1, A, all({out(0), cuffed(1)}),
         {"شلیک", "پیشنهاد شلیک"}},

        {"NATO, godfather alive", full_table(), NATO, A, nothing, suggestions},
        {"NATO, godfather alive, joker acted", full_table(), NATO, R, joker_acted,
         {"پیشنهاد شلیک", "پیشنهاد جوکری", "پیشنهاد ناتویی"}},
        {"NATO, godfather dead", full_table(), NATO, A, out(GF), {"شلیک", "ناتویی"}},
        {"NATO, godfather dead, joker acted", full_table(), NATO, R, all({out(GF), joker_acted}),
         {"شلیک", "ناتویی", "پیشنهاد جوکری"}},
        {"NATO, godfather dead, handcuffed", full_table(), NATO, A, all({out(GF), cuffed(NATO)}), {"شلیک"}},

        {"joker, godfather alive", full_table(), JOKER, A, nothing, {"جوکری", "پیشنهاد شلیک", "پیشنهاد ناتویی"}},
        {"joker, godfather alive, after jokering", full_table(), JOKER, A, joker_acted,
         {"جوکری", "پیشنهاد شلیک", "پیشنهاد ناتویی"}},
        {"joker, godfather alive, in the review", full_table(), JOKER, R, joker_acted, suggestions},
        {"joker, godfather alive, handcuffed", full_table(), JOKER, A, cuffed(JOKER), suggestions},
        {"joker, godfather dead", full_table(), JOKER, A, out(GF), {"جوکری", "شلیک", "پیشنهاد شلیک", "پیشنهاد ناتویی"}},
        {"joker, godfather dead, in the review", full_table(), JOKER, R, out(GF),
         {"شلیک", "پیشنهاد شلیک", "پیشنهاد ناتویی"}},
        {"joker, godfather and NATO dead", full_table(), JOKER, A, all({out(GF), out(NATO)}),
         {"جوکری", "شلیک", "پیشنهاد شلیک"}},

        {"simple mafia, godfather alive", full_table(), SIMPLE, A, nothing, suggestions},
        {"simple mafia, godfather alive, joker acted", full_table(), SIMPLE, A, joker_acted,
         {"پیشنهاد شلیک", "پیشنهاد جوکری", "پیشنهاد ناتویی"}},
        {"simple mafia, godfather dead", full_table(), SIMPLE, R, out(GF), {"شلیک", "پیشنهاد شلیک", "پیشنهاد ناتویی"}},
        {"simple mafia, godfather dead, handcuffed", full_table(), SIMPLE, A, all({out(GF), cuffed(SIMPLE)}),
         {"شلیک", "پیشنهاد شلیک", "پیشنهاد ناتویی"}},

        {"mafia doctor, godfather alive", full_table(), LEKTOR, A, nothing,
         {"نجات مافیا", "پیشنهاد شلیک", "پیشنهاد ناتویی"}},
        {"mafia doctor, godfather alive, in the review", full_table(), LEKTOR, R, joker_acted,
         {"نجات مافیا", "پیشنهاد شلیک", "پیشنهاد جوکری", "پیشنهاد ناتویی"}},
        {"mafia doctor, godfather dead", full_table(), LEKTOR, A, out(GF),
         {"نجات مافیا", "شلیک", "پیشنهاد شلیک", "پیشنهاد ناتویی"}},
        {"mafia doctor, godfather dead, handcuffed: his shot stays", full_table(), LEKTOR, A,
         all({out(GF), cuffed(LEKTOR)}), {"شلیک", "پیشنهاد شلیک", "پیشنهاد ناتویی"}},

        {"hostage-taker, godfather alive", full_table(), HOSTAGE_TAKER, A, joker_acted, {"گروگانگیری"}},
        {"hostage-taker, godfather alive, in the review", full_table(), HOSTAGE_TAKER, R, nothing, {}},
        {"hostage-taker, godfather dead, in the review", full_table(), HOSTAGE_TAKER, R, out(GF), {"گروگانگیری"}},
        {"hostage-taker, godfather dead, handcuffed", full_table(), HOSTAGE_TAKER, A,
         all({out(GF), cuffed(HOSTAGE_TAKER)}), {}},
        {"hostage-taker, the last mafia", full_table(), HOSTAGE_TAKER, A,
         all({out(GF), out(GOODMAN), out(NATO), out(JOKER), out(LEKTOR), out(SIMPLE)}), {"گروگانگیری", "شلیک"}},
        {"hostage-taker, the last mafia, in the review", full_table(), HOSTAGE_TAKER, R,
         all({out(GF), out(GOODMAN), out(NATO), out(JOKER), out(LEKTOR), out(SIMPLE)}), {"گروگانگیری", "شلیک"}},

        {"detective", full_table(), DETECTIVE, A, nothing, {"استعلام"}},
        {"detective, handcuffed", full_table(), DETECTIVE, A, cuffed(DETECTIVE), {}},
        {"detective, in the review", full_table(), DETECTIVE, R, nothing, {}},
        {"doctor", full_table(), DOCTOR, A, nothing, {"نجات"}},
        {"doctor, in the review", full_table(), DOCTOR, R, nothing, {"نجات"}},
        {"doctor, handcuffed", full_table(), DOCTOR, A, cuffed(DOCTOR), {}},
        {"guard", full_table(), GUARD, A, nothing, {"نگهبانی"}},
        {"guard, in the review", full_table(), GUARD, R, nothing, {}},
        {"sniper, first night", full_table(), SNIPER, A, nothing, {}},
        {"sniper, first night allowed", full_table(), SNIPER, A,
         [](night_round_fixture& f) { f.g.taktirandaz_first_night_shoot = true; }, {"شلیک"}},
        {"sniper, a later night", full_table(), SNIPER, R, later_night, {"شلیک"}},
        {"sniper, a later night, no shot left", full_table(), SNIPER, A,
         all({later_night, [](night_round_fixture& f) { f.g.all_act_night_ctrl.nm_taktirandaz_shot = 0; }}), {}},
        {"sniper, handcuffed", full_table(), SNIPER, A, all({later_night, cuffed(SNIPER)}), {}},
        {"commando", full_table(), COMMANDO, R, nothing, {"شلیک"}},
        {"commando, no shot left", full_table(), COMMANDO, A,
         [](night_round_fixture& f) { f.g.all_act_night_ctrl.nm_takavar_shot = 0; }, {}},
        {"gunman", full_table(), GUNMAN, A, nothing, {"تفنگ جنگی", "تفنگ مشقی"}},
        {"gunman, the war gun spent", full_table(), GUNMAN, A,
         [](night_round_fixture& f) { f.g.all_act_night_ctrl.nm_gun_war = 0; }, {"تفنگ مشقی"}},
        {"gunman, in the review", full_table(), GUNMAN, R, nothing, {}},
        {"gunman, handcuffed", full_table(), GUNMAN, A, cuffed(GUNMAN), {}},
        {"armoured citizen", full_table(), ARMOURED, A, nothing, {}},
        {"citizen", full_table(), CITIZEN, R, nothing, {}},

        // Merged seats: each role's buttons, the new test seeing the earlier ones.
        {"negotiator and simple mafia, godfather dead: two shots without identity",
         {S({godfather}), S({goodman, simplemafia1}), S({nato}), S({doctor}), S({kargah}), S({citizen1}),
          S({citizen2})},
         1, A, out(0), {"شلیک", "پیشنهاد شلیک", "پیشنهاد ناتویی", "شلیک"}},
        {"godfather then NATO, no negotiator, joker acted",
         {S({godfather, nato}), S({joker}), S({doctor}), S({kargah}), S({citizen1})}, 0, A, joker_acted,
         {"شلیک", "ناتویی", "پیشنهاد جوکری", "پیشنهاد شلیک", "پیشنهاد ناتویی"}},
        {"a godfather merged second dies with his seat: the mafia shoot",
         {S({nato, godfather}), S({simplemafia1}), S({doctor}), S({kargah}), S({citizen1})}, 1, A, out(0),
         {"شلیک", "پیشنهاد شلیک"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The vectors must match in order and in repeats. In the merged negotiator and simple
        // mafia seat the first role gives the shot and both suggestions, and the second adds its
        // own shot but not the suggestions again: four buttons, two with the same caption.
        EXPECT_EQ(buttons_for(c), c.buttons);
    }
}

// A button's identity, str_btn, is what chk_btn_avaible looks for, not the text the player reads.
// A joker with the godfather dead and no NATO dealt gets three buttons with an identity and then
// the fake shot, whose identity is empty.
TEST_F(action_menu, the_identity_is_the_caption_for_the_buttons_that_carry_one) {
    deal({"a", "b", "c"}, {S({joker}), S({godfather}), S({doctor})});
    arm();
    g.seat_of("b")->all_rols[0].NmHealth = -1;
    night_from("a");
    g.show_panel_night_act_pl("c");
    std::vector<std::pair<std::string, std::string>> ids;
    for (const auto& b : g.content_pl_act_night.rows) ids.emplace_back(b.txt_btn.text, b.str_btn);
    EXPECT_EQ(ids, (std::vector<std::pair<std::string, std::string>>{
                       {"جوکری", "جوکری"}, {"شلیک", "شلیک"}, {"پیشنهاد شلیک", "پیشنهاد شلیک"}, {fake_shot, ""}}));
    EXPECT_TRUE(g.chk_btn_avaible("شلیک"));
    // The fake shot is on the panel but is not found by its caption, nor, in the next line, by its
    // empty identity.
    EXPECT_FALSE(g.chk_btn_avaible(fake_shot));
    EXPECT_FALSE(g.chk_btn_avaible(""));
    EXPECT_EQ(g.txt_name_pl_act_night.text,
              "( a ) ابتدا یکی از بازیکنان را انتخاب کنید و سپس اقدام مربوطه را انجام دهید");
}

struct life_tests : night_round_fixture {};

TEST_F(life_tests, count_by_first_roles_and_by_the_roles_own_health) {
    deal({"a", "b", "c", "d", "e", "f", "g", "h"},
         {S({godfather}), S({nato}), S({gerogangir}), S({doctor}), S({kargah}), S({citizen1}), S({citizen2}),
          S({citizen3})});
    EXPECT_TRUE(g.chk_god_father_live());
    EXPECT_TRUE(g.chk_nato_live());
    EXPECT_FALSE(g.chk_goodman_live());
    EXPECT_FALSE(g.chk_can_mozakere());  // every mafia seat lives
    EXPECT_FALSE(g.chk_only_gerogangir_alive());
    put_out("b");
    EXPECT_FALSE(g.chk_nato_live());
    // No negotiator is dealt here and the answer is still true, so this check looks at the numbers
    // of both sides. That the negotiator himself must live is a separate condition, seen in the
    // menu cases.
    EXPECT_TRUE(g.chk_can_mozakere());  // 2 of 3 mafia alive, 5 citizens
    put_out("h");
    EXPECT_FALSE(g.chk_can_mozakere());
    put_out("a");
    EXPECT_FALSE(g.chk_god_father_live());
    EXPECT_TRUE(g.chk_only_gerogangir_alive());
    // With no mafia left the answer is false: the hostage-taker has to be alive himself, not
    // merely be without living mates.
    put_out("c");
    EXPECT_FALSE(g.chk_only_gerogangir_alive());
}

// The detective's answer: his inquiry, the godfather's cover, the joker.
struct inquiry : night_round_fixture {
    void SetUp() override {
        night_round_fixture::SetUp();
        deal({"a", "b", "c", "d"}, {S({godfather}), S({simplemafia1}), S({kargah}), S({citizen1})});
    }
    // Writes the inputs of the inquiry straight into the night's record, so no round is played.
    // The flag is cleared before the call, since otherwise a cover used in one row would still
    // stand in the next.
    std::string answer(const std::string& asked, const std::string& jokered, int cover) {
        auto& n = g.all_act_night_ctrl;
        n.research_by_kargah = asked;
        n.joker_mafia = jokered;
        n.number_godfather_research = cover;
        n.use_joker_godfather = false;
        return g.chk_player_mafia_estelam();
    }
};

TEST_F(inquiry, answers_by_side_turned_round_by_the_joker_and_the_godfathers_cover) {
    struct row {
        const char* asked;
        const char* jokered;
        int cover;
        const char* answer;
        bool cover_used;
    };
    // Godfather "a" with cover 1 or 2 is denied and the cover is marked used; with 0 he is found.
    // The joker turns the answer round: "b", a mafia member, becomes no and citizen "d" becomes
    // yes. The cover does not help "b", and an empty inquiry is answered no even when somebody is
    // jokered.
    const row rows[] = {
        {"a", "", 1, " نیست ", true},  {"a", "", 2, " نیست ", true}, {"a", "", 0, " هست ", false},
        {"a", "a", 0, " نیست ", false}, {"b", "", 1, " هست ", false}, {"b", "b", 1, " نیست ", false},
        {"d", "", 1, " نیست ", false},  {"d", "d", 0, " هست ", false}, {"", "", 0, " نیست ", false},
        {"", "d", 0, " نیست ", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.asked) + "/" + r.jokered + "/" + std::to_string(r.cover));
        EXPECT_EQ(answer(r.asked, r.jokered, r.cover), r.answer);
        EXPECT_EQ(g.all_act_night_ctrl.use_joker_godfather, r.cover_used);
    }
}

TEST_F(inquiry, the_detective_hears_his_answer_in_the_review_each_time_he_taps_a_row) {
    arm();
    g.all_act_night_ctrl.number_godfather_research = 0;
    night_from("c");
    act("b", "استعلام");
    EXPECT_EQ(g.all_act_night_ctrl.research_by_kargah, "b");
    // Four players, four turns: the turn is back at "c", now in the review. His inquiry stands
    // although the first of these passes is a fake act in his own turn.
    for (int i = 0; i < 4; ++i) {
        g.fake_act();
        g.next_pl_act_night();
    }
    ASSERT_EQ(g.nm_night, phase::night_review);
    show_list();
    // The tapped player does not matter: the answer is about "b", recorded in the first round, and
    // it comes with the tap, not with the list.
    tap_target("d");
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"b مافیا  هست "}));
    EXPECT_FALSE(g.btn_show_myact_night.shown);
    EXPECT_TRUE(g.btn_next_act_night.shown);
    EXPECT_EQ(captions(), (std::vector<std::string>{fake_shot}));
    tap_target("a");
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{"b مافیا  هست ", "b مافیا  هست "}));
}

// The role-guess panels.
struct guess_panels : night_round_fixture {
    void SetUp() override {
        night_round_fixture::SetUp();
        deal({"a", "b", "c", "d", "e", "f", "g", "h"},
             {S({godfather}), S({nato}), S({kargah}), S({negahban}), S({zerehpoosh}), S({citizen1}), S({doctor}),
              S({takavar})});
        put_out("c");  // a dead detective is still offered
        night_from("b");
        g.seat_of("d")->all_rols[0].NmHealth = 0;  // the guard without his shield is not offered
    }
};

// Tiles follow the order of the seats: "c", "e", "g" and "h" give the four roles. The plain
// citizen "f" gets no tile, and neither do the two mafia seats.
TEST_F(guess_panels, the_guess_offers_city_roles_as_tiles_with_pictures_and_a_way_back) {
    g.all_act_night_ctrl.selected_pl = "e";
    g.show_panel_nato_act_pl();
    EXPECT_TRUE(g.panel_pl_act_night.shown);
    EXPECT_EQ(g.txt_hint_select_pl_for_act.text, "اقدام برای e");
    EXPECT_EQ(captions(), (std::vector<std::string>{"کارگاه", "ذره پوش", "دکتر", "تکاور", "بازگشت"}));
    const auto& tile = g.content_pl_act_night.rows[0];
    EXPECT_EQ(tile.pic.pic, "role_kargah");
    EXPECT_TRUE(tile.pic.shown);
    EXPECT_TRUE(tile.base_titr.shown);
    // Unlike an ordinary button, a tile leaves both its identity and txt_btn empty, so code that
    // reads txt_btn finds no role there; caption() still returns it.
    EXPECT_EQ(tile.str_btn, "");
    EXPECT_EQ(tile.txt_btn.text, "");
    press("ذره پوش");
    EXPECT_EQ(g.all_act_night_ctrl.nato_mafia, "e");
    EXPECT_EQ(g.all_act_night_ctrl.rol_for_nato_mafia, "ذره پوش");
    EXPECT_FALSE(g.panel_pl_act_night.shown);
    EXPECT_TRUE(g.btn_next_act_night.shown);
}

TEST_F(guess_panels, the_way_back_records_nothing) {
    g.all_act_night_ctrl.selected_pl = "e";
    g.show_panel_nato_act_pl();
    press("بازگشت");
    EXPECT_EQ(g.all_act_night_ctrl.nato_mafia, "");
    EXPECT_FALSE(g.panel_pl_act_night.shown);
    EXPECT_TRUE(g.btn_next_act_night.shown);
}

TEST_F(guess_panels, the_suggestion_offers_the_same_tiles_without_pictures_and_no_way_back) {
    g.all_act_night_ctrl.selected_pl = "f";
    g.show_panel_suggestnato_act_pl();
    EXPECT_EQ(captions(), (std::vector<std::string>{"کارگاه", "ذره پوش", "دکتر", "تکاور"}));
    EXPECT_FALSE(g.content_pl_act_night.rows[0].pic.shown);
    EXPECT_EQ(g.content_pl_act_night.rows[0].pic.pic, "role_kargah");
    press("کارگاه");
    EXPECT_EQ(g.all_act_night_ctrl.suggest_nato, "f");
    EXPECT_EQ(g.all_act_night_ctrl.suggested_rol_nato, "کارگاه");
    // The suggestion has its own pair of fields; a write to the guess's field here would turn
    // advice into the action itself.
    EXPECT_EQ(g.all_act_night_ctrl.nato_mafia, "");
}

}  // namespace
}  // namespace ravi::test
