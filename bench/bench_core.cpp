// Core costs: start-up, a whole table loaded and dealt.
#include <benchmark/benchmark.h>

#include "core/catalogue.h"
#include "core/game_ctrl.h"
#include "core/ids.h"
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


namespace {

std::string roster_json(int n, bool codes) {
    nlohmann::json a = nlohmann::json::array();
    for (int i = 0; i < n; ++i) a.push_back(codes ? std::string("123") : "بازیکن " + std::to_string(i + 1));
    return a.dump();
}

std::string twenty_seats_json() {
    nlohmann::json a = nlohmann::json::array();
    for (int i = 0; i < 20; ++i) a.push_back({{"nm_rol", {i}}});
    return a.dump();
}

// A saved roster of n players with their codes, and a saved set of twenty seats.
void store_table(ravi::headless::headless_platform& hp, int n) {
    hp.store.set_string("players", roster_json(n, false));
    hp.store.set_string("playerspass", roster_json(n, true));
    hp.store.set_string("rols", twenty_seats_json());
}

// A saved roster of 40 players and a saved set of 20 seats, loaded.
void load_roster_40_and_seats_20(benchmark::State& state) {
    ravi::headless::headless_platform hp;
    store_table(hp, 40);
    ravi::game_ctrl g(hp.view);
    g.start_up();
    for (auto _ : state) {
        g.load_players();
        g.load_rol();
        g.alerts.clear();
        benchmark::DoNotOptimize(g.selected_rols_game.size());
    }
}
BENCHMARK(load_roster_40_and_seats_20)->Unit(benchmark::kMicrosecond);

// Twenty players dealt at random into twenty seats, the game started and phase 0 dispatched.
void deal_20_and_start(benchmark::State& state) {
    ravi::headless::headless_platform hp;
    store_table(hp, 20);
    ravi::game_ctrl g(hp.view);
    g.start_up();
    g.load_players();
    g.load_rol();
    for (auto _ : state) {
        g.start_new_game();
        benchmark::DoNotOptimize(g.all_rols_game.front().name_player);
        hp.random.draws.clear();
        hp.sound.events.clear();
    }
}
BENCHMARK(deal_20_and_start)->Unit(benchmark::kMicrosecond);

// The phone handed on in the night of a 20-player game: the next turn opened
// and the next player's target list rebuilt, markers and all.
void night_next_player_list_20(benchmark::State& state) {
    ravi::headless::headless_platform hp;
    store_table(hp, 20);
    ravi::game_ctrl g(hp.view);
    g.start_up();
    g.toggle_plpass.on = false;
    g.load_players();
    g.load_rol();
    g.start_new_game();
    g.go_to_phase(ravi::phase::night_actions);
    auto& n = g.all_act_night_ctrl;
    n.shot_mafia = n.suggest_shot = g.players[3];
    n.joker_mafia = n.suggest_nato = g.players[7];
    n.suggested_rol_nato = "دکتر";
    for (auto _ : state) {
        g.nm_pl_talk = 0;  // an endless round
        g.next_pl_act_night();
        g.show_my_act(0);
        benchmark::DoNotOptimize(g.content_act_night.rows.size());
        hp.random.draws.clear();
        g.alerts.clear();
    }
    state.counters["rows"] = static_cast<double>(g.content_act_night.rows.size());
}
BENCHMARK(night_next_player_list_20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
