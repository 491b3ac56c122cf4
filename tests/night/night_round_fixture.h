#pragma once
// A game dealt and standing at the night: helpers to enter its rounds, read
// the target list and the action panel, and act through the control table.

#include <string>
#include <vector>

#include "day/day_fixture.h"

namespace ravi::test {

const char* const fake_shot = "شلیک الکی";

struct night_round_fixture : day_fixture {
    // Ammunition and guns as a game with these roles starts with them.
    void arm() {
        auto& n = g.all_act_night_ctrl;
        n.nm_taktirandaz_shot = 1;
        n.nm_takavar_shot = 1;
        n.nm_gun_war = 1;
        n.nm_gun_fake = 1;
    }

    // Position of a player in the turn list.
    int32_t turn_of(const std::string& name) const {
        for (size_t i = 0; i < g.players_talk.size(); ++i)
            if (g.players_talk[i] == name) return static_cast<int32_t>(i);
        return -1;
    }

    // The night round from `first`: the draw of the start is the position of
    // `first` among the living players in roster order.
    void night_from(const std::string& first) {
        std::vector<std::string> living;
        for (const auto& p : g.players)
            if (g.seat_of(p) && g.seat_of(p)->alive()) living.push_back(p);
        int32_t k = 0;
        for (size_t i = 0; i < living.size(); ++i)
            if (living[i] == first) k = static_cast<int32_t>(i);
        enter(phase::night_actions, {k});
    }

    // The review round, from the same first player.
    void review() { g.go_to_phase(phase::night_review); }

    // The target list, drawn with every row in the order the names are left (draws of 0).
    void show_list() {
        for (size_t i = 0; i < g.all_rols_game.size(); ++i) hp.random.queue.push_back(0);
        ASSERT_TRUE(done(ui.click("btn_show_myact_night")));
        hp.random.queue.clear();
    }
    void tap_target(const std::string& name) { ASSERT_TRUE(done(ui.tap_text("content_act_night", name))); }
    void press(const std::string& caption) { ASSERT_TRUE(done(ui.tap_text("content_pl_act_night", caption))); }
    void next() { ASSERT_TRUE(done(ui.click("btn_next_act_night"))); }
    // Show the list, tap the target and press the action.
    void act(const std::string& target, const std::string& caption) {
        show_list();
        tap_target(target);
        press(caption);
    }

    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (const auto& r : g.content_act_night.rows)
            if (auto* t = std::get_if<btn_select_pl_night>(&r)) out.push_back(t->namepl);
        return out;
    }
    const btn_select_pl_night* row(const std::string& name) const {
        for (const auto& r : g.content_act_night.rows)
            if (auto* t = std::get_if<btn_select_pl_night>(&r); t && t->namepl == name) return t;
        return nullptr;
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (const auto& b : g.content_pl_act_night.rows) out.push_back(b.caption());
        return out;
    }
};

}  // namespace ravi::test
