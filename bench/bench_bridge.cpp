// What one refresh of the bridge costs: it runs after every touch and every
// scheduler step, so it must stay far below a frame.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "core/game_ctrl.h"
#include "core/ids.h"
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

// The tap that hands the phone on in a 20-player night, to the views brought
// up to date with the next player's list: well inside one frame.
void night_hand_on_to_rebuilt_list_20(benchmark::State& state) {
    world w;
    auto& g = w.g;
    for (int i = 0; i < 20; ++i) {
        g.players.push_back("بازیکن " + std::to_string(i + 1));
        g.players_pass.push_back("123");
    }
    g.selected_rols_game.clear();
    for (const auto& r : g.all_base_rols) {
        ravi::base_rol s;
        s.all_rols.push_back(r);
        s.name_baserol = r.Displayname;
        g.selected_rols_game.push_back(s);
    }
    g.toggle_plpass.on = false;
    g.start_new_game();
    g.go_to_phase(ravi::phase::night_actions);
    g.btn_next_act_night.shown = true;
    w.bridge.refresh();
    for (auto _ : state) {
        g.nm_pl_talk = 0;  // an endless round
        w.ui.click("btn_next_act_night");
        w.ui.click("btn_show_myact_night");
        g.btn_next_act_night.shown = true;
        w.bridge.refresh();
        g.alerts.clear();
    }
}
BENCHMARK(night_hand_on_to_rebuilt_list_20)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
