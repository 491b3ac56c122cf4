#pragma once
// A controller on the headless platform, with the control table, for tests.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "core/game_ctrl.h"
#include "done.h"
#include "platform/headless/headless.h"
#include "ui/bindings.h"

namespace ravi::test {

// Catalogue positions by role, for seats in tests.
namespace cat {
enum : int {
    godfather, goodman, nato, joker, gerogangir, dr_lektor, simplemafia1, simplemafia2, simplemafia3,
    doctor, kargah, negahban, taktirandaz, takavar, gunner, zerehpoosh, citizen1, citizen2, citizen3, citizen4,
};
}  // namespace cat

struct game_fixture : ::testing::Test {
    headless::headless_platform hp;
    game_ctrl g{hp.view};
    bindings ui{g};

    void SetUp() override { g.start_up(); }

    void advance(int64_t ms) { headless::advance(g.sched, hp.clock, ms); }
    void queue_random(std::initializer_list<int32_t> values) {
        for (auto v : values) hp.random.queue.push_back(v);
    }
    std::vector<std::string> alert_texts() const {
        std::vector<std::string> out;
        for (const auto& a : g.alerts.rows) out.push_back(a.txt_msg_alert.text);
        return out;
    }
    std::string last_alert() const { return g.alerts.rows.empty() ? "" : g.alerts.rows.back().txt_msg_alert.text; }

    // A seat made straight from catalogue positions, as committing would make it.
    static base_rol seat(std::initializer_list<int> positions) {
        base_rol s;
        for (int p : positions) s.all_rols.push_back(catalogue_roles()[static_cast<size_t>(p)]);
        s.name_baserol = s.all_rols.front().Displayname;
        return s;
    }
    // Roster and committed seats set directly, without the setup screens.
    void set_table(std::vector<std::string> names, std::vector<base_rol> seats, bool codes = false) {
        g.players = names;
        g.players_pass.assign(names.size(), "123");
        g.selected_rols_game = std::move(seats);
        g.toggle_plpass.on = codes;
    }
};

}  // namespace ravi::test
