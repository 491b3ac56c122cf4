// Random play through the control table: every reachable control, in any
// order, with the clock moving in between, must keep the game consistent.
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "core/invariants.h"
#include "fixture.h"
#include "play/whole_game.h"
#include "resume/cut_and_resume.h"

namespace ravi::test {
namespace {

// The game's invariants, and that nothing piles up on the scheduler.
std::string consistency_fault(const game_ctrl& g) {
    const auto broken = broken_invariants(g);
    if (!broken.empty()) return broken.front();
    if (g.sched.pending() > 8) return "tasks pile up on the scheduler";
    return {};
}

struct random_walk : game_fixture {
    void SetUp() override {
        hp.store.set_string("players", R"(["a","b","c","d","e","f","g"])");
        hp.store.set_string("playerspass", R"(["111","222","333","444","555","666","777"])");
        hp.store.set_string("rols", R"([{"nm_rol":[0]},{"nm_rol":[6,7]},{"nm_rol":[9]},{"nm_rol":[15]},{"nm_rol":[14,16]},{"nm_rol":[11]},{"nm_rol":[17]}])");
        hp.store.set_int("setting", 1);
        hp.store.set_int("toggle_lastcard", 1);
        game_fixture::SetUp();
    }
};

TEST_F(random_walk, any_sequence_of_reachable_actions_keeps_the_game_consistent) {
    const char* texts[] = {"a", "b", "z", "", " a", "65", "0", "-3", "۱۲", "12a", "99999999999"};
    std::set<int> phases_seen;
    int games_ended = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        headless::headless_platform fresh;
        fresh.store = hp.store;
        fresh.random.seed(seed);
        game_ctrl game(fresh.view);
        bindings table(game);
        game.start_up();
        std::mt19937 rng(seed);
        // Half of the walks start from a game dealt through the screens; codes
        // are on for every third walk (random digits rarely open the gate).
        fresh.store.set_int("toggle_plpass", seed % 3 == 0 ? 1 : 0);
        game.initilize_setting();
        if (seed % 2 == 0) {
            for (const char* b : {"btn_open_users", "btn_load_players", "btn_home_users", "btn_open_rol", "btn_load_rol",
                                  "btn_home_rols", "btn_new_game", "btn_start_new_game"})
                ASSERT_TRUE(done(table.click(b))) << b;
            game.alerts.clear();
        }
        std::vector<std::string> held;
        for (int step = 0; step < 400; ++step) {
            const auto options = table.touchable();
            // Leaving the game is possible but rarer than playing it, so walks get deep.
            std::vector<double> weights;
            for (const auto& cmd : options) {
                const std::string what = cmd.begin().value().is_string() ? cmd.begin().value().get<std::string>() : "";
                const bool leaves = what == "btn_home_game" || what == "btn_startnew_game" || what == "btn_reset_pl" ||
                                    what == "btn_reset_rol" || what == "btn_end_home";
                weights.push_back(leaves ? 1.0 : 8.0);
            }
            weights.push_back(4.0);  // let the clock run
            std::discrete_distribution<int> choose(weights.begin(), weights.end());
            const int pick = options.empty() ? -1 : choose(rng);
            outcome err;
            if (pick < 0 || pick >= static_cast<int>(options.size())) {
                headless::advance(game.sched, fresh.clock, static_cast<int64_t>(rng() % 1500));
                for (const auto& h : held) table.release(h);
                held.clear();
            } else {
                const auto& cmd = options[static_cast<size_t>(pick)];
                if (cmd.contains("click")) {
                    err = table.click(cmd["click"].get<std::string>());
                } else if (cmd.contains("press")) {
                    err = table.press(cmd["press"].get<std::string>());
                    held.push_back(cmd["press"].get<std::string>());
                } else if (cmd.contains("tap")) {
                    err = table.tap(cmd["tap"].get<std::string>(), cmd["row"].get<size_t>(),
                                    cmd.value("op", std::string()));
                } else if (cmd.contains("close_alert")) {
                    err = table.close_alert(cmd["close_alert"].get<size_t>());
                } else if (cmd.contains("set")) {
                    const auto name = cmd["set"].get<std::string>();
                    const auto* e = table.find(name);
                    if (e && e->kind == control_kind::toggle) err = table.set_on(name, rng() % 2);
                    else err = table.set_text(name, texts[rng() % std::size(texts)]);
                }
            }
            ASSERT_TRUE(done(err)) << "seed " << seed << " step " << step << ": " << options[static_cast<size_t>(pick)];
            const auto fault = consistency_fault(game);
            ASSERT_EQ(fault, "") << "seed " << seed << " step " << step;
            if (game.alerts.size() > 20) game.alerts.clear();
            if (game.chk_game_run()) phases_seen.insert(game.nm_night);
            if (game.all_act_night_ctrl.game_end) ++games_ended;
        }
    }
    // The walk must get deep enough into games to mean something.
    EXPECT_GE(phases_seen.size(), 5u) << [&] { std::string s; for (int p : phases_seen) s += std::to_string(p) + " "; return s; }();
    // Into the night and through its review, with every invariant checked at each tap there.
    EXPECT_TRUE(phases_seen.count(phase::night_actions) && phases_seen.count(phase::night_review));
    std::string seen;
    for (int p : phases_seen) seen += std::to_string(p) + " ";
    RecordProperty("phases_seen", seen);
    RecordProperty("steps_with_game_ended", games_ended);
}

// Whole games through the screens: random tables of 5 to 20 players, merged
// seats, codes on and off, every control a person can reach, to the end screen.
TEST(whole_games, random_tables_play_to_the_end_screen) {
    int games = 0, ended = 0;
    std::string unfinished;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        const int players = 5 + static_cast<int>(rng() % 16);
        play::walker w(seed, play::random_table(rng, players));
        w.check = consistency_fault;
        ASSERT_TRUE(w.set_up()) << "seed " << seed << ": " << w.failure() << "\nreplay:\n" << w.script();
        const bool end = w.play(400 * players);
        ASSERT_EQ(w.failure(), "") << "seed " << seed << "\nreplay:\n" << w.script();
        ++games;
        if (end) {
            ++ended;
            // The end screen tells the game: every seat, then every line of the log up to the end.
            const auto& rows = w.game().content_all_act.rows;
            EXPECT_EQ(rows.size(), w.game().all_rols_game.size() + 2 + w.game().all_action_game.size() -
                                       (w.game().all_action_game.back().rfind("---- ", 0) == 0 ? 1 : 0))
                << "seed " << seed;
        } else if (unfinished.empty()) {
            unfinished = "seed " + std::to_string(seed) + " (" + std::to_string(players) + " players, phase " +
                         std::to_string(w.game().nm_night) + ") did not end; replay:\n" + w.script();
        }
    }
    RecordProperty("games_ended", std::to_string(ended) + " of " + std::to_string(games));
    // A game that cannot end is a missing path, not bad luck.
    EXPECT_GE(ended * 10, games * 9) << ended << " of " << games << " ended\n" << unfinished;
}

