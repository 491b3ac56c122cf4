#pragma once
// A whole game played through the control table the way a table of people
// would: the roster typed in, each player setting his code, the seats tapped
// together on the role screen, the options set, and then any control a
// person can reach, chosen at random, until the end screen. Each player types
// his own code when the phone asks for it (mostly right, sometimes wrong).
// Every command is recorded, so a walk replays exactly in ravi-drive.
//
// Used by the random walk (tests/core) and the whole-game benchmark (bench/).
// To teach the walk a new screen: give its controls a weight in weight_of().

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/catalogue.h"
#include "core/game_ctrl.h"
#include "platform/headless/headless.h"
#include "ui/bindings.h"

namespace ravi::play {

struct table {
    std::vector<std::string> names;
    std::vector<std::string> codes;         // three digits each, parallel to names
    std::vector<std::vector<int>> seats;    // catalogue positions of each seat's roles
    bool codes_on = false;
    bool lastcard_on = true;
    bool deal_at_random = true;
};

// A table of `players` (5 to 20): one role of the catalogue per seat, some
// seats merged with a second or third role of their side, at least one mafia
// seat and more citizens than mafia.
inline table random_table(std::mt19937& rng, int players) {
    table t;
    std::vector<int> mafia, city;
    const auto& cat = catalogue_roles();
    for (int i = 0; i < static_cast<int>(cat.size()); ++i) (cat[static_cast<size_t>(i)].is_mafia_rol ? mafia : city).push_back(i);
    std::shuffle(mafia.begin(), mafia.end(), rng);
    std::shuffle(city.begin(), city.end(), rng);
    const int lo = std::max(1, players - static_cast<int>(city.size()));
    const int hi = std::min(static_cast<int>(mafia.size()), (players - 1) / 2);
    const int m = lo + static_cast<int>(rng() % static_cast<uint32_t>(std::max(1, hi - lo + 1)));
    // Seats first, one role each; the roles left over may be merged into seats of their side.
    std::vector<std::vector<int>> mseats, cseats;
    for (int i = 0; i < m; ++i) mseats.push_back({mafia[static_cast<size_t>(i)]});
    for (int i = 0; i < players - m; ++i) cseats.push_back({city[static_cast<size_t>(i)]});
    auto merge = [&](std::vector<std::vector<int>>& seats, const std::vector<int>& pool, size_t from) {
        for (size_t i = from; i < pool.size(); ++i)
            if (rng() % 3 == 0) seats[rng() % seats.size()].push_back(pool[i]);
    };
    merge(mseats, mafia, static_cast<size_t>(m));
    merge(cseats, city, static_cast<size_t>(players - m));
    for (auto& s : mseats) t.seats.push_back(s);
    for (auto& s : cseats) t.seats.push_back(s);
    std::shuffle(t.seats.begin(), t.seats.end(), rng);
    for (int i = 0; i < players; ++i) {
        t.names.push_back("p" + std::to_string(i + 1));
        t.codes.push_back(std::to_string(100 + rng() % 900));
    }
    t.codes_on = rng() % 2 == 0;
    t.lastcard_on = rng() % 4 != 0;
    t.deal_at_random = rng() % 5 != 0;
    return t;
}

class walker {
public:
    // The check runs after every command; a non-empty answer stops the walk.
    using check_fn = std::function<std::string(const game_ctrl&)>;

    walker(uint32_t seed, table t) : t_(std::move(t)), rng_(seed) {
        hp_.random.seed(seed);
        script_.push_back({{"seed", seed}});
        script_.push_back({{"start", nlohmann::json::object()}});
        g_.start_up();
    }

    game_ctrl& game() { return g_; }
    bindings& controls() { return ui_; }
    const std::string& failure() const { return failure_; }
    int steps() const { return steps_; }
    check_fn check;

    // The script that replays this walk in ravi-drive, one command a line.
    std::string script() const {
        std::string out;
        for (const auto& c : script_) out += c.dump() + "\n";
        return out;
    }

