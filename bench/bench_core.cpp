// Core costs: start-up, a whole table loaded and dealt.
#include <benchmark/benchmark.h>

#include "core/catalogue.h"
#include "core/game_ctrl.h"
#include "platform/headless/headless.h"

namespace {

std::vector<ravi::base_rol> twenty_seats() {
    std::vector<ravi::base_rol> seats;
    for (const auto& r : ravi::catalogue_roles()) {
        ravi::base_rol s;
        s.all_rols.push_back(r);
        s.name_baserol = r.Displayname;
        seats.push_back(s);
    }
    return seats;
}

// The controller made and started on a fresh store, with 20 committed seats.
void startup_fresh_store_20_seats(benchmark::State& state) {
    const auto seats = twenty_seats();
    for (auto _ : state) {
        ravi::headless::headless_platform hp;
        ravi::game_ctrl g(hp.view);
        g.start_up();
        g.selected_rols_game = seats;
        benchmark::DoNotOptimize(g.toggle_plpass.on);
    }
}
BENCHMARK(startup_fresh_store_20_seats)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