// Whole games with the gunman at the table, the cards on in every other one:
// the walks draw every card, fire both guns by day, and a game without cards
// never opens the card screen.
TEST(whole_games, cards_are_drawn_and_guns_fired) {
    std::set<std::string> drawn;
    int war_shots = 0, training_shots = 0, exits_without_cards = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        const int players = 7 + static_cast<int>(rng() % 8);
        play::table t = play::random_table(rng, players);
        // The gunman takes the place of the first plain city seat's role, unless he sits at the table already.
        bool gunman = false;
        for (const auto& seat : t.seats)
            for (int r : seat) gunman = gunman || r == cat::gunner;
        for (auto& seat : t.seats)
            if (!gunman && seat.size() == 1 && !catalogue_roles()[static_cast<size_t>(seat[0])].is_mafia_rol) {
                seat[0] = cat::gunner;
                gunman = true;
            }
        t.lastcard_on = seed % 2 == 0;
        play::walker w(seed, t);
        bool card_screen = false;
        w.check = [&](const game_ctrl& g) {
            if (!g.all_act_night_ctrl.choosed_last_card.empty()) drawn.insert(g.all_act_night_ctrl.choosed_last_card);
            card_screen = card_screen || g.panel_lastcard.shown;
            return consistency_fault(g);
        };
        ASSERT_TRUE(w.set_up()) << "seed " << seed << ": " << w.failure();
        w.play(400 * players);
        ASSERT_EQ(w.failure(), "") << "seed " << seed << "\nreplay:\n" << w.script();
        for (const auto& line : w.game().all_action_game) {
            war_shots += line.ends_with(" شلیک جنگی کرد");
            training_shots += line.ends_with(" شلیک مشقی کرد");
            if (!t.lastcard_on) exits_without_cards += line.ends_with(")و انتخاب کارت آخر");
        }
        EXPECT_FALSE(!t.lastcard_on && card_screen) << "seed " << seed << ": the card screen opened with the cards off";
    }
    EXPECT_EQ(drawn.size(), 5u);
    EXPECT_GT(war_shots, 0);
    EXPECT_GT(training_shots, 0);
    EXPECT_GT(exits_without_cards, 0);
    RecordProperty("day_shots", std::to_string(war_shots) + " war, " + std::to_string(training_shots) + " training");
}