    // The roster typed in, codes set, seats composed, options set, game started.
    bool set_up() {
        do_("click", "btn_open_users");
        for (size_t i = 0; i < t_.names.size(); ++i) {
            run({{"set", "inp_pl_name"}, {"text", t_.names[i]}});
            do_("click", "btn_add_player");
            for (char d : t_.codes[i]) do_("click", std::string("btn_pass_") + d);
            do_("click", "btn_save_pass");
        }
        do_("click", "btn_home_users");
        do_("click", "btn_open_rol");
        const auto& cat = catalogue_roles();
        for (const auto& seat : t_.seats) {
            for (int p : seat)
                run({{"tap", "base_scroll_rol"}, {"text", cat[static_cast<size_t>(p)].Displayname}});
            do_("click", "btn_next_rol");
        }
        do_("click", "btn_home_rols");
        do_("click", "btn_new_game");
        run({{"set", "toggle_plpass"}, {"on", t_.codes_on}});
        run({{"set", "toggle_lastcard"}, {"on", t_.lastcard_on}});
        run({{"set", "toggle_automatic_rol"}, {"on", t_.deal_at_random}});
        do_("click", "btn_start_new_game");
        close_alerts();
        return failure_.empty() && g_.chk_game_run();
    }

    // For tables the role screen cannot make (more seats than the catalogue has
    // roles): roster and seats put in directly, then the options and the start
    // through the controls. Such a walk does not replay in the driver.
    bool set_up_direct(const std::vector<base_rol>& seats) {
        g_.players = t_.names;
        g_.players_pass = t_.codes;
        g_.selected_rols_game = seats;
        script_.push_back({{"note", "roster and seats set directly"}});
        do_("click", "btn_new_game");
        run({{"set", "toggle_plpass"}, {"on", t_.codes_on}});
        run({{"set", "toggle_lastcard"}, {"on", t_.lastcard_on}});
        run({{"set", "toggle_automatic_rol"}, {"on", true}});
        do_("click", "btn_start_new_game");
        close_alerts();
        return failure_.empty() && g_.chk_game_run();
    }

    // Plays until the end screen (or, touching anything, until the game no
    // longer runs); false when that did not come within max_steps or a command failed.
    bool play(int max_steps) {
        while (failure_.empty() && !over() && steps_ < max_steps) {
            ++steps_;
            step();
        }
        return failure_.empty() && over();
    }

    // A person who touches anything he can reach, each control alike:
    // leaving the game, the setup screens, typing anything into a field. The
    // walk is then over at the end screen or when the game is dropped.
    bool any_touch = false;
    bool over() const { return g_.all_act_night_ctrl.game_end || (any_touch && !g_.chk_game_run()); }

    // How likely a person is to touch a control, against 8 for an ordinary one.
    static double weight_of(const std::string& name) {
        // Leaving the game or undoing the setup: a walk of whole games leaves that to the other walk.
        static const char* const never[] = {"btn_startnew_game", "btn_reset_pl",     "btn_reset_rol",
                                            "btn_close_option",  "btn_end_home",     "btn_end_new_game",
                                            "btn_open_users",    "btn_open_rol",     "btn_new_game",
                                            "btn_open_help",     "btn_open_shop",    "btn_save_players",
                                            "btn_load_players",  "btn_save_rols",    "btn_load_rol"};
        for (const char* n : never)
            if (name == n) return 0;
        if (name == "btn_home_game") return 0.3;  // and back through btn_open_game
        if (name == "btn_show_status_city") return 2;
        return 8;
    }

private:
    void do_(const char* verb, const std::string& name) { run({{verb, name}}); }

    // Applies one command through the control table and records it.
    void run(const nlohmann::json& cmd) {
        if (!failure_.empty()) return;
        script_.push_back(cmd);
        outcome err = outcome::done();
        if (cmd.contains("click")) err = ui_.click(cmd["click"].get<std::string>());
        else if (cmd.contains("press")) err = ui_.press(cmd["press"].get<std::string>());
        else if (cmd.contains("release")) err = ui_.release(cmd["release"].get<std::string>());
        else if (cmd.contains("close_alert")) err = ui_.close_alert(cmd["close_alert"].get<size_t>());
        else if (cmd.contains("advance_ms")) headless::advance(g_.sched, hp_.clock, cmd["advance_ms"].get<int64_t>());
        else if (cmd.contains("set") && cmd.contains("on")) err = ui_.set_on(cmd["set"].get<std::string>(), cmd["on"].get<bool>());
        else if (cmd.contains("set")) err = ui_.set_text(cmd["set"].get<std::string>(), cmd["text"].get<std::string>());
        else if (cmd.contains("tap") && cmd.contains("text"))
            err = ui_.tap_text(cmd["tap"].get<std::string>(), cmd["text"].get<std::string>(), cmd.value("op", std::string()));
        else if (cmd.contains("tap"))
            err = ui_.tap(cmd["tap"].get<std::string>(), cmd["row"].get<size_t>(), cmd.value("op", std::string()));
        if (!err.ok()) failure_ = "refused: " + cmd.dump() + ": " + err.why();
        else if (check)
            if (auto fault = check(g_); !fault.empty()) failure_ = "after " + cmd.dump() + ": " + fault;
    }

