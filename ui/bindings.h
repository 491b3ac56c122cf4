#pragma once
// The one table that names every control of the controller, says where it
// sits on screen (its panel and its place in the stacking order) and binds it
// to the operation it runs. The views and the driver both go through it, so a
// person and a script can do exactly the same things. Plain C++: no Qt here.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_ctrl.h"

namespace ravi {

namespace services { struct components; }

using control_ref = std::variant<panel*, label*, button*, image*, fill_bar*, toggle*, text_input*, container_base*>;

enum class control_kind { panel, label, button, hold_button, image, fill_bar, toggle, text_input, container };

struct control_entry {
    std::string name;
    control_ref ref;
    control_kind kind;
    int parent = -1;         // index of the holding panel, -1 at the top
    bool blocks = false;     // a shown panel that covers everything stacked under it
    std::function<void()> action;   // click, set handler (after the value changed), or press
    std::function<void()> release;  // hold buttons
};

// What a touch or a driver command came to: done, or refused and why
// (English, for the driver, the log and the tests).
class outcome {
public:
    static outcome done() { return {}; }
    static outcome refused(std::string why) {
        outcome o;
        o.refused_ = true;
        o.why_ = std::move(why);
        return o;
    }
    bool ok() const { return !refused_; }
    explicit operator bool() const { return ok(); }
    const std::string& why() const { return why_; }  // empty when done

private:
    bool refused_ = false;
    std::string why_;
};

class bindings {
public:
    // With the service components, their controls join the table (add_services).
    explicit bindings(game_ctrl& g, services::components* sv = nullptr);

    const std::vector<control_entry>& controls() const { return entries_; }
    const control_entry* find(std::string_view name) const;
    int index_of(std::string_view name) const;

    // Shown, and every panel that holds it shown.
    bool visible(int i) const;
    // Visible, interactable, and under no shown panel that takes all touches.
    bool reachable(int i) const;
    // Under a shown panel that takes all touches and is not one of its own
    // (the game panel is not covered by the talk panel it holds). The views
    // hide what is covered, so nothing under such a panel is offered.
    bool covered(int i) const;

    outcome click(std::string_view name);
    outcome press(std::string_view name);
    outcome release(std::string_view name);
    outcome set_text(std::string_view name, const std::string& text);
    outcome set_on(std::string_view name, bool on);
    outcome tap(std::string_view container_name, size_t row, std::string_view op = "");
    outcome tap_text(std::string_view container_name, const std::string& text, std::string_view op = "");
    outcome close_alert(size_t position);

    // What a person could touch now, as driver commands, in screen order.
    nlohmann::json touchable() const;
    nlohmann::json dump_control(int i) const;
    // Index of the main panel now shown, or -1.
    int shown_panel() const;

    game_ctrl& game() { return g_; }

    // The sign-in gate, the shop and advertising, by their prefixed names
    // ("shop_mngr.btn_retry"); they lie over every panel of the game. Call
    // once, before a bridge is made on the table.
    void add_services(services::components& sv);

private:
    int add(std::string name, control_ref ref, control_kind kind, int parent, std::function<void()> action = {},
            std::function<void()> release = {}, bool blocks = false);
    outcome reach(int i) const;  // refused when a person could not touch control i now
    bool holds(int outer, int inner) const;  // `inner` lies in panel `outer`
    std::vector<int> blocking_;              // the panels that take all touches, bottom to top
    void check_invariants() const;  // after every action, in Debug builds
    void step_done();               // after every action: the save, then the check
    // Buttons that carry no state of the controller live here.
    button* plain() { return &plain_.emplace_back(); }
    std::deque<button> plain_;
    game_ctrl& g_;
    std::vector<control_entry> entries_;
    std::unordered_map<std::string, int> by_name_;
};

}  // namespace ravi
