#include <benchmark/benchmark.h>

#include "core/game_ctrl.h"
#include "platform/headless/headless.h"

static void startup_fresh_store(benchmark::State& state) {
    for (auto _ : state) {
        ravi::headless::headless_platform hp;
        ravi::game_ctrl g(hp.view);
        g.start_up();
        benchmark::DoNotOptimize(g.toggle_plpass.on);
    }
}
BENCHMARK(startup_fresh_store);

BENCHMARK_MAIN();
