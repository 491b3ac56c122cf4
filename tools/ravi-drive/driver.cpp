#include "tools/ravi-drive/driver.h"

#include <climits>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "core/game_ctrl.h"
#include "platform/headless/headless.h"
#include "tools/ravi-drive/records_json.h"
#include "ui/bindings.h"

namespace ravi::drive {

using json = nlohmann::json;

// Answers the game's draws from the scripted source. A queued value outside
// a draw's range becomes an error of the current line instead of an exception:
// a draw made inside a scheduler task could not carry one out.
class guarded_random : public random_source {
public:
    explicit guarded_random(headless::scripted_random& r) : r_(r) {}
    int32_t range(int32_t lo, int32_t hi) override {
        try {
            return r_.range(lo, hi);
        } catch (const std::out_of_range& e) {
            if (failure.empty()) failure = e.what();
            return lo;  // in range, so the game stays sound until the line is reported
        }
    }
    std::string failure;

private:
    headless::scripted_random& r_;
};

struct session {
    headless::headless_platform hp;
    guarded_random rnd{hp.random};
    platform view{hp.store, hp.sound, hp.clock, rnd, hp.screen, hp.device, hp.log, hp.http};
    std::unique_ptr<game_ctrl> g;
    std::unique_ptr<bindings> ui;
    // How much of each recorder earlier dumps have handed out.
    size_t sounds_seen = 0, draws_seen = 0, log_seen = 0, http_seen = 0;

