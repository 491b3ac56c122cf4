// The invariants hold in a fresh and a running game, and each catches its fault.
#include <functional>

#include "core/invariants.h"
#include "fixture.h"

namespace ravi::test {
namespace {

using namespace cat;

// Runs broken_invariants over a controller that has just come up, one with a five-player game
// running and one whose game has ended, and expects an empty list each time. The fault table makes
// one small change per row to a running game and expects exactly that row's message back.
// start_five works on the fixture's g, while the table builds a new controller for every row, so
// no damage carries over to the next.
struct invariants : game_fixture {
    void start_five() {
        set_table({"a", "b", "c", "d", "e"},
                  {seat({godfather}), seat({doctor}), seat({kargah}), seat({citizen1}), seat({simplemafia1})});
        queue_random({0, 0, 0, 0, 0});
        g.start_new_game();
    }
};

TEST_F(invariants, hold_at_start_up_and_in_a_running_game) {
    EXPECT_TRUE(broken_invariants(g).empty());
    start_five();
    ASSERT_TRUE(g.chk_game_run());
    EXPECT_TRUE(broken_invariants(g).empty());
}

TEST_F(invariants, each_catches_its_fault) {
    struct row {
        const char* broken;
        std::function<void(game_ctrl&)> spoil;
    };
    // Each spoil has to break one rule and no other. That is why the roster-names row ends the
    // game first: renaming b to a in a running game would also leave seat 1 holding a player who
    // is no longer in the roster.
    const row rows[] = {
        {"more than one main panel shown", [](game_ctrl& x) { x.list_panel[main_panel::home].shown = x.list_panel[main_panel::game].shown = true; }},
        {"fill outside 0..1", [](game_ctrl& x) { x.fill_no_vote.fill = 1.5; }},
        {"phase outside 0..7", [](game_ctrl& x) { x.nm_night = phase::count; }},
        {"turn position outside the turn list", [](game_ctrl& x) { x.index_pl_talk = static_cast<int32_t>(x.players_talk.size()); }},
        {"more turns taken than the round has", [](game_ctrl& x) { x.nm_pl_talk = x.mx_pl_talk + 1; }},
        {"a seat of the running game without a role", [](game_ctrl& x) { x.all_rols_game[1].all_rols.clear(); }},
        {"a running game without one seat per player", [](game_ctrl& x) { x.all_rols_game.pop_back(); }},
        {"a seat holds a player not in the roster", [](game_ctrl& x) { x.all_rols_game[0].name_player = "z"; }},
        {"a player holds two seats", [](game_ctrl& x) { x.all_rols_game[0].name_player = "b"; }},
        {"roster and codes differ in length", [](game_ctrl& x) { x.players_pass.pop_back(); }},
        {"roster names not unique and non-empty", [](game_ctrl& x) { x.all_act_night_ctrl.game_end = true; x.players[1] = "a"; }},
        {"committed seat without a role", [](game_ctrl& x) { x.selected_rols_game[0].all_rols.clear(); }},
        {"seat not named after its first role", [](game_ctrl& x) { x.selected_rols_game[0].name_baserol = "x"; }},
        {"seat mixes sides", [](game_ctrl& x) { x.selected_rols_game[0].all_rols.push_back(catalogue_roles()[takavar]); }},
        {"a role sits in two seats", [](game_ctrl& x) { x.selected_rols_game[4].all_rols.push_back(catalogue_roles()[godfather]); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.broken);
        // x is built on fresh.view, so fresh is declared first and is destroyed after x.
        headless::headless_platform fresh;
        game_ctrl x(fresh.view);
        x.start_up();
        x.players = {"a", "b", "c", "d", "e"};
        x.players_pass.assign(5, "123");
        x.selected_rols_game = {seat({godfather}), seat({doctor}), seat({kargah}), seat({citizen1}), seat({simplemafia1})};
        for (int i = 0; i < 5; ++i) fresh.random.queue.push_back(0);
        x.start_new_game();
        // Nothing may be broken before the spoil, or the message below could not be put down to
        // it.
        ASSERT_TRUE(broken_invariants(x).empty());
        r.spoil(x);
        // The whole list is compared, so a second message beside the expected one fails the row
        // too.
        EXPECT_EQ(broken_invariants(x), std::vector<std::string>{r.broken});
    }
}

TEST_F(invariants, a_finished_game_leaves_the_roster_free) {
    start_five();
    // Seat 0 still holds a, so the new name z would be reported if the game were still running.
    g.all_act_night_ctrl.game_end = true;
    g.players[0] = "z";  // the roster may change once the game is over
    EXPECT_TRUE(broken_invariants(g).empty());
}

}  // namespace
}  // namespace ravi::test