// The script a walk prints replays the same game in the driver.
TEST(whole_games, a_walks_script_replays_in_the_driver) {
    const uint32_t seed = 3;
    std::mt19937 rng(seed);
    play::walker w(seed, play::random_table(rng, 8));
    ASSERT_TRUE(w.set_up()) << w.failure();
    ASSERT_TRUE(w.play(3200)) << w.failure();
    const std::string path = ::testing::TempDir() + "ravi_walk_replay.jsonl";
    {
        std::ofstream out(path);
        out << w.script() << R"({"dump": ["all_action_game", "nm_night", "all_rols_game"]})" << "\n";
    }
    FILE* p = popen((std::string(RAVI_DRIVE) + " " + path).c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string answer;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) answer.append(buf, n);
    ASSERT_EQ(pclose(p), 0) << answer;
    // The dump is the one line the driver prints.
    const auto j = nlohmann::json::parse(answer);
    EXPECT_EQ(j["all_action_game"], nlohmann::json(w.game().all_action_game));
    EXPECT_EQ(j["nm_night"], w.game().nm_night);
    std::vector<std::string> alive;
    for (const auto& s : w.game().all_rols_game) alive.push_back(s.name_player + (s.alive() ? "+" : "-"));
    std::vector<std::string> replayed;
    for (const auto& s : j["all_rols_game"])
        replayed.push_back(s["name_player"].get<std::string>() + (s["all_rols"][0]["NmHealth"].get<int>() >= 0 ? "+" : "-"));
    EXPECT_EQ(replayed, alive);
}

// Whole random games killed at random moments: each cut is resumed in a fresh
// driver session on the store it left, shows nothing private, stands where
// the saved game stood and plays on to the same end (tests/resume/cut_and_resume.h).
TEST(whole_games, a_game_killed_at_random_moments_resumes_to_the_same_end) {
    int resumed = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        std::mt19937 rng(seed);
        play::walker w(seed, play::random_table(rng, 5 + static_cast<int>(rng() % 8)));
        ASSERT_TRUE(w.set_up()) << "seed " << seed << ": " << w.failure();
        w.play(3000);
        ASSERT_EQ(w.failure(), "") << "seed " << seed;
        std::vector<nlohmann::json> lines;
        std::istringstream script(w.script());
        for (std::string line; std::getline(script, line);) lines.push_back(nlohmann::json::parse(line));
        std::set<size_t> cuts;
        for (int i = 0; i < 8; ++i) cuts.insert(rng() % lines.size());
        const auto report = cut_and_resume(lines, true, &cuts);
        for (const auto& f : report.faults) ADD_FAILURE() << "seed " << seed << ": " << f;
        resumed += report.cuts;
    }
    EXPECT_GT(resumed, 0);
}

}  // namespace
}  // namespace ravi::test
