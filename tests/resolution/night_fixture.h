#pragma once
// A dealt game with one seat of every role that acts at night, standing at
// the night's result: fields of the record are set directly, then the result
// is worked out.

#include <string>
#include <vector>

#include "../day/day_fixture.h"

namespace ravi::test {

struct night_fixture : day_fixture {
    // The roster order differs from the seat order, so a list in seat order can be told apart.
    const std::vector<std::string> roster{"cit", "cit2", "zer", "com", "snp", "grd", "det", "doc",
                                          "sm",  "lek",  "hos", "jok", "neg", "nato", "gf"};
    const std::vector<std::string> seated{"gf",  "nato", "neg", "jok", "hos", "lek", "sm", "doc",
                                          "det", "grd",  "snp", "com", "zer", "cit", "cit2"};

    void SetUp() override {
        day_fixture::SetUp();
        fresh_table();
    }
    void fresh_table() {
        deal(roster,
             {seat({godfather}), seat({nato}), seat({goodman}), seat({joker}), seat({gerogangir}), seat({dr_lektor}),
              seat({simplemafia1}), seat({doctor}), seat({kargah}), seat({negahban}), seat({taktirandaz}),
              seat({takavar}), seat({zerehpoosh}), seat({citizen1}), seat({citizen2})},
             seated);
        g.all_act_night_ctrl.nm_takavar_shot = 1;
        g.all_act_night_ctrl.nm_taktirandaz_shot = 1;
        g.all_act_night_ctrl.number_godfather_research = 1;
        hp.sound.events = nlohmann::json::array();
    }

    night_controller& night() { return g.all_act_night_ctrl; }

    // Phase 7 as the review round hands it over.
    void result() {
        g.panel_act_night.shown = false;
        enter(phase::night_result);
    }

    std::vector<std::string> dead_rows() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < g.content_act_night.size(); ++i) out.push_back(g.content_act_night.row_caption(i));
        return out;
    }
    std::vector<std::string> out_of_game() const {
        std::vector<std::string> out;
        for (const auto& s : g.all_rols_game)
            if (!s.alive()) out.push_back(s.name_player);
        return out;
    }
    std::vector<int> clips_on_src() const {
        std::vector<int> out;
        for (const auto& e : hp.sound.events)
            if (e.value("channel", "") == "src" && e.contains("clip")) out.push_back(e["clip"].get<int>());
        return out;
    }
};

}  // namespace ravi::test
