#pragma once
// Helpers for the setup screens: driving them through the control table the
// way a person would, and starting a game dealt in a known order.

#include <string>
#include <vector>

#include "fixture.h"

namespace ravi::test {

struct setup_fixture : game_fixture {
    // Clicks that must go through: a refused click is a test failure.
    void click(const std::string& name) { ASSERT_TRUE(done(ui.click(name))) << name; }
    void type(const std::string& digits) {
        for (char c : digits) click(std::string("btn_pass_") + c);
    }
    // The roster screen's way of adding a player: name, then code, then save.
    void add_player(const std::string& name, const std::string& code) {
        ASSERT_TRUE(done(ui.set_text("inp_pl_name", name)));
        click("btn_add_player");
        type(code);
        click("btn_save_pass");
    }
    void tap_role(int pos) {
        ASSERT_TRUE(done(ui.tap_text("base_scroll_rol", g.all_base_rols[static_cast<size_t>(pos)].Displayname))) << pos;
    }
    std::vector<std::string> offered() const {
        std::vector<std::string> out;
        for (const auto& t : g.base_scroll_rol.rows) out.push_back(t.myrol.nameRol);
        return out;
    }
    std::vector<std::string> row_texts() const {
        std::vector<std::string> out;
        for (const auto& r : g.base_pl_name.rows) out.push_back(r.txt_name.text);
        return out;
    }
    const std::string& display(int pos) const { return g.all_base_rols[static_cast<size_t>(pos)].Displayname; }

    // Random dealing with every draw 0 puts seat i to roster player i; the reveal round starts at `start`.
    void start_game(std::vector<std::string> names, std::vector<base_rol> seats, bool codes, int32_t start) {
        set_table(names, std::move(seats), codes);
        for (size_t i = 0; i < names.size(); ++i) hp.random.queue.push_back(0);
        hp.random.queue.push_back(start);
        g.start_new_game();
    }
    std::string give_hint(const std::string& name) const { return "گوشی رو به " + name + " بدهید"; }
};

}  // namespace ravi::test
