// One whole random game, played through the control table from the options
// to the end screen, at 10, 20 and 40 players. A game of n players lasts
// about n/2 days of n turns each, so the time per game grows with the
// number of steps; the time per step is what shows whether one step's cost
// grows with the table.
#include <benchmark/benchmark.h>

#include "core/catalogue.h"
#include "play/whole_game.h"

namespace {

// A third of the seats mafia, the rest city: every role of the catalogue
// once while it lasts, then plain members of either side.
std::vector<ravi::base_rol> seats_for(int players) {
    const auto& cat = ravi::catalogue_roles();
    std::vector<ravi::rol> mafia, city;
    for (const auto& r : cat) (r.is_mafia_rol ? mafia : city).push_back(r);
    const int m = players / 3;
    std::vector<ravi::base_rol> seats;
    auto add = [&](const ravi::rol& r) {
        ravi::base_rol s;
        s.all_rols.push_back(r);
        s.name_baserol = r.Displayname;
        seats.push_back(s);
    };
    for (int i = 0; i < m; ++i) add(i < static_cast<int>(mafia.size()) ? mafia[static_cast<size_t>(i)] : mafia[6]);
    for (int i = 0; i < players - m; ++i)
        add(i < static_cast<int>(city.size()) ? city[static_cast<size_t>(i)] : city[7]);
    return seats;
}

void whole_random_game(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const auto seats = seats_for(players);
    uint32_t seed = 1;
    int64_t steps = 0, games = 0, ended = 0;
    for (auto _ : state) {
        std::mt19937 rng(seed);
        ravi::play::table t;
        for (int i = 0; i < players; ++i) {
            t.names.push_back("p" + std::to_string(i + 1));
            t.codes.push_back(std::to_string(100 + rng() % 900));
        }
        t.codes_on = seed % 2 == 0;
        ravi::play::walker w(seed++, t);
        w.set_up_direct(seats);
        if (w.play(600 * players)) ++ended;
        steps += w.steps();
        ++games;
    }
    state.counters["steps_per_game"] = benchmark::Counter(static_cast<double>(steps) / static_cast<double>(games));
    state.counters["ended"] = benchmark::Counter(static_cast<double>(ended) / static_cast<double>(games));
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate |
                                                                                  benchmark::Counter::kInvert);
}
BENCHMARK(whole_random_game)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
