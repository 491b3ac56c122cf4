// Many whole random games, split into shards that ctest runs side by side:
// tables of 5 to 20 with merged seats, codes and cards on and off, dealt at
// random or by hand, played through every control a person can reach until
// the end screen; one in four touches anything alike, leaving and resetting
// included, until the end screen or the game is dropped. Every step checks the invariants; a game that fails, or
// never ends, prints the script that replays it in ravi-drive.
//
// 200 games in all unless RAVI_WALK_GAMES says how many (games RAVI_WALK_FIRST
// and on only, when it is set); scripts/many_games.sh plays 100000 in an
// optimised sanitizer build.
#include <cstdlib>
#include <random>

#include "core/invariants.h"
#include "fixture.h"
#include "play/whole_game.h"

namespace ravi::test {
namespace {

constexpr int shards = 10;

long number_from(const char* name, long otherwise) {
    const char* v = std::getenv(name);
    if (!v || !*v) return otherwise;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return end && *end == '\0' && n >= 0 ? n : otherwise;
}

std::string fault_of(const game_ctrl& g) {
    const auto broken = broken_invariants(g);
    if (!broken.empty()) return broken.front();
    if (g.sched.pending() > 8) return "tasks pile up on the scheduler";
    return {};
}

struct many_games : ::testing::TestWithParam<int> {};

TEST_P(many_games, every_game_ends_with_no_fault) {
    const long total = number_from("RAVI_WALK_GAMES", 200);
    // A long run cut off goes on from a game of its own: RAVI_WALK_FIRST.
    const long first = number_from("RAVI_WALK_FIRST", 0);
    long played = 0, dropped = 0;
    for (long i = GetParam() + (first + shards - 1 - GetParam()) / shards * shards; i < total; i += shards) {
        // Seeds of their own, apart from the other walks' 1 to 40.
        const auto seed = static_cast<uint32_t>(1000 + i);
        std::mt19937 rng(seed);
        const int players = 5 + static_cast<int>(rng() % 16);
        play::walker w(seed, play::random_table(rng, players));
        w.check = fault_of;
        // One game in four touches anything at all, and may end in a reset.
        w.any_touch = (i / shards) % 4 == 3;
        ASSERT_TRUE(w.set_up()) << "seed " << seed << ": " << w.failure() << "\nreplay:\n" << w.script();
        const bool ended = w.play(2000 * players);
        ASSERT_EQ(w.failure(), "") << "seed " << seed << "\nreplay:\n" << w.script();
        ASSERT_TRUE(ended) << "seed " << seed << " (" << players << " players) did not end, phase " << w.game().nm_night
                           << "\nreplay:\n" << w.script();
        ++played;
        if (!w.game().all_act_night_ctrl.game_end) ++dropped;
    }
    RecordProperty("games", std::to_string(played));
    RecordProperty("dropped", std::to_string(dropped));
}

INSTANTIATE_TEST_SUITE_P(shard, many_games, ::testing::Range(0, shards));

}  // namespace
}  // namespace ravi::test
