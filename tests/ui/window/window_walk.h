#pragma once
// A random walk through the real views in a real window. Each step is one of
// the things the control table says a person can touch now, done with the
// real mouse and keyboard at that control's place on the screen; the same
// step goes through the table of a twin game that has no views. After every
// step the two games must be alike, and the views must show what the game
// says: nothing hidden that can be touched, nothing shown that is hidden,
// no alert over a control, nothing of one player's under the code panel.
// Screens added later are walked too: the steps come from the table.

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <QPoint>
#include <QSize>

#include <nlohmann/json.hpp>

#include "platform/headless/headless.h"
#include "platform/headless/scripted_services.h"
#include "services/components.h"
#include "ui/bindings.h"
#include "ui/headless_view.h"
#include "x_input.h"

class QProcess;
class QQuickItem;

namespace ravi::test {

class window_walk {
public:
    window_walk(QSize size, uint32_t seed);
    ~window_walk();

    // Both games' stores, before start.
    void preload(const std::function<void(headless::memory_store&)>& fill);
    // Opens the window; "" or why it could not.
    std::string start();
    // A command run through both tables alike, not through the views (to set a scene).
    std::string both(const nlohmann::json& cmd);

    // One random step; "" or what went wrong.
    std::string step();
    // The checks of a step without a step: "" or what is wrong now.
    std::string check();

    // Through the accessibility bus, as a screen reader: tests/ui/window/a11y_client.py
    // reads the app's tree over AT-SPI and runs the press (or toggle) action
    // of one of the controls it offers. Every control offered must have a
    // Persian name, be one a person could touch now, report a toggle's
    // state, and do what its press says (the twin does the same through the
    // table). "" or why the client could not be started.
    std::string start_reader();
    std::string reader_step();
    int presses = 0, tile_presses = 0, toggle_presses = 0, hold_presses = 0;

    // Scripted play (window_act.cpp): one given command done as step() does a
    // picked one -- real input at its control's place, the same through the
    // twin's table, then the checks. {"tap": c, "text": t} names the row by
    // what it reads (it must read so on screen); {"set": f, "text": t,
    // "enter": true} ends the typing with Enter.
    std::string act(nlohmann::json cmd);
    // Time passing for both games (countdowns, the reveal's waits).
    void pass_time(int64_t ms);
    // The rows of a list as the screen shows them, scrolled through with the
    // finger from top to end; "" in why or what kept a row from being read.
    std::vector<std::string> read_list(const std::string& control, std::string& why);

    const std::vector<std::string>& history() const { return history_; }
    std::string history_text(size_t last = 12) const;

    headless_view real;
    headless::headless_platform twin_hp;
    game_ctrl twin{twin_hp.view};
    headless::scripted_services twin_svc;
    const services::deploy_settings twin_settings;
    services::components twin_sv{twin_hp.view, twin.sched, twin_svc.view, twin_settings};
    bindings twin_ui{twin, &twin_sv};

    // Controls (or containers) the walk favours, to stay on one screen a while.
    std::vector<std::string> favour;

    // Counts of what the walk has done, for its own sanity checks.
    std::set<int> phases_seen;
    // Controls the table offered that no view names yet (screens still to be
    // written): acted on through the table instead, and listed by the test.
    std::set<std::string> without_view;
    int steps_done = 0, taps = 0, keys_typed = 0, holds = 0, alerts_closed = 0, rows_moved = 0;

private:
    bool has_view(const std::string& control) const;
    struct target {
        QQuickItem* item = nullptr;
        QPoint global;
        std::string why;
    };
    nlohmann::json pick(const nlohmann::json& options);
    std::string pick_text(const std::string& control, int max_length);
    target resolve(const nlohmann::json& cmd);
    QQuickItem* row_item(QQuickItem* view, size_t row, const std::string& op, std::string& why);
    std::string place(QQuickItem* item, target& t);
    void settle();
    std::string wait_for(int releases, int key_releases);
    std::string click(const target& t);
    std::string press_hold(const target& t, int hold_ms, const std::string& name);
    std::string type_into(const target& t, const std::string& text, bool accept);
    std::string apply(bindings& ui, const std::function<void(int64_t)>& advance, const nlohmann::json& cmd);
    std::string apply_twin(const nlohmann::json& cmd);
    void advance_both(int64_t ms);
    std::string let_time_pass_and_check();
    nlohmann::json snapshot(const bindings& ui, const game_ctrl& g, const headless::headless_platform& hp) const;
    std::string compare();
    std::string views_match();
    nlohmann::json reader_call(const nlohmann::json& cmd, std::string& why);
    nlohmann::json command_for(QQuickItem* item) const;
    QProcess* reader_ = nullptr;
    std::string code_private();

    QSize size_;
    std::mt19937 rng_;
    x_input x_;
    class event_counter;
    event_counter* counter_ = nullptr;
    std::vector<std::string> history_;
};

}  // namespace ravi::test