    game_ctrl& game() { return *g; }
};

namespace {

// A command that cannot run (code 1) or a malformed line (code 2).
struct failure {
    int code;
    std::string what;
};
[[noreturn]] void fail(std::string what) { throw failure{1, std::move(what)}; }
[[noreturn]] void malformed(std::string what) { throw failure{2, std::move(what)}; }

std::string text_of(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

// ---------------------------------------------------------------------------
// Arguments of operations: how each parameter type is read from JSON.

template <class T> struct arg_of;

template <> struct arg_of<int32_t> {
    using store = int32_t;
    static constexpr const char* name = "int";
    static bool read(session&, const json& j, store& out, std::string&) {
        if (!j.is_number_integer()) return false;
        if (j.is_number_unsigned() ? j.get<uint64_t>() > INT32_MAX
                                   : (j.get<int64_t>() < INT32_MIN || j.get<int64_t>() > INT32_MAX))
            return false;
        out = j.get<int32_t>();
        return true;
    }
    static store& pass(store& s) { return s; }
};

template <> struct arg_of<uint64_t> {
    using store = uint64_t;
    static constexpr const char* name = "id";
    static bool read(session&, const json& j, store& out, std::string&) {
        if (!j.is_number_integer() || (!j.is_number_unsigned() && j.get<int64_t>() < 0)) return false;
        out = j.get<uint64_t>();
        return true;
    }
    static store& pass(store& s) { return s; }
};

template <> struct arg_of<bool> {
    using store = bool;
    static constexpr const char* name = "bool";
    static bool read(session&, const json& j, store& out, std::string&) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
    static store& pass(store& s) { return s; }
};

template <> struct arg_of<std::string> {
    using store = std::string;
    static constexpr const char* name = "string";
    static bool read(session&, const json& j, store& out, std::string&) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    static store& pass(store& s) { return s; }
};

// A role of the catalogue, by its nameRol or Displayname, or by its position.
template <> struct arg_of<rol> {
    using store = rol;
    static constexpr const char* name = "role";
    static bool read(session& s, const json& j, store& out, std::string& why) {
        const auto& cat = s.game().all_base_rols;
        if (j.is_number_integer()) {
            const auto p = j.get<int64_t>();
            if (p < 0 || p >= static_cast<int64_t>(cat.size())) {
                why = "no role at catalogue position " + std::to_string(p);
                return false;
            }
            out = cat[static_cast<size_t>(p)];
            return true;
        }
        if (!j.is_string()) return false;
        const auto n = j.get<std::string>();
        for (const auto& r : cat)
            if (r.nameRol == n || r.Displayname == n) {
                out = r;
                return true;
            }
        why = "no role " + n + " in the catalogue";
        return false;
    }
    static store& pass(store& s) { return s; }
};

// A text input of the controller, by its control name.
template <> struct arg_of<text_input> {
    using store = text_input*;
    static constexpr const char* name = "input";
    static bool read(session& s, const json& j, store& out, std::string& why) {
        if (!j.is_string()) return false;
        const auto* e = s.ui->find(j.get<std::string>());
        auto* t = e ? std::get_if<text_input*>(&e->ref) : nullptr;
        if (!t) {
            why = j.get<std::string>() + " is not a text input";
            return false;
        }
        out = *t;
        return true;
    }
    static text_input& pass(store& s) { return *s; }
};

template <class P> using arg_t = arg_of<std::remove_cvref_t<P>>;

// ---------------------------------------------------------------------------
// The table of operations that `call` runs and that `NAME:ARGS` dumps ask.

struct op_form {
    std::string signature;  // "(int, string)"
    bool query = false;     // answers a question without changing the game
    bool needs_game = true;
    // "" after running, with the result; otherwise why the arguments do not fit.
    std::function<std::string(session&, const json& args, ojson& result)> run;
};

template <class R> ojson result_of(R&& r) { return value_json(r); }

// What an answer is, for the usage text.
template <class R> constexpr const char* answer_name() {
    if constexpr (std::is_same_v<R, bool>) return "bool";
    else if constexpr (std::is_same_v<R, int32_t> || std::is_same_v<R, int>) return "int";
    else if constexpr (std::is_same_v<R, std::string>) return "string";
    else if constexpr (std::is_same_v<R, std::optional<int32_t>>) return "int or null";
    else if constexpr (std::is_same_v<R, const base_rol*>) return "seat or null";
    else return "JSON";
}

class op_table {
public:
    op_table();

    const std::vector<op_form>* find(const std::string& name) const {
        auto it = forms_.find(name);
        return it == forms_.end() ? nullptr : &it->second;
    }
    const std::vector<std::string>& names() const { return order_; }

private:
    template <class R, class... P> void add(const std::string& name, bool query, bool needs_game,
                                            std::function<R(session&, P...)> fn) {
        op_form f;
        f.query = query;
        f.needs_game = needs_game;
        std::string sig;
        ((sig += (sig.empty() ? "" : ", ") + std::string(arg_t<P>::name)), ...);
        f.signature = "(" + sig + ")";
        if constexpr (!std::is_void_v<R>) f.signature += std::string(" -> ") + answer_name<R>();
        f.run = [fn](session& s, const json& args, ojson& result) -> std::string {
            if (args.size() != sizeof...(P))
                return "takes " + std::to_string(sizeof...(P)) + " argument" + (sizeof...(P) == 1 ? "" : "s");
            return invoke(fn, s, args, result, std::index_sequence_for<P...>{});
        };
        if (!forms_.count(name)) order_.push_back(name);
        forms_[name].push_back(std::move(f));
    }

    template <class R, class... P, size_t... I>
    static std::string invoke(const std::function<R(session&, P...)>& fn, session& s, const json& args,
                              ojson& result, std::index_sequence<I...>) {
        std::tuple<typename arg_t<P>::store...> vals;
        std::string why;
        size_t bad = 0;
        bool ok = true;
        ((ok = ok && (arg_t<P>::read(s, args[I], std::get<I>(vals), why) || (bad = I + 1, false))), ...);
        if (!ok)
            return why.empty() ? "argument " + std::to_string(bad) + " is not of the right type" : why;
        if constexpr (std::is_void_v<R>) {
            fn(s, arg_t<P>::pass(std::get<I>(vals))...);
            result = nullptr;
        } else {
            result = result_of(fn(s, arg_t<P>::pass(std::get<I>(vals))...));
        }
        (void)s;
        return {};
    }

    // A member operation of the controller; const ones answer questions.
    template <class R, class... P> void member(const std::string& n, R (game_ctrl::*f)(P...)) {
        add<R, P...>(n, false, true,
                     std::function<R(session&, P...)>([f](session& s, P... p) -> R { return (s.game().*f)(p...); }));
    }
    template <class R, class... P> void member(const std::string& n, R (game_ctrl::*f)(P...) const) {
        add<R, P...>(n, !std::is_void_v<R>, true,
                     std::function<R(session&, P...)>([f](session& s, P... p) -> R { return (s.game().*f)(p...); }));
    }
    template <class R, class... P> void member(const std::string& n, R (*f)(P...)) {
        add<R, P...>(n, !std::is_void_v<R>, true,
                     std::function<R(session&, P...)>([f](session&, P... p) -> R { return f(p...); }));
    }
    // An operation written out here (a default argument, a task to start).
    template <class R, class... P, class F> void custom(const std::string& n, F f) {
        add<R, P...>(n, false, true, std::function<R(session&, P...)>(f));
    }
    // A script of the platform's services; it runs before `start` too.
    template <class... P, class F> void script(const std::string& n, F f) {
        add<void, P...>(n, false, false, std::function<void(session&, P...)>(f));
    }

    std::map<std::string, std::vector<op_form>> forms_;
    std::vector<std::string> order_;
};

op_table::op_table() {
    using G = game_ctrl;
    // ---- start-up and shell ----
    member("start_up", &G::start_up);
    member("initilize_setting", &G::initilize_setting);
    member("chkonandoff", &G::chkonandoff);
    member("show_panel", &G::show_panel);
    member("set_bg_img", &G::set_bg_img);
    member("open_panel_help", &G::open_panel_help);
    member("close_panel_help", &G::close_panel_help);
    member("show_alert", &G::show_alert);
    member("close_alert", &G::close_alert);
    member("play_snd", &G::play_snd);
    member("play_effect", &G::play_effect);
    member("play_bgsnd", &G::play_bgsnd);
    member("change_snd_status", &G::change_snd_status);
    member("play_delayed_shield_snd", &G::play_delayed_shield_snd);
    member("go_home", &G::go_home);
    member("open_panel_game", &G::open_panel_game);
    member("save_option_toggles", &G::save_option_toggles);
    member("open_panel_shop", &G::open_panel_shop);
    member("close_panel_shop", &G::close_panel_shop);

    // ---- records and lookups ----
    member("find_name_by_rol", &G::find_name_by_rol);
    member("find_rol_by_name", &G::find_rol_by_name);
    member("chk_rol_alive", &G::chk_rol_alive);
    member("seat_of", static_cast<const base_rol* (G::*)(const std::string&) const>(&G::seat_of));
    member("alive_count", &G::alive_count);
    member("build_turn_list", &G::build_turn_list);
    custom<bool>("build_turn_list", [](session& s) { return s.game().build_turn_list(); });
    member("current_player", &G::current_player);
    member("move_turn_on", &G::move_turn_on);

    // ---- phase machine and lifecycle ----
    member("open_panel_set_rol_pl", &G::open_panel_set_rol_pl);
    member("open_panel_option_new_game", &G::open_panel_option_new_game);
    member("chk_numberinp_correct", &G::chk_numberinp_correct);
    member("chk_numberinp_correct_takavar", &G::chk_numberinp_correct_takavar);
    member("chk_numberinp_correct_talk", &G::chk_numberinp_correct_talk);
    member("chk_numberinp_correct_chalesh", &G::chk_numberinp_correct_chalesh);
    member("close_panel_option", &G::close_panel_option);
    member("start_new_game", &G::start_new_game);
    member("set_auto_rol", &G::set_auto_rol);
    member("find_rol_for_zehne_ziba", &G::find_rol_for_zehne_ziba);
    member("chk_gunner_in_rol", &G::chk_gunner_in_rol);
    member("night_hint", &G::night_hint);
    member("is_k_us", &G::is_k_us);
    member("chk_game_run", &G::chk_game_run);
    member("open_panel_alert_game_run", &G::open_panel_alert_game_run);
    member("close_panel_alert_game_run", &G::close_panel_alert_game_run);
    member("start_fiil_newgame", &G::start_fiil_newgame);
    member("increse_fill_newgame", &G::increse_fill_newgame);
    member("stop_fill_newgame", &G::stop_fill_newgame);
    member("clear_older_game_to_new_game", &G::clear_older_game_to_new_game);
    member("change_automatic_rol", &G::change_automatic_rol);
    member("read_whole_number", &G::read_whole_number);
    member("normalise_number_input", &G::normalise_number_input);

    // ---- roster ----
    member("open_panel_users", &G::open_panel_users);
    member("show_player", &G::show_player);
    member("add_player", &G::add_player);
    member("delete_player", &G::delete_player);
    member("reset_pl", &G::reset_pl);
    member("save_players", &G::save_players);
    member("load_players", &G::load_players);
    member("swap_players", &G::swap_players);

    // ---- player codes ----
    member("show_panel_for_pl_pass", &G::show_panel_for_pl_pass);
    member("saving_pass", &G::saving_pass);
    member("request_pass", &G::request_pass);
    member("type_pass", &G::type_pass);
    member("del_type_pass", &G::del_type_pass);
    member("chking_pass", &G::chking_pass);

    // ---- role catalogue and selection ----
    member("open_panel_rol", &G::open_panel_rol);
    member("sort_all_rol", &G::sort_all_rol);
    member("choose_role", &G::choose_role);
    member("unchoose_role", &G::unchoose_role);
    member("next_rol", &G::next_rol);
    member("prev_rol", &G::prev_rol);
    member("show_selected_rol", &G::show_selected_rol);
    member("reset_rol", &G::reset_rol);
    member("save_rols", &G::save_rols);
    member("load_rol", &G::load_rol);
    member("find_index_rol", &G::find_index_rol);

    // ---- dealing and reveal ----
    member("sort_all_rol_for_pl", &G::sort_all_rol_for_pl);
    member("next_pl_rol", &G::next_pl_rol);
    member("start_show_rol", &G::start_show_rol);
    member("show_rol", &G::show_rol);
    custom<void>("show_rol_task", [](session& s) { s.game().sched.start(s.game().show_rol_task()); });
    member("show_next_rol", &G::show_next_rol);
    member("stop_reveal_task", &G::stop_reveal_task);

    // ---- talk and challenge ----
    member("start_talk", static_cast<void (G::*)(bool)>(&G::start_talk));
    member("start_talk", static_cast<void (G::*)()>(&G::start_talk));
    member("start_chalesh", &G::start_chalesh);
    member("next_talk", &G::next_talk);
    custom<void>("start_talk_enum", [](session& s) { s.game().sched.start(s.game().start_talk_enum()); });
    custom<void>("start_chalesh_enum", [](session& s) { s.game().sched.start(s.game().start_chalesh_enum()); });
    member("set_talk_heading", &G::set_talk_heading);

    // ---- exit vote ----
    member("show_remain_pl_for_vote_exit", &G::show_remain_pl_for_vote_exit);
    member("show_prompt_vote_exit", &G::show_prompt_vote_exit);
    member("exit_prompt_vote_exit", &G::exit_prompt_vote_exit);
    member("vote_for_exit", &G::vote_for_exit);
    member("start_fiil_no_vote", &G::start_fiil_no_vote);
    member("increse_fill", &G::increse_fill);
    member("stop_fill", &G::stop_fill);
    member("no_exit_vote", &G::no_exit_vote);

    // ---- game end and city status ----
    member("game_end", &G::game_end);
    member("show_status_city", &G::show_status_city);
    member("close_panel_game_end", &G::close_panel_game_end);

    // ---- last-move cards ----
    member("start_choose_last_card", &G::start_choose_last_card);
    member("after_choose_last_card", &G::after_choose_last_card);

    // ---- night ----
    member("start_night_act", &G::start_night_act);
    member("calculate_last_night", &G::calculate_last_night);

    // ---- scripted services of the headless platform ----
    script<int32_t, std::string>("script.http", [](session& s, int32_t status, std::string body) {
        http_response r;
        r.status = status;
        r.body = std::move(body);
        if (status == 0) r.error = "connection error";
        s.hp.http.answers.push_back(std::move(r));
    });
    script<bool>("script.online", [](session& s, bool online) { s.hp.device.online = online; });
}

const op_table& ops() {
    static const op_table t;
    return t;
}

// Runs the operation `name` with `args`; the form is chosen by the arguments.
ojson run_op(session& s, const std::string& name, const json& args, bool queries_only) {
    const auto* forms = ops().find(name);
    if (!forms) fail("unknown operation: " + name);
    if (queries_only && !(*forms)[0].query) fail(name + " is an operation, not a question");
    if ((*forms)[0].needs_game && !s.g) fail(name + " needs the controller: send start first");
    std::vector<std::string> why;
    for (const auto& f : *forms) {
        ojson result;
        auto err = f.run(s, args, result);
        if (err.empty()) {
            if (!s.rnd.failure.empty()) fail(s.rnd.failure);
            return result;
        }
        why.push_back(name + f.signature + ": " + err);
    }
    if (why.size() == 1) fail(why[0]);
    std::string all;
    for (const auto& w : why) all += (all.empty() ? "" : "; ") + w;
    fail("no form of " + name + " takes these arguments: " + all);
}

// ---------------------------------------------------------------------------
// State fields of the controller by name.

using state_fn = std::function<ojson(const game_ctrl&)>;

const std::vector<std::pair<std::string, state_fn>>& state_fields() {
#define RAVI_STATE(f) {#f, [](const game_ctrl& g) { return value_json(g.f); }}
#define RAVI_RUNNING(f) {#f, [](const game_ctrl& g) { return ojson(g.sched.running(g.f)); }}
    static const std::vector<std::pair<std::string, state_fn>> fields = {
        // shell
        RAVI_STATE(list_panel), RAVI_STATE(all_bg_pic), RAVI_STATE(next_alert_id),
        // records
        RAVI_STATE(all_base_rols), RAVI_STATE(all_rols_tmp), RAVI_STATE(players), RAVI_STATE(players_pass),
        RAVI_STATE(base_last_card), RAVI_STATE(tmp_role), RAVI_STATE(index_role), RAVI_STATE(selected_rols_game),
        RAVI_STATE(all_rols_game), RAVI_STATE(real_nm_night), RAVI_STATE(nm_night), RAVI_STATE(players_talk),
        RAVI_STATE(index_pl_talk), RAVI_STATE(nm_pl_talk), RAVI_STATE(mx_pl_talk), RAVI_STATE(mafia_act_end),
        RAVI_STATE(tmp_pl_vote), RAVI_STATE(tmp_pl_rol), RAVI_STATE(all_action_game), RAVI_RUNNING(court_talk),
        RAVI_RUNNING(court_chalesh), RAVI_STATE(automatic_rol), RAVI_STATE(secend_for_talk),
        RAVI_STATE(secend_for_chalesh), RAVI_STATE(taktirandaz_first_night_shoot), RAVI_STATE(all_act_night_ctrl),
        // dealing and reveal
        RAVI_RUNNING(reveal_task),
    };
#undef RAVI_STATE
#undef RAVI_RUNNING
    return fields;
}

const state_fn* find_state(const std::string& name) {
    for (const auto& [n, f] : state_fields())
        if (n == name) return &f;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Dumps.

// The part of a recorder that earlier dumps have not handed out yet.
template <class F> ojson since(size_t& seen, size_t size, F item) {
    ojson a = ojson::array();
    for (size_t i = seen < size ? seen : size; i < size; ++i) a.push_back(item(i));
    seen = size;
    return a;
}

void need_game(session& s, const std::string& item) {
    if (!s.g) fail(item + " needs the controller: send start first");
}

ojson dump_item(session& s, const std::string& item) {
    auto& hp = s.hp;
    if (item == "sounds")
        return since(s.sounds_seen, hp.sound.events.size(), [&](size_t i) { return ojson(hp.sound.events[i]); });
    if (item == "draws")
        return since(s.draws_seen, hp.random.draws.size(), [&](size_t i) {
            const auto& d = hp.random.draws[i];
            return ojson{{"lo", d.lo}, {"hi", d.hi}, {"value", d.value}};
        });
    if (item == "log")
        return since(s.log_seen, hp.log.lines.size(), [&](size_t i) { return ojson(hp.log.lines[i]); });
    if (item == "http")
        return since(s.http_seen, hp.http.requests.size(), [&](size_t i) {
            const auto& r = hp.http.requests[i];
            return ojson{{"method", r["method"]}, {"url", r["url"]}, {"headers", r["headers"]}, {"body", r["body"]}};
        });
    if (item == "store") return ojson(hp.store.dump());
    if (item == "now_ms") return hp.clock.now;

    if (const auto colon = item.find(':'); colon != std::string::npos) {
        const auto name = item.substr(0, colon);
        const json args = json::parse(item.substr(colon + 1), nullptr, false);
        if (!args.is_array()) fail("the arguments of " + name + " are not a JSON array: " + item);
        return run_op(s, name, args, true);
    }

    need_game(s, item);
    auto& g = s.game();
    if (item == "alerts") {
        ojson a = ojson::array();
        for (const auto& r : g.alerts.rows) a.push_back(r.txt_msg_alert.text);
        return a;
    }
    if (item == "bg") {
        for (size_t i = 0; i < g.all_bg_pic.size(); ++i)
            if (g.all_bg_pic[i] == g.bg_img.pic) return i;
        return nullptr;
    }
    if (item == "shown_panel") {
        const int p = s.ui->shown_panel();
        return p < 0 ? ojson() : ojson(p);
    }
    if (item == "touchable") return ojson(s.ui->touchable());
    if (const int i = s.ui->index_of(item); i >= 0) return ojson(s.ui->dump_control(i));
    if (const auto* f = find_state(item)) return (*f)(g);
    static const std::string night_prefix = "all_act_night_ctrl.";
    if (item.rfind(night_prefix, 0) == 0) {
        const auto all = value_json(g.all_act_night_ctrl);
        const auto field = item.substr(night_prefix.size());
        if (!all.contains(field)) fail("unknown field of all_act_night_ctrl: " + field);
        return all[field];
    }
    fail("unknown item: " + item);
}

// ---------------------------------------------------------------------------
// Commands.

struct command {
    const char* key;
    std::vector<const char*> extras;  // the other members the line may carry
    void (*run)(session&, const json& line, std::ostream& out);
};

int64_t whole(const json& j, const char* what, int64_t lo, int64_t hi) {
    if (!j.is_number_integer()) malformed(std::string(what) + " must be a whole number");
    if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(hi)
                               : (j.get<int64_t>() < lo || j.get<int64_t>() > hi))
        malformed(std::string(what) + " is out of range");
    return j.get<int64_t>();
}

const std::string& name_of(const json& j, const char* cmd) {
    if (!j.is_string()) malformed(std::string(cmd) + " takes a name");
    return j.get_ref<const std::string&>();
}

void need_started(session& s, const char* cmd) {
    if (!s.g) fail(std::string(cmd) + " needs the controller: send start first");
}

void refused(const std::string& why) {
    if (!why.empty()) fail(why);
}

void cmd_store(session& s, const json& line, std::ostream&) {
    const auto& v = line["store"];
    if (!v.is_object()) malformed("store takes an object of keys");
    if (s.g) fail("store preloads keys before start");
    for (const auto& [k, x] : v.items()) {
        if (x.is_string())
            s.hp.store.values[k] = x.get<std::string>();
        else
            s.hp.store.values[k] = static_cast<int32_t>(whole(x, "a stored number", INT32_MIN, INT32_MAX));
    }
}

void cmd_seed(session& s, const json& line, std::ostream&) {
    s.hp.random.seed(static_cast<uint32_t>(whole(line["seed"], "seed", 0, UINT32_MAX)));
}

void cmd_random(session& s, const json& line, std::ostream&) {
    const auto& v = line["random"];
    if (!v.is_array()) malformed("random takes an array of whole numbers");
    std::vector<int32_t> values;
    for (const auto& x : v) values.push_back(static_cast<int32_t>(whole(x, "a random value", INT32_MIN, INT32_MAX)));
    s.hp.random.queue.insert(s.hp.random.queue.end(), values.begin(), values.end());
}

void cmd_start(session& s, const json& line, std::ostream&) {
    const auto& v = line["start"];
    if (!v.is_object()) malformed("start takes an object of options");
    bool android = false, online = true;
    for (const auto& [k, x] : v.items()) {
        if (k != "android" && k != "online") malformed("unknown start option: " + k);
        if (!x.is_boolean()) malformed("start option " + k + " takes true or false");
        (k == "android" ? android : online) = x.get<bool>();
    }
    if (s.g) fail("the controller has already started");
    s.hp.device.android = android;
    s.hp.device.online = online;
    s.g = std::make_unique<game_ctrl>(s.view);
    s.ui = std::make_unique<bindings>(*s.g);
    s.g->start_up();
}

void cmd_call(session& s, const json& line, std::ostream&) {
    const auto& name = name_of(line["call"], "call");
    json args = json::array();
    if (line.contains("args")) {
        args = line["args"];
        if (!args.is_array()) malformed("args must be an array");
    }
    run_op(s, name, args, false);
}

void cmd_set(session& s, const json& line, std::ostream&) {
    const auto& name = name_of(line["set"], "set");
    const bool text = line.contains("text"), on = line.contains("on");
    if (text == on) malformed("set takes either text or on");
    if (text && !line["text"].is_string()) malformed("text must be a string");
    if (on && !line["on"].is_boolean()) malformed("on must be true or false");
    need_started(s, "set");
    refused(text ? s.ui->set_text(name, line["text"].get<std::string>()) : s.ui->set_on(name, line["on"].get<bool>()));
}

void cmd_click(session& s, const json& line, std::ostream&) {
    const auto& name = name_of(line["click"], "click");
    need_started(s, "click");
    refused(s.ui->click(name));
}

void cmd_press(session& s, const json& line, std::ostream&) {
    const auto& name = name_of(line["press"], "press");
    need_started(s, "press");
    refused(s.ui->press(name));
}

void cmd_release(session& s, const json& line, std::ostream&) {
    const auto& name = name_of(line["release"], "release");
    need_started(s, "release");
    refused(s.ui->release(name));
}

void cmd_tap(session& s, const json& line, std::ostream&) {
    const auto& name = name_of(line["tap"], "tap");
    const bool row = line.contains("row"), text = line.contains("text");
    if (row == text) malformed("tap takes either row or text");
    std::string op;
    if (line.contains("op")) {
        if (!line["op"].is_string()) malformed("op must be a string");
        op = line["op"].get<std::string>();
    }
    if (text && !line["text"].is_string()) malformed("text must be a string");
    const auto r = row ? whole(line["row"], "row", 0, INT32_MAX) : 0;
    need_started(s, "tap");
    refused(row ? s.ui->tap(name, static_cast<size_t>(r), op) : s.ui->tap_text(name, line["text"].get<std::string>(), op));
}

void cmd_close_alert(session& s, const json& line, std::ostream&) {
    const auto p = whole(line["close_alert"], "close_alert", 0, INT32_MAX);
    need_started(s, "close_alert");
    refused(s.ui->close_alert(static_cast<size_t>(p)));
}

void cmd_advance_ms(session& s, const json& line, std::ostream&) {
    const auto ms = whole(line["advance_ms"], "advance_ms", 0, INT64_MAX);
    need_started(s, "advance_ms");
    headless::advance(s.g->sched, s.hp.clock, ms);
    // Answers to requests sent so far arrive once time has moved.
    s.hp.http.deliver();
}

void cmd_dump(session& s, const json& line, std::ostream& out) {
    const auto& items = line["dump"];
    if (!items.is_array()) malformed("dump takes an array of item names");
    for (const auto& it : items)
        if (!it.is_string()) malformed("dump items are names");
    ojson answer = ojson::object();
    for (const auto& it : items) {
        const auto& name = it.get_ref<const std::string&>();
        answer[name] = dump_item(s, name);
    }
    out << answer.dump(-1, ' ', false, ojson::error_handler_t::replace) << '\n';
}

const std::vector<command>& commands() {
    static const std::vector<command> all = {
        {"store", {}, cmd_store},
        {"seed", {}, cmd_seed},
        {"random", {}, cmd_random},
        {"start", {}, cmd_start},
        {"call", {"args"}, cmd_call},
        {"set", {"text", "on"}, cmd_set},
        {"click", {}, cmd_click},
        {"press", {}, cmd_press},
        {"release", {}, cmd_release},
        {"tap", {"row", "text", "op"}, cmd_tap},
        {"close_alert", {}, cmd_close_alert},
        {"advance_ms", {}, cmd_advance_ms},
        {"dump", {}, cmd_dump},
    };
    return all;
}

}  // namespace

driver::driver() : s_(std::make_unique<session>()) {}
driver::~driver() = default;

int driver::run_line(const std::string& raw, int n, std::ostream& out) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) return 0;
    try {
        const json j = json::parse(line, nullptr, false);
        if (j.is_discarded()) malformed("not JSON");
        if (!j.is_object()) malformed("not a JSON object");
        const command* cmd = nullptr;
        for (const auto& c : commands())
            if (j.contains(c.key)) {
                if (cmd) malformed(std::string("two commands on one line: ") + cmd->key + ", " + c.key);
                cmd = &c;
            }
        if (!cmd) malformed(j.empty() ? "no command" : "unknown command: " + j.begin().key());
        for (const auto& [k, v] : j.items()) {
            if (k == cmd->key) continue;
            bool known = false;
            for (const char* e : cmd->extras) known = known || k == e;
            if (!known) malformed(std::string(cmd->key) + " takes no member " + k);
        }
        s_->rnd.failure.clear();
        cmd->run(*s_, j, out);
        if (!s_->rnd.failure.empty()) fail(s_->rnd.failure);
        return 0;
    } catch (const failure& f) {
        out << text_of(ojson{{"error", f.what}, {"line", n}}) << '\n';
        return f.code;
    } catch (const std::exception& e) {
        out << text_of(ojson{{"error", e.what()}, {"line", n}}) << '\n';
        return 1;
    }
}

