#pragma once
// A game already dealt and standing on the game panel, so a day phase can be
// entered directly without going through the setup screens and the reveal.

#include <string>
#include <vector>

#include "fixture.h"

namespace ravi::test {

using namespace cat;

struct day_fixture : game_fixture {
    void SetUp() override {
        game_fixture::SetUp();
        g.toggle_lastcard.on = false;  // a voted-out player leaves without a card
    }

    // Seat i goes to seated[i] (the roster order when seated is empty).
    void deal(std::vector<std::string> roster, std::vector<base_rol> seats, std::vector<std::string> seated = {}) {
        if (seated.empty()) seated = roster;
        for (size_t i = 0; i < seats.size(); ++i) seats[i].name_player = seated[i];
        set_table(roster, seats);
        g.all_rols_game = seats;
        g.all_act_night_ctrl = night_controller{};
        g.all_act_night_ctrl.game_started = true;
        g.all_act_night_ctrl.remain_estelam = 2;
        g.all_act_night_ctrl.lastcard_game = g.base_last_card;
        g.all_action_game.clear();
        g.alerts.clear();
        g.panel_game_end.shown = false;
        // A game dealt afresh has no night screen open from an earlier case.
        g.panel_act_night.shown = false;
        g.panel_pl_act_night.shown = false;
        g.show_panel(main_panel::game);
    }

    // Enters a phase through the dispatcher, with the draws it is to get.
    void enter(phase::id p, std::initializer_list<int32_t> draws = {}) {
        queue_random(draws);
        g.go_to_phase(p);
    }

    rol& first_role(const std::string& name) { return g.seat_of(name)->all_rols[0]; }
    void put_out(const std::string& name) { first_role(name).NmHealth = -1; }

    int played(const std::string& ch, int clip) const {
        int n = 0;
        for (const auto& e : hp.sound.events)
            if (e.value("channel", "") == ch && e.value("clip", -1) == clip) ++n;
        return n;
    }

    std::vector<std::string> vote_rows() const {
        std::vector<std::string> out;
        for (const auto& r : g.content_night.rows) out.push_back(r.name);
        return out;
    }
    std::vector<std::string> end_rows() const {
        std::vector<std::string> out;
        for (const auto& r : g.content_all_act.rows) out.push_back(r.txt.text);
        return out;
    }
};

}  // namespace ravi::test