    void close_alerts() {
        while (failure_.empty() && !g_.alerts.rows.empty()) run({{"close_alert", 0}});
    }

    static std::string control_of(const nlohmann::json& cmd) {
        for (const char* verb : {"click", "press", "tap", "set"})
            if (cmd.contains(verb)) return cmd[verb].get<std::string>();
        return {};
    }

    // The player the code panel names, or -1.
    int asked_player() const {
        const std::string& heading = g_.txt_namepl_pass.text;
        for (size_t i = 0; i < t_.names.size(); ++i) {
            const std::string& n = t_.names[i];
            if (heading.compare(0, n.size(), n) == 0 && heading.size() > n.size() && heading[n.size()] == ' ')
                return static_cast<int>(i);
        }
        return -1;
    }

    void step() {
        // The code gate: the player named types his own code, now and then a wrong key.
        if (g_.panel_pass.shown && !g_.btn_save_pass.shown && rng_() % 10 != 0) {
            const int who = asked_player();
            const std::string typed = g_.txt_pass.text;
            if (who >= 0 && t_.codes[static_cast<size_t>(who)].compare(0, typed.size(), typed) == 0) {
                if (typed.size() == 3) do_("click", "btn_enter_pass");
                else do_("click", std::string("btn_pass_") + t_.codes[static_cast<size_t>(who)][typed.size()]);
                return;
            }
            do_("click", "btn_del_pass");
            return;
        }
        const auto options = ui_.touchable();
        // A list counts as one control: its rows share its weight, so a long
        // list of players does not drown the button beside it.
        std::map<std::string, int> rows_of;
        for (const auto& cmd : options)
            if (cmd.contains("tap")) ++rows_of[cmd["tap"].get<std::string>()];
        std::vector<double> weights;
        for (const auto& cmd : options) {
            if (any_touch) weights.push_back(cmd.contains("tap") ? 1.0 / rows_of[control_of(cmd)] : 1.0);
            else if (cmd.contains("close_alert")) weights.push_back(2);
            else if (cmd.contains("set")) weights.push_back(0);  // nothing to type during a game
            else if (cmd.contains("tap")) weights.push_back(weight_of(control_of(cmd)) / rows_of[control_of(cmd)]);
            else weights.push_back(weight_of(control_of(cmd)));
        }
        weights.push_back(any_touch ? 1 : 3);  // let the clock run
        std::discrete_distribution<size_t> choose(weights.begin(), weights.end());
        const size_t pick = choose(rng_);
        if (pick >= options.size()) {
            run({{"advance_ms", static_cast<int64_t>(rng_() % 2500)}});
            return;
        }
        const auto& cmd = options[pick];
        if (cmd.contains("set") && !cmd.contains("on")) {
            static const char* const typed[] = {"", "علی", "p1", "\u202eمهدی\u202c", "😀 رضا", "a\nb", "'\"<b>x</b>",
                                                "123", "12a", "نامی بسیار بسیار بسیار بسیار بسیار بسیار بسیار بلند"};
            run({{"set", cmd["set"]}, {"text", typed[rng_() % std::size(typed)]}});
            return;
        }
        run(cmd);
        // One finger holds, for a while, and lets go: a hold ends before anything else is touched.
        if (cmd.contains("press")) {
            run({{"advance_ms", static_cast<int64_t>(rng_() % 1600)}});
            run({{"release", cmd["press"]}});
        }
    }

    table t_;
    std::mt19937 rng_;
    headless::headless_platform hp_;
    game_ctrl g_{hp_.view};
    bindings ui_{g_};
    std::vector<nlohmann::json> script_;
    std::string failure_;
    int steps_ = 0;
};

}  // namespace ravi::play
