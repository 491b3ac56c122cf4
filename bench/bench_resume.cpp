// The cost of the save written after every step, and of resuming: a table of
// 20 players at the night's first turn, with a log of three nights behind it.
#include <benchmark/benchmark.h>

#include "core/game_ctrl.h"
#include "platform/headless/headless.h"

namespace {

std::string names_json(int n, bool codes) {
    nlohmann::json a = nlohmann::json::array();
    for (int i = 0; i < n; ++i) a.push_back(codes ? std::string("123") : "بازیکن " + std::to_string(i + 1));
    return a.dump();
}

struct twenty {
    ravi::headless::headless_platform hp;
    ravi::game_ctrl g{hp.view};
    twenty() {
        hp.store.set_string("players", names_json(20, false));
        hp.store.set_string("playerspass", names_json(20, true));
        nlohmann::json seats = nlohmann::json::array();
        for (int i = 0; i < 20; ++i) seats.push_back({{"nm_rol", {i}}});
        hp.store.set_string("rols", seats.dump());
        g.start_up();
        g.load_players();
        g.load_rol();
        g.toggle_plpass.on = true;
        g.start_new_game();
        for (int i = 0; i < 60; ++i)
            g.all_action_game.push_back("بازیکن " + std::to_string(i % 20 + 1) + " به بازیکن " +
                                        std::to_string((i + 7) % 20 + 1) + " با نقش دکتر شلیک کرد");
        g.panel_show_rol.shown = false;
        g.go_to_phase(ravi::phase::night_actions);
        g.alerts.clear();
        g.after_step();
    }
};

// One step that changed the game: written and flushed.
void save_after_a_step_20_players(benchmark::State& state) {
    twenty t;
    int n = 0;
    for (auto _ : state) {
        t.g.txt_hint_game.text = (++n % 2) ? "a" : "b";
        t.g.after_step();
    }
    state.counters["bytes"] = static_cast<double>(t.hp.store.get_string("game_saved").size());
}
BENCHMARK(save_after_a_step_20_players)->Unit(benchmark::kMicrosecond);

// A step that changed nothing: the save is made and compared, not written.
void save_skipped_unchanged_20_players(benchmark::State& state) {
    twenty t;
    const int flushes = t.hp.store.flushes;
    for (auto _ : state) t.g.after_step();
    if (t.hp.store.flushes != flushes) state.SkipWithError("an unchanged game was written");
}
BENCHMARK(save_skipped_unchanged_20_players)->Unit(benchmark::kMicrosecond);

// A fresh start on that store, offered and resumed.
void start_up_and_resume_20_players(benchmark::State& state) {
    twenty t;
    for (auto _ : state) {
        ravi::headless::headless_platform hp;
        hp.store.values = t.hp.store.values;
        ravi::game_ctrl g(hp.view);
        g.start_up();
        g.resume_saved_game();
        benchmark::DoNotOptimize(g.nm_night);
    }
}
BENCHMARK(start_up_and_resume_20_players)->Unit(benchmark::kMicrosecond);

}  // namespace
