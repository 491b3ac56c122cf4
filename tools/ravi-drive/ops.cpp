// The table of operations by name, with the reading of their arguments.
// Every public operation of game_ctrl has a row here, in the order of the
// header's sections; a new operation needs one more row.
#include "tools/ravi-drive/ops.h"

#include <climits>
#include <functional>
#include <map>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "tools/ravi-drive/session.h"

namespace ravi::drive {

using json = nlohmann::json;

namespace {

// Arguments of operations: how each parameter type is read from JSON.

template <class T> struct arg_of;

// Each reader has the same four members: store holds the value while the call is prepared, name
// goes into the signature, read fills the store or answers false, and pass hands the store to the
// operation. The primary template is only declared, so an operation with a parameter type that has
// no reader does not compile. A read that answers false and leaves its string empty gets the
// general message built in invoke.
template <> struct arg_of<int32_t> {
    using store = int32_t;
    static constexpr const char* name = "int";
    static bool read(session&, const json& j, store& out, std::string&) {
        if (!j.is_number_integer()) return false;
        // The JSON library keeps signed and unsigned integers apart, so the range is tested in the
        // type the value really has. 3000000000 is unsigned and above 2147483647, so it is
        // refused; -5 is signed and inside the range. Without this test the narrowing get below
        // would silently give a different number. A value such as 2.0 is a float and was already
        // refused above.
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
        // A negative number must be stopped before the conversion, since -1 read as uint64_t would
        // become 18446744073709551615. That large number itself is accepted when it is written
        // out, because the parser stores it as unsigned.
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
        // Only true and false fit; 1, 0 and "true" are refused. This strictness also matters when
        // a name has several forms, as a loose reading could make the wrong one fit.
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
        // A number is not turned into text, so 12 is refused where "12" fits.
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
        // This reader needs a live controller. run_op checks needs_game before it runs a form, and
        // the rows registered by script, which may run earlier, take no role.
        const auto& cat = s.game().all_base_rols;
        if (j.is_number_integer()) {
            const auto p = j.get<int64_t>();
            // The position is compared as a signed 64-bit value, so a negative one cannot wrap
            // round to a large index. With ten roles, 0 to 9 fit, while -1 and 10 are refused with
            // a message that gives the position.
            if (p < 0 || p >= static_cast<int64_t>(cat.size())) {
                why = "no role at catalogue position " + std::to_string(p);
                return false;
            }
            // The role is copied into the store, so an operation that changes its argument does
            // not change the catalogue entry.
            out = cat[static_cast<size_t>(p)];
            return true;
        }
        // The reason stays empty here, so the caller reports the argument as being of the wrong
        // type, while a well-formed but unknown name gets its own message below.
        if (!j.is_string()) return false;
        const auto n = j.get<std::string>();
        for (const auto& r : cat)
            if (r.nameRol == n || r.Displayname == n) {
                // The comparison is exact and the first match in catalogue order wins, whichever
                // of the two names matched. If two entries share a name, the later one can only be
                // reached by its position.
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
        // Two cases end in a null pointer: no control has this name, or the control exists but its
        // ref holds another kind. Both give the same message, so a button's name is reported just
        // like a misspelt one.
        const auto* e = s.ui->find(j.get<std::string>());
        auto* t = e ? std::get_if<text_input*>(&e->ref) : nullptr;
        if (!t) {
            why = j.get<std::string>() + " is not a text input";
            return false;
        }
        // Only the address is stored, because the operation has to work on the live control and
        // not on a copy of it.
        out = *t;
        return true;
    }
    // The dereference relies on read having succeeded. invoke calls pass only after every argument
    // was read, so the null pointer that the store starts with does not get here.
    static text_input& pass(store& s) { return *s; }
};

// Const and reference are stripped first, so a parameter declared const std::string& uses the same
// reader as a plain std::string.
template <class P> using arg_t = arg_of<std::remove_cvref_t<P>>;

// ---------------------------------------------------------------------------
// The table of operations that `call` runs and that `NAME:ARGS` dumps ask.

struct op_form {
    // Operations that give an answer also carry its type, as in "(int, string) -> bool".
    std::string signature;  // "(int, string)"
    bool query = false;     // answers a question without changing the game
    // Forms with this set to false run without a controller, and the usage text lists them in its
    // second section.
    bool needs_game = true;
    // Printed only for forms that do not need the game; on the others it stays empty.
    std::string help;  // scripted services say what they script
    // "" after running, with the result; otherwise why the arguments do not fit.
    std::function<std::string(session&, const json& args, ojson& result)> run;
};

// The overload of value_json is chosen by the answer's own type, so a null seat pointer or an
// empty optional becomes JSON null and a record becomes an object.
template <class R> ojson result_of(R&& r) { return value_json(r); }

// What an answer is, for the usage text.
template <class R> constexpr const char* answer_name() {
    // The choice is made at compile time on the exact type. Types without a branch of their own,
    // such as vectors and records, are described as JSON.
    if constexpr (std::is_same_v<R, bool>) return "bool";
    else if constexpr (std::is_same_v<R, int32_t> || std::is_same_v<R, int>) return "int";
    else if constexpr (std::is_same_v<R, std::string>) return "string";
    else if constexpr (std::is_same_v<R, std::optional<int32_t>>) return "int or null";
    else if constexpr (std::is_same_v<R, const base_rol*>) return "seat or null";
    else return "JSON";
}

// Holds one list of forms for each name. The constructor fills it and nothing changes it
// afterwards, so pointers that find gives out stay valid as long as the table lives.
class op_table {
public:
    op_table();

    // Gives null for an unknown name. A list that is found has at least one form, because a name
    // enters the map only together with a form; run_op depends on this when it looks at the first
    // element.
    const std::vector<op_form>* find(const std::string& name) const {
        auto it = forms_.find(name);
        return it == forms_.end() ? nullptr : &it->second;
    }
    // Lists each name once, in the order of first registration, however many forms it has. The map
    // alone would give alphabetical order and lose the grouping into sections.
    const std::vector<std::string>& names() const { return order_; }

private:
    // The member, custom, script and component helpers all end here. From the parameter types
    // alone it builds both the signature text and the code that checks and reads the arguments, so
    // the two cannot drift apart.
    template <class R, class... P> void add(const std::string& name, bool query, bool needs_game,
                                            std::function<R(session&, P...)> fn) {
        op_form f;
        f.query = query;
        f.needs_game = needs_game;
        // The fold below appends one type name for each parameter, with a comma before all but the
        // first. For int32_t and const std::string& the text grows from "int" to "int, string";
        // with no parameters it stays empty and the signature is "()".
        std::string sig;
        ((sig += (sig.empty() ? "" : ", ") + std::string(arg_t<P>::name)), ...);
        f.signature = "(" + sig + ")";
        if constexpr (!std::is_void_v<R>) f.signature += std::string(" -> ") + answer_name<R>();
        // fn is captured by copy because the stored form outlives this call.
        f.run = [fn](session& s, const json& args, ojson& result) -> std::string {
            // The count is checked before invoke indexes the array, since the JSON library does no
            // bounds check when a const array is indexed. A null value has size 0, so an operation
            // without parameters accepts null as well as [].
            if (args.size() != sizeof...(P))
                return "takes " + std::to_string(sizeof...(P)) + " argument" + (sizeof...(P) == 1 ? "" : "s");
            return invoke(fn, s, args, result, std::index_sequence_for<P...>{});
        };
        // This has to come before the next line, where indexing the map creates the key. In the
        // other order the count would be 1 even for a new name, and the name would be missing from
        // the usage text.
        if (!forms_.count(name)) order_.push_back(name);
        forms_[name].push_back(std::move(f));
    }

    // Reads all the arguments first and calls fn only when every one fits. A form that does not
    // fit therefore leaves fn unrun, and run_op can go on to try the next form.
    template <class R, class... P, size_t... I>
    static std::string invoke(const std::function<R(session&, P...)>& fn, session& s, const json& args,
                              ojson& result, std::index_sequence<I...>) {
        // The stores live in this tuple until the call has returned, so reference parameters of
        // the operation can bind to them.
        std::tuple<typename arg_t<P>::store...> vals;
        std::string why;
        size_t bad = 0;
        // The fold below reads from left to right and stops reading at the first failure, noting
        // its position counted from 1. For (int, string) with ["x", "y"], the first read fails,
        // bad becomes 1, ok becomes false and "y" is not looked at.
        bool ok = true;
        ((ok = ok && (arg_t<P>::read(s, args[I], std::get<I>(vals), why) || (bad = I + 1, false))), ...);
        if (!ok)
            return why.empty() ? "argument " + std::to_string(bad) + " is not of the right type" : why;
        // A void call has no value to convert, so it needs its own branch; its answer is set to
        // null.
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
        // A non-const member is not marked as a question even when it returns a value, because it
        // may change the game while finding the answer. A dump therefore cannot ask it.
        add<R, P...>(n, false, true,
                     std::function<R(session&, P...)>([f](session& s, P... p) -> R { return (s.game().*f)(p...); }));
    }
    template <class R, class... P> void member(const std::string& n, R (game_ctrl::*f)(P...) const) {
        // Being const is taken as the sign that the game stays unchanged. A const member that
        // returns void is still not a question, as it has nothing to answer.
        add<R, P...>(n, !std::is_void_v<R>, true,
                     std::function<R(session&, P...)>([f](session& s, P... p) -> R { return (s.game().*f)(p...); }));
    }
    template <class R, class... P> void member(const std::string& n, R (*f)(P...)) {
        // Static members of the controller arrive here, because their address is a plain function
        // pointer. They need no object, so the session goes unused, but the controller must still
        // exist as for other game operations.
        add<R, P...>(n, !std::is_void_v<R>, true,
                     std::function<R(session&, P...)>([f](session&, P... p) -> R { return f(p...); }));
    }
    // An operation written out here (a default argument, a task to start).
    template <class R, class... P, class F> void custom(const std::string& n, F f) {
        // The answer and parameter types are spelled out by the caller, since they cannot be
        // deduced from a lambda here. The form is not marked as a question, whatever it returns.
        add<R, P...>(n, false, true, std::function<R(session&, P...)>(f));
    }
    // A script of the platform's services; it runs before `start` too.
    template <class... P, class F> void script(const std::string& n, const std::string& help, F f) {
        add<void, P...>(n, false, false, std::function<void(session&, P...)>(f));
        // This picks the form that add has just appended, so it must directly follow that call.
        forms_[n].back().help = help;
    }

    // A script whose arguments have several shapes: read by fn, which answers why they do not fit.
    void raw_script(const std::string& n, const std::string& signature, const std::string& help,
                    std::function<std::string(session&, const json&)> fn) {
        op_form f;
        f.needs_game = false;
        f.signature = signature;
        f.help = help;
        // No argument count is checked here, unlike in add: fn gets the whole JSON value and must
        // judge its shape itself. The result is null whether or not the arguments fit.
        f.run = [fn](session& s, const json& args, ojson& result) {
            result = nullptr;
            return fn(s, args);
        };
        // As in add, the name is listed before the map is indexed, because indexing would create
        // the key.
        if (!forms_.count(n)) order_.push_back(n);
        forms_[n].push_back(std::move(f));
    }
    // An operation of a service component, by its prefixed name.
    template <class R, class... P, class F> void component(const std::string& n, F f, bool query = false) {
        // A lambda does not show whether the service method behind it is const, so the row itself
        // must say when it is a question. The default is the cautious one, which keeps the
        // operation out of dumps.
        add<R, P...>(n, query, true, std::function<R(session&, P...)>(f));
    }
    void services_rows();
    void service_scripts();

    std::map<std::string, std::vector<op_form>> forms_;
    // The names in order of registration, which is also the order of the usage text.
    std::vector<std::string> order_;
};

// In most rows the answer and parameter types are taken from the member pointer, so a changed
// signature in game_ctrl changes its row without an edit here. Rows with the same name become
// forms of one operation and are tried in the order written.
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
    // seat_of is overloaded, so the cast is needed to say which one is meant; the bare address
    // would be ambiguous.
    member("seat_of", static_cast<const base_rol* (G::*)(const std::string&) const>(&G::seat_of));
    member("alive_count", &G::alive_count);
    member("build_turn_list", &G::build_turn_list);
    // A default argument is not part of a member pointer's type, so the call without arguments
    // needs a form of its own. With [] the form above is refused for its argument count and this
    // one runs.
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
    // show_rol_task gives back a task, which has to be handed to the controller's scheduler. A
    // plain member row would try to turn the task into JSON instead.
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
    member("show_random_last_card", &G::show_random_last_card);
    member("start_use_last_card", &G::start_use_last_card);
    member("set_pl_item_for_last_card", &G::set_pl_item_for_last_card);
    member("choose_pl_lastcard", &G::choose_pl_lastcard);
    member("after_choose_last_card", &G::after_choose_last_card);

    // ---- day guns ----
    member("open_panel_gun", &G::open_panel_gun);
    member("close_panel_gun", &G::close_panel_gun);
    member("choose_pl_use_gun", &G::choose_pl_use_gun);
    member("show_prompt_gun", &G::show_prompt_gun);
    member("exit_prompt_gun", &G::exit_prompt_gun);
    member("start_shooting", &G::start_shooting);
    member("shoot_gun_war", &G::shoot_gun_war);
    member("shoot_gun_fake", &G::shoot_gun_fake);
    member("alert_after_gun", &G::alert_after_gun);

    // ---- the night round ----
    member("start_night_act", &G::start_night_act);
    member("next_pl_act_night", &G::next_pl_act_night);
    member("show_my_act", &G::show_my_act);
    member("disable_all_pl_selectable_btn_night", &G::disable_all_pl_selectable_btn_night);
    member("show_panel_night_act_pl", &G::show_panel_night_act_pl);
    member("fake_act", &G::fake_act);
    member("acting_seat", &G::acting_seat);
    member("clear_turn_screen", &G::clear_turn_screen);

    // ---- the action menu ----
    member("show_btn_for_rol_night", &G::show_btn_for_rol_night);
    member("chk_btn_avaible", &G::chk_btn_avaible);
    member("chk_god_father_live", &G::chk_god_father_live);
    member("chk_nato_live", &G::chk_nato_live);
    member("chk_goodman_live", &G::chk_goodman_live);
    member("chk_can_mozakere", &G::chk_can_mozakere);
    member("chk_only_gerogangir_alive", &G::chk_only_gerogangir_alive);
    member("chk_player_mafia_estelam", &G::chk_player_mafia_estelam);
    member("show_panel_nato_act_pl", &G::show_panel_nato_act_pl);
    member("show_panel_suggestnato_act_pl", &G::show_panel_suggestnato_act_pl);

    // ---- the night's action rules ----
    member("shot_mafia", &G::shot_mafia);
    member("suggest_shot_mafia", &G::suggest_shot_mafia);
    member("nato", &G::nato);
    member("suggestnato", &G::suggestnato);
    member("joker", &G::joker);
    member("suggest_joker", &G::suggest_joker);
    member("mozakere", &G::mozakere);
    member("gerogangir", &G::gerogangir);
    member("dr_lector", &G::dr_lector);
    member("kargah", &G::kargah);
    member("doctor", &G::doctor);
    member("negahban", &G::negahban);
    member("taktirandaz", &G::taktirandaz);
    member("takavar", &G::takavar);
    member("guner_war", &G::guner_war);
    member("guner_fake", &G::guner_fake);
    member("chk_arested", &G::chk_arested);
    member("reverse_arested_action", &G::reverse_arested_action);
    member("chk_rol_is_mafia", &G::chk_rol_is_mafia);
    member("review_turn_rules", &G::review_turn_rules);
    member("act_recorded", &G::act_recorded);

    // ---- the night's result, its log and the dawn ----
    member("calculate_last_night", &G::calculate_last_night);
    member("put_all_action", &G::put_all_action);
    member("after_night", &G::after_night);
    member("clear_act_for_new_day", &G::clear_act_for_new_day);

    // ---- saving and resuming a running game ----
    member("after_step", &G::after_step);
    member("save_game_now", &G::save_game_now);
    member("offer_saved_game", &G::offer_saved_game);
    member("resume_saved_game", &G::resume_saved_game);
    member("remove_saved_game", &G::remove_saved_game);
    member("private_turn_under_way", &G::private_turn_under_way);
    member("copy_log_to_clipboard", &G::copy_log_to_clipboard);
    member("game_log_text", &G::game_log_text);

    // These calls come after the game's own rows, so the service operations follow them in the
    // usage text.
    services_rows();
    service_scripts();
}

// The rows reach the services through s.sv and are registered as needing the game, so run_op
// refuses them before start. Parameter types are written as plain std::string although the lambdas
// take a const reference; the reader is the same for both.
void op_table::services_rows() {
    using S = session&;
    using str = const std::string&;
    // ---- sign-in gate ----
    component<void>("google_singin.start", [](S s) { s.sv->google.start(); });
    component<void>("google_singin.OnSignIn", [](S s) { s.sv->google.OnSignIn(); });
    component<void>("google_singin.OnSignInSilently", [](S s) { s.sv->google.OnSignInSilently(); });
    component<void>("google_singin.OnGamesSignIn", [](S s) { s.sv->google.OnGamesSignIn(); });
    component<void>("google_singin.OnSignOut", [](S s) { s.sv->google.OnSignOut(); });
    component<void>("google_singin.OnDisconnect", [](S s) { s.sv->google.OnDisconnect(); });
    // set_data gives a task, so it is started on the game's scheduler like the controller's own
    // tasks.
    component<void>("google_singin.set_data", [](S s) { s.game().sched.start(s.sv->google.set_data()); });
    component<void>("google_singin.chkuser", [](S s) { s.sv->google.chkuser(); });
    component<void>("google_singin.chkuserhast", [](S s) { s.sv->google.chkuserhast(); });
    // The final true marks this row as a question, so dumps may ask it.
    component<bool>("google_singin.chkping", [](S s) { return s.sv->google.chkping(); }, true);
    component<void, std::string>("google_singin.show_alert", [](S s, str m) { s.sv->google.show_alert(m); });

    // ---- shop ----
    component<void>("shop_mngr.start", [](S s) { s.sv->shop.start(); });
    component<void>("shop_mngr.initilize_market", [](S s) { s.sv->shop.initilize_market(); });
    component<void, std::string>("shop_mngr.buy", [](S s, str k) { s.sv->shop.buy(k); });
    component<void>("shop_mngr.retry_chk", [](S s) { s.sv->shop.retry_chk(); });
    component<void, std::string>("shop_mngr.show_alert_msg", [](S s, str m) { s.sv->shop.show_alert_msg(m); });
    component<void>("shop_mngr.close_alert_msg", [](S s) { s.sv->shop.close_alert_msg(); });
    component<void, std::string>("shop_mngr.set_reward_with_name",
                                 [](S s, str n) { s.sv->shop.set_reward_with_name(n); });
    component<void, std::string>("shop_mngr.act_reward_with_name",
                                 [](S s, str n) { s.sv->shop.act_reward_with_name(n); });
    component<void>("shop_mngr.reward_failed", [](S s) { s.sv->shop.reward_failed(); });
    component<int32_t, std::string>("shop_mngr.findcurrectproduct",
                                    [](S s, str n) { return s.sv->shop.findcurrectproduct(n); }, true);
    component<void>("shop_mngr.show_donate_panel", [](S s) { s.sv->shop.show_donate_panel(); });
    component<void>("shop_mngr.close_donate_panel", [](S s) { s.sv->shop.close_donate_panel(); });
    component<void>("shop_mngr.help_buy", [](S s) { s.sv->shop.help_buy(); });
    component<void>("shop_mngr.othergame", [](S s) { s.sv->shop.othergame(); });
    component<void>("shop_mngr.open_telegram", [](S s) { s.sv->shop.open_telegram(); });
    component<void, int32_t>("shop_mngr.set_reward_with_id", [](S s, int32_t id) { s.sv->shop.set_reward_with_id(id); });
    component<void>("shop_mngr.purchase_ok", [](S s) { s.sv->shop.purchase_ok(); });
    component<void>("shop_mngr.purchase_failed", [](S s) { s.sv->shop.purchase_failed(); });
    component<void>("CheckIABValidate.retrychk", [](S s) { s.sv->validator.retrychk(); });
    component<void>("CheckIABValidate.check_myket", [](S s) {
        // The call is refused with a clear message when there is no purchase to check, before the
        // validator is touched.
        if (!s.sv->validator.currentPurchase) fail("CheckIABValidate.check_myket needs a current purchase");
        s.sv->validator.check_myket();
    });
    component<void, std::string, std::string>("CheckIABValidate.check_cafebazar", [](S s, str product, str order) {
        // The purchase is built from the two arguments alone; its other fields keep the values a
        // new Purchasedata starts with.
        services::Purchasedata p;
        p.ProductId = product;
        p.OrderId = order;
        s.sv->validator.check_cafebazar(p);
    });

    // ---- advertising ----
    component<void>("ads_work.start", [](S s) { s.sv->ads.start(); });
    component<void>("ads_work.Request_reward_video", [](S s) { s.sv->ads.Request_reward_video(); });
    component<void>("ads_work.Show_reward_video", [](S s) { s.sv->ads.Show_reward_video(); });
    component<void>("ads_work.give_reward", [](S s) { s.sv->ads.give_reward(); });
    component<void>("ads_work.Request_Interstitial", [](S s) { s.sv->ads.Request_Interstitial(); });
    component<void>("ads_work.Show_Interstitial", [](S s) { s.sv->ads.Show_Interstitial(); });
    component<void>("ads_work.Request_standard_banner", [](S s) { s.sv->ads.Request_standard_banner(); });
    component<void>("ads_work.Show_standard_banner", [](S s) { s.sv->ads.Show_standard_banner(); });
    component<void>("ads_work.Hide_standard_banner", [](S s) { s.sv->ads.Hide_standard_banner(); });
    component<void>("ads_work.Display_standard_banner", [](S s) { s.sv->ads.Display_standard_banner(); });
    component<void>("ads_work.Destroy_standard_banner", [](S s) { s.sv->ads.Destroy_standard_banner(); });
    component<void>("ads_work.Request_native_banner", [](S s) { s.sv->ads.Request_native_banner(); });
    component<void>("ads_work.Show_native_banner", [](S s) { s.sv->ads.Show_native_banner(); });
    component<void, std::string>("ads_work.show_alert_msg", [](S s, str m) { s.sv->ads.show_alert_msg(m); });
    component<void>("ads_work.close_alert_msg", [](S s) { s.sv->ads.close_alert_msg(); });
}

// Adds the rows that work without a controller. Those taken from the headless services are
// registered in a loop, and each lambda keeps its own std::string copy of the name, because the
// loop variable is gone when the script is called.
void op_table::service_scripts() {
    script<int32_t, std::string>(
        "script.http",
        "[status, body]: the answer to the next HTTP request; status 0 is a connection error. A request\n"
        "      with no answer waits, and fails when the client's timeout passes on the clock",
        [](session& s, int32_t status, std::string body) {
            http_response r;
            r.status = status;
            r.body = std::move(body);
            // The error text is set only for status 0. [200, "ok"] queues an ordinary answer,
            // while [0, ""] queues one that carries the error.
            if (status == 0) r.error = "connection error";
            s.hp.http.queue_answer(std::move(r));
        });
    // Unlike an HTTP answer, which is queued, this sets a state that stays until something sets it
    // again.
    script<bool>("script.online", "[reachable]: whether the network is reachable from now on",
                 [](session& s, bool online) { s.hp.device.online = online; });
    // The services' scripts are read where the headless services live (ravi-shot reads them too).
    for (const auto& f : headless::service_script_forms())
        raw_script(f.name, f.signature, f.help,
                   [name = std::string(f.name)](session& s, const json& a) { return headless::run_service_script(s.svc, name, a); });
}

// The table is built on first use and shared by later calls. It holds no session; the session is
// passed in with each run.
const op_table& ops() {
    static const op_table t;
    return t;
}

}  // namespace

// The checks go from the name to the kind of operation to the controller, and only then are
// arguments read, because some readers need the game. The forms are then tried in order until one
// fits.
ojson run_op(session& s, const std::string& name, const json& args, bool queries_only) {
    const auto* forms = ops().find(name);
    // fail has to throw here, since the next line uses the pointer.
    if (!forms) fail("unknown operation: " + name);
    // The first form speaks for all forms of the name, here and in the next check, so forms that
    // share a name should agree on both flags.
    if (queries_only && !(*forms)[0].query) fail(name + " is an operation, not a question");
    if ((*forms)[0].needs_game && !s.g) fail(name + " needs the controller: send start first");
    std::vector<std::string> why;
    for (const auto& f : *forms) {
        ojson result;
        // An empty string means that the form fitted and has already run; the remaining forms are
        // then not tried, so an operation runs at most once.
        auto err = f.run(s, args, result);
        if (err.empty()) {
            // A failure noted by the session's random source turns the call into an error even
            // though the operation itself returned. Its answer is dropped.
            if (!s.rnd.failure.empty()) fail(s.rnd.failure);
            return result;
        }
        // The signature goes with the reason, so the message shows what would have fitted, as in
        // "script.online(bool): takes 1 argument".
        why.push_back(name + f.signature + ": " + err);
    }
    // With a single form its reason is the whole message. With more, the reasons are joined by ";
    // " behind one heading, so the reader sees why each form was refused.
    if (why.size() == 1) fail(why[0]);
    std::string all;
    for (const auto& w : why) all += (all.empty() ? "" : "; ") + w;
    fail("no form of " + name + " takes these arguments: " + all);
}

std::string ops_usage() {
    // Two texts are filled in one pass over the table, so each section keeps the order of
    // registration although the kinds are separated.
    std::string games, scripts;
    for (const auto& name : ops().names())
        for (const auto& f : *ops().find(name)) {
            // Game operations get one line, with ? in front of questions and spaces otherwise to
            // keep the names aligned. Scripts get a second, indented line for their help.
            if (f.needs_game)
                games += std::string("  ") + (f.query ? "? " : "  ") + name + f.signature + "\n";
            else
                scripts += "  " + name + f.signature + "\n      " + f.help + "\n";
        }
    return "Operations (? marks a question, which a dump item NAME:[ARGS] may ask; argument types: int,\n"
           "bool, string; role: a nameRol, Displayname or catalogue position; input: the control name of\n"
           "a text input; id: a non-negative whole number):\n" +
           games +
           "\nScripted services of the headless platform (called like operations; they work before start too):\n" +
           scripts;
}

}  // namespace ravi::drive
