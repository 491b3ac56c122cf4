// Random taps on the real views in a real window, at a phone's size and at a
// laptop's: every step chosen from what the control table says a person can
// touch, done with the real mouse and keyboard, checked against a twin game.
#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

#include "window_walk.h"

namespace {

using ravi::test::window_walk;

uint32_t seed_from_env(uint32_t fallback) {
    const char* s = std::getenv("RAVI_WALK_SEED");
    return s ? static_cast<uint32_t>(std::strtoul(s, nullptr, 10)) : fallback;
}

// A table that can start a game at once: seven players with codes, seven seats.
void stored_table(ravi::headless::memory_store& s, bool codes) {
    s.set_string("players", R"(["a","b","c","d","e","f","g"])");
    s.set_string("playerspass", R"(["111","222","333","444","555","666","777"])");
    s.set_string("rols", R"([{"nm_rol":[0]},{"nm_rol":[6,7]},{"nm_rol":[9]},{"nm_rol":[15]},{"nm_rol":[14,16]},{"nm_rol":[11]},{"nm_rol":[17]}])");
    s.set_int("setting", 1);
    s.set_int("toggle_lastcard", 1);
    s.set_int("toggle_plpass", codes ? 1 : 0);
}

struct episode {
    const char* name;
    int steps;
    // 0: a fresh start; 1: a stored table, codes off, game started; 2: the same
    // with codes on; 3: the stored roster loaded on its screen
    int scene;
};

// Opens the episode's scene: the roster loaded (3), or a stored table dealt
// into a game (1, 2). Playing on is likelier than looking round, so the walk
// gets through the day.
void open_scene(window_walk& w, int scene, bool favour_roster) {
    if (scene == 3) {
        for (const char* b : {"btn_open_users", "btn_load_players"}) ASSERT_EQ(w.both({{"click", b}}), "") << b;
        if (favour_roster) w.favour = {"base_pl_name", "inp_pl_name", "btn_add_player"};
    } else if (scene > 0) {
        for (const char* b : {"btn_open_users", "btn_load_players", "btn_home_users", "btn_open_rol", "btn_load_rol",
                              "btn_home_rols", "btn_new_game", "btn_start_new_game"})
            ASSERT_EQ(w.both({{"click", b}}), "") << b;
        w.favour = {"btn_show_rol", "btn_show_nextrol", "btn_next_talk", "btn_talk", "btn_chalesh",
                    "content_night", "btn_vote_yes", "btn_no_exit_vote"};
    }
}


struct window_taps : ::testing::TestWithParam<QSize> {};

TEST_P(window_taps, random_taps_do_what_the_table_says) {
    const episode episodes[] = {
        {"fresh", 90, 0}, {"roster", 70, 3}, {"game without codes", 220, 1}, {"game with codes", 180, 2}};
    int closed = 0, moved = 0, typed = 0;
    for (const auto& ep : episodes) {
        SCOPED_TRACE(ep.name);
        const uint32_t seed = seed_from_env(7) + static_cast<uint32_t>(ep.scene) * 1000 + static_cast<uint32_t>(GetParam().width());
        window_walk w(GetParam(), seed);
        if (ep.scene > 0) w.preload([&](auto& s) { stored_table(s, ep.scene == 2); });
        const std::string err = w.start();
        ASSERT_EQ(err, "");
        open_scene(w, ep.scene, true);
        if (HasFatalFailure()) return;
        for (int i = 0; i < ep.steps; ++i) {
            const std::string fault = w.step();
            ASSERT_EQ(fault, "") << "seed " << seed << ", step " << i << " of " << ep.name << "\n" << w.history_text();
        }
        if (!w.without_view.empty()) {
            std::cout << ep.name << ": offered by the table but named by no view yet:";
            for (const auto& n : w.without_view) std::cout << " " << n;
            std::cout << "\n";
        }
        std::cout << ep.name << ": " << w.steps_done << " steps, " << w.taps << " taps, " << w.alerts_closed
                  << " alerts closed, " << w.rows_moved << " rows moved or deleted, " << w.holds << " holds; phases";
        for (int p : w.phases_seen) std::cout << " " << p;
        std::cout << "\n";
        closed += w.alerts_closed;
        moved += w.rows_moved;
        typed += w.keys_typed;
    }
    // The walk must have done what broke before: closed alerts, moved and deleted rows.
    EXPECT_GT(closed, 0);
    EXPECT_GT(moved, 0);
    EXPECT_GT(typed, 0);
}

INSTANTIATE_TEST_SUITE_P(sizes, window_taps, ::testing::Values(QSize(450, 900), QSize(1280, 800)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// Driven through the accessibility bus as a screen reader drives it: every
// press offered works, every control offered has a Persian name and is one
// a person could touch, toggles say their state, a hold runs whole, and
// nothing under the code panel is read out.
TEST(window_reader, random_presses_over_the_accessibility_bus_do_what_they_say) {
    const episode episodes[] = {
        {"fresh", 70, 0}, {"roster", 50, 3}, {"game without codes", 110, 1}, {"game with codes", 90, 2}};
    int tiles = 0, toggles = 0, holds = 0;
    for (const auto& ep : episodes) {
        SCOPED_TRACE(ep.name);
        const uint32_t seed = seed_from_env(11) + static_cast<uint32_t>(ep.scene) * 1000;
        window_walk w(QSize(450, 900), seed);
        if (ep.scene > 0) w.preload([&](auto& s) { stored_table(s, ep.scene == 2); });
        ASSERT_EQ(w.start(), "");
        ASSERT_EQ(w.start_reader(), "");
        open_scene(w, ep.scene, false);
        if (HasFatalFailure()) return;
        for (int i = 0; i < ep.steps; ++i) {
            const std::string fault = w.reader_step();
            ASSERT_EQ(fault, "") << "seed " << seed << ", press " << i << " of " << ep.name << "\n" << w.history_text();
        }
        std::cout << ep.name << ": " << w.presses << " presses (" << w.tile_presses << " tiles, " << w.toggle_presses
                  << " toggles, " << w.hold_presses << " holds); phases";
        for (int p : w.phases_seen) std::cout << " " << p;
        std::cout << "\n";
        tiles += w.tile_presses;
        toggles += w.toggle_presses;
        holds += w.hold_presses;
    }
    // What did nothing on the bus before: role tiles, option toggles, holds.
    // The default walk reaches all three; one of another seed may not, and
    // then only its faults count.
    if (qEnvironmentVariableIsEmpty("RAVI_WALK_SEED")) {
        EXPECT_GT(tiles, 0);
        EXPECT_GT(toggles, 0);
        EXPECT_GT(holds, 0);
    }
}

}  // namespace