int driver::run(std::istream& in, std::ostream& out) {
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        const int rc = run_line(line, ++n, out);
        out.flush();
        if (rc != 0) return rc;
    }
    return 0;
}

std::string driver::usage() {
    std::ostringstream o;
    o << "usage: ravi-drive [SCRIPT.jsonl]   (no script: commands from standard input, answered line by line)\n"
         "       ravi-drive --help\n"
         "\n"
         "Each line is one JSON object with exactly one command:\n"
         "  {\"store\": {\"KEY\": 1, \"KEY2\": \"text\"}}      before start: preload the persistent store\n"
         "  {\"seed\": 7}                                  seed for draws once the queue is empty (default 1)\n"
         "  {\"random\": [3, 0, 1]}                        queue answers for the next random draws\n"
         "  {\"start\": {\"android\": false, \"online\": true}}  construct the controller and run start-up\n"
         "  {\"call\": \"NAME\", \"args\": [..]}               run an operation (args may be left out)\n"
         "  {\"set\": \"CONTROL\", \"text\": \"..\"}             type into a text input and end the edit\n"
         "  {\"set\": \"CONTROL\", \"on\": true}               set a toggle as tapping it would\n"
         "  {\"click\": \"CONTROL\"}                         click a button\n"
         "  {\"press\": \"CONTROL\"} / {\"release\": \"CONTROL\"}  press and release a hold-to-confirm control\n"
         "  {\"tap\": \"CONTAINER\", \"row\": 2}               tap a row (or \"text\": \"..\" for the first row that\n"
         "                                               reads so; \"op\": \"change_up\" for another control of it)\n"
         "  {\"close_alert\": 0}                           close the open alert at that position, oldest first\n"
         "  {\"advance_ms\": 1000}                         advance the virtual clock, then deliver HTTP answers\n"
         "  {\"dump\": [ITEMS]}                            print one object with one member per item\n"
         "\n"
         "Dump items: a control name; a state field; all_act_night_ctrl.FIELD; a question NAME:[ARGS]\n"
         "(operations marked ? below); the recorders alerts, sounds, bg, shown_panel, draws, log, http,\n"
         "store, now_ms, touchable (sounds, draws, log and http give what happened since their last dump).\n"
         "\n"
         "Exit status: 0 every command ran; 1 a command could not run ({\"error\": .., \"line\": N} printed);\n"
         "2 a malformed line.\n"
         "\n"
         "Operations (call NAME with args of these types; role: nameRol, Displayname or catalogue position;\n"
         "input: a text input's control name; id: a non-negative whole number):\n";
    for (const auto& name : ops().names()) {
        if (name.rfind("script.", 0) == 0) continue;
        for (const auto& f : *ops().find(name))
            o << "  " << (f.query ? "? " : "  ") << name << f.signature << '\n';
    }
    o << "\n"
         "Scripted services (call them like operations; they work before start too):\n"
         "  script.http(int status, string body)   the next HTTP answer; status 0 is a connection error\n"
         "  script.online(bool online)             network reachability from now on\n"
         "\n"
         "State fields:";
    for (const auto& [n, f] : state_fields()) o << ' ' << n;
    o << '\n';
    return o.str();
}

}  // namespace ravi::drive
