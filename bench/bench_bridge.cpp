// What one refresh of the bridge costs: it runs after every touch and every
// scheduler step, so it must stay far below a frame.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "core/game_ctrl.h"
#include "platform/headless/headless.h"
#include "ui/bindings.h"
#include "ui/game_bridge.h"

namespace {

struct world {
    ravi::headless::headless_platform hp;
    ravi::game_ctrl g{hp.view};
    ravi::bindings ui{g};
    ravi::game_bridge bridge{ui};
    world() {
        g.start_up();
        g.open_panel_rol();  // a screen with a full grid of rows
        bridge.refresh();
    }
};

void refresh_unchanged(benchmark::State& state) {
    world w;
    for (auto _ : state) w.bridge.refresh();
}
BENCHMARK(refresh_unchanged);

void refresh_after_a_countdown_step(benchmark::State& state) {
    world w;
    int n = 0;
    for (auto _ : state) {
        w.g.txt_timer_talk.text = std::to_string(++n % 65);
        w.bridge.refresh();
    }
}
BENCHMARK(refresh_after_a_countdown_step);

void refresh_after_a_rebuilt_list(benchmark::State& state) {
    world w;
    for (auto _ : state) {
        w.g.open_panel_rol();
        w.bridge.refresh();
    }
}
BENCHMARK(refresh_after_a_rebuilt_list);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
