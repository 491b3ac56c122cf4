// Seat rules, lookups, the turn list and the deep copy.
#include "fixture.h"

namespace ravi::test {
namespace {

using records = game_fixture;

// Catalogue positions used below.
using namespace cat;

// A default-built controller is tested by itself, so these values come from the type's own
// initialisers and not from any start-up step.
TEST_F(records, night_controller_starts_empty_except_the_first_night) {
    const night_controller n;
    EXPECT_TRUE(n.is_first_night);
    EXPECT_FALSE(n.game_started);
    EXPECT_EQ(n.remain_estelam, 0);
    EXPECT_TRUE(n.lastcard_game.empty());
    EXPECT_TRUE(n.shot_mafia.empty());
}

// Seat a holds two roles and loses only the second, so it still counts as living. Seat b loses its
// first and only role and is out. A name with no seat reads as alive, so a caller cannot use this
// answer to learn whether a player exists.
TEST_F(records, the_first_role_alone_decides_life) {
    g.all_rols_game = {seat({doctor, kargah}), seat({citizen1})};
    g.all_rols_game[0].name_player = "a";
    g.all_rols_game[1].name_player = "b";
    g.all_rols_game[0].all_rols[1].NmHealth = -1;
    EXPECT_TRUE(g.chk_rol_alive("a"));
    g.all_rols_game[1].all_rols[0].NmHealth = -1;
    EXPECT_FALSE(g.chk_rol_alive("b"));
    EXPECT_TRUE(g.chk_rol_alive("nobody"));
    EXPECT_EQ(g.alive_count(), 1);
}

// The third seat keeps its empty player name. An empty search text would match it if the lookups
// compared blindly, so each one must answer an empty text with nothing.
TEST_F(records, lookups_compare_seat_names_and_never_match_an_empty_name) {
    g.all_rols_game = {seat({doctor, gunner}), seat({godfather}), seat({citizen1})};
    g.all_rols_game[0].name_player = "a";
    g.all_rols_game[1].name_player = "b";
    EXPECT_EQ(g.find_name_by_rol("پدرخوانده"), "b");
    EXPECT_EQ(g.find_name_by_rol("تفنگدار"), "");  // second role of a seat is not found
    EXPECT_TRUE(g.chk_gunner_in_rol());               // the presence test looks at every role
    EXPECT_EQ(g.find_rol_by_name("a"), "دکتر");
    EXPECT_EQ(g.find_rol_by_name(""), "");             // the undealt seat has an empty player
    EXPECT_EQ(g.seat_of(""), nullptr);
    EXPECT_EQ(g.find_name_by_rol(""), "");
}

// The seats are dealt as e, c, a, d, b while the roster runs a to e. Passing a leaves that player
// out and c is dead, so b, d, e remain in roster order. The queued draw 2 then picks index 2,
// which is e.
TEST_F(records, turn_list_follows_the_roster_not_the_seats_from_a_random_start) {
    g.players = {"a", "b", "c", "d", "e"};
    g.all_rols_game = {seat({citizen1}), seat({citizen2}), seat({doctor}), seat({godfather}), seat({simplemafia1})};
    const char* dealt[] = {"e", "c", "a", "d", "b"};
    for (size_t i = 0; i < 5; ++i) g.all_rols_game[i].name_player = dealt[i];
    g.all_rols_game[1].all_rols[0].NmHealth = -1;  // c is out
    queue_random({2});
    ASSERT_TRUE(g.build_turn_list("a"));
    EXPECT_EQ(g.players_talk, (std::vector<std::string>{"b", "d", "e"}));
    EXPECT_EQ(g.mx_pl_talk, 3);
    // The bound given to the random source is the length of the filtered list, not the five
    // players of the roster.
    EXPECT_EQ(hp.random.draws.back().hi, 3);
    EXPECT_EQ(g.current_player(), "e");
}

// Starting at index 2 of three, one step on must return to index 0.
TEST_F(records, turn_list_draws_its_start_and_wraps) {
    g.players = {"a", "b", "c"};
    g.all_rols_game = {seat({citizen1}), seat({citizen2}), seat({doctor})};
    for (size_t i = 0; i < 3; ++i) g.all_rols_game[i].name_player = g.players[i];
    queue_random({2});
    ASSERT_TRUE(g.build_turn_list());
    EXPECT_EQ(g.current_player(), "c");
    g.move_turn_on();
    EXPECT_EQ(g.current_player(), "a");
}

// With the only player dead there is no range to draw from, so the build reports false before
// asking for a number. Moving on afterwards must leave the index at 0 rather than step through an
// empty list.
TEST_F(records, an_empty_turn_list_draws_nothing_and_names_nobody) {
    g.players = {"a"};
    g.all_rols_game = {seat({citizen1})};
    g.all_rols_game[0].name_player = "a";
    g.all_rols_game[0].all_rols[0].NmHealth = -1;
    const auto draws = hp.random.draws.size();
    EXPECT_FALSE(g.build_turn_list());
    EXPECT_EQ(hp.random.draws.size(), draws);
    EXPECT_EQ(g.current_player(), "");
    g.move_turn_on();
    EXPECT_EQ(g.index_pl_talk, 0);
}

TEST_F(records, the_game_changes_copies_only) {
    set_table({"a", "b", "c", "d", "e"}, {seat({zerehpoosh}), seat({doctor, kargah}), seat({citizen1}), seat({godfather}),
                                          seat({simplemafia1})});
    g.automatic_rol = true;
    g.start_new_game();
    // These writes reach a first role, the seat's own name and a second role. A copy that shared
    // role objects at either depth would show the change in the chosen set or in the catalogue
    // checked below.
    g.all_rols_game[0].all_rols[0].NmHealth = -1;
    g.all_rols_game[0].name_baserol = "شهروند ساده4";
    g.all_rols_game[1].all_rols[1].Displayname = "x";
    EXPECT_EQ(g.selected_rols_game[0].all_rols[0].NmHealth, 1);
    EXPECT_EQ(g.selected_rols_game[0].name_baserol, "ذره پوش");
    EXPECT_EQ(g.selected_rols_game[1].all_rols[1].Displayname, "کارگاه");
    EXPECT_EQ(g.all_base_rols[zerehpoosh].NmHealth, 1);
    EXPECT_TRUE(g.selected_rols_game[0].name_player.empty());
}

}  // namespace
}  // namespace ravi::test
