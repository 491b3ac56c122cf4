/*
 * Turns JSON Lines into actions on a game controller and its services, and writes the answers to
 * dumps. run_line() parses a line, finds its one command in the commands() table, turns away stray
 * members and calls the handler with the session that all commands share. The start command builds
 * the controller, the services and the bindings in that session; store and settings must come
 * before it, and the commands that work on controls after it. Dumps read the same session, and
 * their recorder items move a cursor in it, so one dump changes what the next one shows. Errors
 * travel as exceptions to run_line(), which prints them with the line number and returns the exit
 * code.
 */
#include "tools/ravi-drive/driver.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "core/invariants.h"
#include "tools/ravi-drive/ops.h"
#include "tools/ravi-drive/records_json.h"
#include "tools/ravi-drive/session.h"

namespace ravi::drive {

using json = nlohmann::json;

namespace {

// Bytes that are not valid UTF-8 are replaced instead of raising an error. run_line() calls this
// inside its catch blocks, where a second exception would escape to the caller. The indent of -1
// keeps the text on one line, as JSON Lines need.
std::string text_of(const ojson& j) { return j.dump(-1, ' ', false, ojson::error_handler_t::replace); }

// ---------------------------------------------------------------------------
// State fields of the controller by name.

using state_fn = std::function<ojson(const game_ctrl&)>;

// The macros make the dump name from the member's own name, so the two cannot drift apart.
// RAVI_STATE rows give the value; RAVI_RUNNING rows give only whether the scheduler still runs
// that task. The table serves single lookups, whole_game and the list in usage(), so a row added
// here shows up in all three.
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
        // last-move cards
        RAVI_STATE(list_img_last_card), RAVI_STATE(pic_last_card_dif),
        // the night round
        RAVI_STATE(turn_first_alert),
    };
#undef RAVI_STATE
#undef RAVI_RUNNING
    return fields;
}

// The pointer stays valid for the rest of the program, because the table is a static that nothing
// changes after it is built. An unknown name gives null, and dump_item() then goes on to its next
// kind of name.
const state_fn* find_state(const std::string& name) {
    for (const auto& [n, f] : state_fields())
        if (n == name) return &f;
    return nullptr;
}

// State fields of the service components, by their prefixed names. The
// settings that are credentials have no row: a dump never shows them.

using service_state_fn = std::function<ojson(const services::components&)>;

// No purchase dumps as null, which a script can tell from a purchase whose texts are empty.
ojson purchase_json(const std::optional<services::Purchasedata>& p) {
    if (!p) return nullptr;
    return ojson{{"ProductId", p->ProductId}, {"OrderId", p->OrderId}, {"DeveloperPayload", p->DeveloperPayload}};
}

// The ads_work rows ignore their argument, because those ids are read through services::ads_work
// itself and not through the components object. The names carry a prefix, unlike the controller's
// fields.
const std::vector<std::pair<std::string, service_state_fn>>& service_state_fields() {
    using C = const services::components&;
    static const std::vector<std::pair<std::string, service_state_fn>> fields = {
        {"google_singin.configuration",
         [](C c) {
             const auto& k = c.google.configuration;
             return ojson{{"web_client_id", k.web_client_id}, {"request_id_token", k.request_id_token},
                          {"use_games", k.use_games}, {"request_email", k.request_email},
                          {"request_profile", k.request_profile}};
         }},
        {"shop_mngr.market_ready", [](C c) { return ojson(c.shop.market_ready); }},
        {"shop_mngr.selected_market",
         [](C c) { return c.shop.selected_market ? ojson(services::market_text(*c.shop.selected_market)) : ojson(); }},
        {"CheckIABValidate.packageName", [](C c) { return ojson(c.validator.packageName); }},
        {"CheckIABValidate.currentPurchase", [](C c) { return purchase_json(c.validator.currentPurchase); }},
        {"ads_work._responseId_reward_video", [](C) { return ojson(services::ads_work::_responseId_reward_video); }},
        {"ads_work._responseId_Interstitial", [](C) { return ojson(services::ads_work::_responseId_Interstitial); }},
        {"ads_work._responseId_standard_banner",
         [](C) { return ojson(services::ads_work::_responseId_standard_banner); }},
        {"ads_work._responseId_native_banner", [](C) { return ojson(services::ads_work::_responseId_native_banner); }},
    };
    return fields;
}

const service_state_fn* find_service_state(const std::string& name) {
    for (const auto& [n, f] : service_state_fields())
        if (n == name) return &f;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Dumps.

// The part of a recorder that earlier dumps have not handed out yet.
template <class F> ojson since(size_t& seen, size_t size, F item) {
    ojson a = ojson::array();
    // With seen at 3 and a size of 5, items 3 and 4 are handed out and seen becomes 5. Should a
    // recorder be shorter than the cursor, the loop starts at its end, so nothing is read out of
    // range and the cursor drops back to the new size.
    for (size_t i = seen < size ? seen : size; i < size; ++i) a.push_back(item(i));
    seen = size;
    return a;
}

void need_game(session& s, const std::string& item) {
    if (!s.g) fail(item + " needs the controller: send start first");
}

// The order of the tests is the rule for names. Recorders and host values come first and work
// before start, then questions with arguments, then whatever needs the controller. Among those
// last, a control wins over a state field of the same name, and a state field over a service
// field.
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
    if (item == "sign_in_requests")
        return since(s.sign_in_seen, s.svc.sign_in.requests.size(), [&](size_t i) { return ojson(s.svc.sign_in.requests[i]); });
    if (item == "store_requests")
        return since(s.store_seen, s.svc.store.requests.size(), [&](size_t i) { return ojson(s.svc.store.requests[i]); });
    if (item == "ads") return since(s.ads_seen, s.svc.ads.requests.size(), [&](size_t i) { return ojson(s.svc.ads.requests[i]); });
    if (item == "opened_urls")
        return since(s.urls_seen, hp.device.opened.size(), [&](size_t i) { return ojson(hp.device.opened[i]); });
    // The store, the clock and the clipboard are read as they are now. They have no cursor, so
    // asking again without a change in between gives the same answer.
    if (item == "store") return ojson(hp.store.dump());
    if (item == "now_ms") return hp.clock.now;
    if (item == "invariants") {
        need_game(s, item);
        return ojson(broken_invariants(s.game()));
    }
    if (item == "clipboard") return hp.clipboard.text;

    // Only the first colon splits the item, so NAME:["a:b"] gives NAME and the single argument
    // "a:b". Text that does not parse becomes a discarded value instead of an exception; that is
    // no array either, so both mistakes end in the same message. The last argument, true, sets a
    // question apart from the call command, which passes false.
    if (const auto colon = item.find(':'); colon != std::string::npos) {
        const auto name = item.substr(0, colon);
        const json args = json::parse(item.substr(colon + 1), nullptr, false);
        if (!args.is_array()) fail("the arguments of " + name + " are not a JSON array: " + item);
        return run_op(s, name, args, true);
    }

    // Everything below reads the controller, the bindings or the services. cmd_start() creates all
    // three together, so this one check covers them.
    need_game(s, item);
    auto& g = s.game();
    if (item == "alerts") {
        ojson a = ojson::array();
        for (const auto& r : g.alerts.rows) a.push_back(r.txt_msg_alert.text);
        return a;
    }
    if (item == "bg") {
        // The answer is the position of the first picture equal to the one on show, or null when
        // none matches. If the same picture is listed at 2 and 5, the dump says 2.
        for (size_t i = 0; i < g.all_bg_pic.size(); ++i)
            if (g.all_bg_pic[i] == g.bg_img.pic) return i;
        return nullptr;
    }
    if (item == "shown_panel") {
        // A negative number means that no panel is shown and is dumped as null, so scripts never
        // meet the marker itself.
        const int p = s.ui->shown_panel();
        return p < 0 ? ojson() : ojson(p);
    }
    if (item == "touchable") return ojson(s.ui->touchable());
    if (item == "whole_game") {
        // Every state field and every control: two games in the same state dump alike.
        ojson all = ojson::object();
        // Controls are written after the state fields, so a control with the same name replaces
        // the field. That agrees with the single lookups below, which also try controls first.
        for (const auto& [n, f] : state_fields()) all[n] = f(g);
        for (size_t i = 0; i < s.ui->controls().size(); ++i)
            all[s.ui->controls()[i].name] = ojson(s.ui->dump_control(static_cast<int>(i)));
        return all;
    }
    if (const int i = s.ui->index_of(item); i >= 0) return ojson(s.ui->dump_control(i));
    if (const auto* f = find_state(item)) return (*f)(g);
    if (const auto* f = find_service_state(item)) return (*f)(*s.sv);
    static const std::string night_prefix = "all_act_night_ctrl.";
    // The bare name all_act_night_ctrl was already answered by find_state(), so only names with a
    // dot and a field get this far.
    if (item.rfind(night_prefix, 0) == 0) {
        const auto all = value_json(g.all_act_night_ctrl);
        const auto field = item.substr(night_prefix.size());
        // The test must come before the lookup: `all` is const, and reading a missing key of a
        // const JSON object is undefined behaviour, not null.
        if (!all.contains(field)) fail("unknown field of all_act_night_ctrl: " + field);
        return all[field];
    }
    fail("unknown item: " + item);
}

// ---------------------------------------------------------------------------
// Commands.

struct command {
    const char* key;
    // run_line() checks a line against this list, so a handler that reads a new optional member
    // must also name it here, or each line that carries it is turned away.
    std::vector<const char*> extras;  // the other members the line may carry
    void (*run)(session&, const json& line, std::ostream& out);
};

// Accepts lo to hi inclusive; 1.0 is refused because it parses as a floating-point number.
// Unsigned values are compared as unsigned: 18446744073709551615 would read as -1 through int64_t
// and slip under hi. That branch does not look at lo, which holds as long as lo is zero or
// negative, as it is for the callers here.
int64_t whole(const json& j, const char* what, int64_t lo, int64_t hi) {
    if (!j.is_number_integer()) malformed(std::string(what) + " must be a whole number");
    if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(hi)
                               : (j.get<int64_t>() < lo || j.get<int64_t>() > hi))
        malformed(std::string(what) + " is out of range");
    return j.get<int64_t>();
}

// The result refers into the parsed line and must not outlive it.
const std::string& name_of(const json& j, const char* cmd) {
    if (!j.is_string()) malformed(std::string(cmd) + " takes a name");
    return j.get_ref<const std::string&>();
}

void need_started(session& s, const char* cmd) {
    if (!s.g) fail(std::string(cmd) + " needs the controller: send start first");
}

// Turns a refusal by the bindings into an exception that carries their reason, so run_line()
// reports it like any other failed command.
void refused(const outcome& o) {
    if (!o) fail(o.why());
}

void cmd_store(session& s, const json& line, std::ostream&) {
    const auto& v = line["store"];
    if (!v.is_object()) malformed("store takes an object of keys");
    if (s.g) fail("store preloads keys before start");
    for (const auto& [k, x] : v.items()) {
        // A dump of the store can be fed back as it is: its flushed mark is no key.
        if (k == "flushed" && x.is_boolean()) continue;
        // Values are either text or 32-bit numbers. A number beyond that range is refused before
        // the cast, so it never wraps. A key called flushed is skipped only when it holds a
        // boolean; with text or a number it is stored like the others.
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
    // The values are gathered first, so one bad entry leaves the queue as it was. They are then
    // added at the end: after [3, 0] and a later [1], the queue holds 3, 0, 1 if nothing was drawn
    // in between.
    std::vector<int32_t> values;
    for (const auto& x : v) values.push_back(static_cast<int32_t>(whole(x, "a random value", INT32_MIN, INT32_MAX)));
    s.hp.random.queue.insert(s.hp.random.queue.end(), values.begin(), values.end());
}

void cmd_start(session& s, const json& line, std::ostream&) {
    const auto& v = line["start"];
    if (!v.is_object()) malformed("start takes an object of options");
    // These defaults hold for options left out, so {"start": {}} is an online device that is not
    // Android.
    bool android = false, online = true;
    for (const auto& [k, x] : v.items()) {
        if (k == "device") {
            if (!x.is_object()) malformed("start option device takes {\"id\", \"model\", \"memory_mb\"}");
            // This pass only checks the facts. They are copied further down, after the test for an
            // earlier start, so a refused start leaves the device unchanged.
            for (const auto& [dk, dv] : x.items()) {
                if (dk == "id" || dk == "model") {
                    if (!dv.is_string()) malformed("device " + dk + " takes a string");
                } else if (dk == "memory_mb") {
                    whole(dv, "device memory_mb", 0, INT32_MAX);
                } else {
                    malformed("unknown device fact: " + dk);
                }
            }
            continue;
        }
        if (k != "android" && k != "online") malformed("unknown start option: " + k);
        if (!x.is_boolean()) malformed("start option " + k + " takes true or false");
        (k == "android" ? android : online) = x.get<bool>();
    }
    if (s.g) fail("the controller has already started");
    if (v.contains("device")) {
        const auto& d = v["device"];
        if (d.contains("id")) s.hp.device.id = d["id"].get<std::string>();
        if (d.contains("model")) s.hp.device.model_name = d["model"].get<std::string>();
        if (d.contains("memory_mb")) s.hp.device.memory = d["memory_mb"].get<int>();
    }
    // The device and the timeout are set before the controller is built, so its constructor and
    // start_up() already find them. Settings are refused after start, so the timeout read here
    // cannot be changed by a later settings line.
    s.hp.device.android = android;
    s.hp.device.online = online;
    s.hp.http.timeout_ms = s.settings.http_timeout_ms();
    // The order matters: the services use the controller's scheduler, and the bindings take both
    // the controller and the services. Both start calls wait until all three objects exist, the
    // controller's first.
    s.g = std::make_unique<game_ctrl>(s.view);
    s.sv = std::make_unique<services::components>(s.view, s.g->sched, s.svc.view, s.settings);
    s.ui = std::make_unique<bindings>(*s.g, s.sv.get());
    s.g->start_up();
    s.sv->start();
}

void cmd_settings(session& s, const json& line, std::ostream&) {
    const auto& v = line["settings"];
    if (!v.is_object()) malformed("settings takes an object of keys");
    if (s.g) fail("settings come before start");
    for (const auto& [k, x] : v.items()) {
        if (!services::known_setting(k)) fail("unknown setting: " + k);
        // Settings are handed over as text. An http_timeout_s of 30 becomes "30", and an array of
        // products becomes its JSON text; other keys must already be strings. An unknown key is a
        // command that could not run, while a wrong type is a malformed line.
        if (x.is_string())
            s.settings.set(k, x.get<std::string>());
        else if (k == "products" && x.is_array())
            s.settings.set(k, x.dump());  // the array itself stands for its text
        else if (k == "http_timeout_s" && x.is_number_integer())
            s.settings.set(k, std::to_string(x.get<int64_t>()));
        else
            malformed("setting " + k + " takes a string");
    }
}

void cmd_call(session& s, const json& line, std::ostream&) {
    const auto& name = name_of(line["call"], "call");
    // Without args the operation gets an empty array, the same as "args": []. There is no check
    // for start here, so run_op() also gets calls made before the controller exists.
    json args = json::array();
    if (line.contains("args")) {
        args = line["args"];
        if (!args.is_array()) malformed("args must be an array");
    }
    run_op(s, name, args, false);
    // The step is over, as after a click: a running game is saved.
    if (s.g) s.g->after_step();
}

void cmd_set(session& s, const json& line, std::ostream&) {
    const auto& name = name_of(line["set"], "set");
    const bool text = line.contains("text"), on = line.contains("on");
    // The two flags are equal when both members are present or both are missing, so one comparison
    // turns away either mistake.
    if (text == on) malformed("set takes either text or on");
    if (text && !line["text"].is_string()) malformed("text must be a string");
    if (on && !line["on"].is_boolean()) malformed("on must be true or false");
    // The checks of the line's form come first, so a badly formed line is reported as malformed
    // even before start.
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
    // As in cmd_set(), equality catches both and neither.
    if (row == text) malformed("tap takes either row or text");
    std::string op;
    if (line.contains("op")) {
        if (!line["op"].is_string()) malformed("op must be a string");
        op = line["op"].get<std::string>();
    }
    if (text && !line["text"].is_string()) malformed("text must be a string");
    // With text instead of row, this 0 is a placeholder that is not passed on. A missing op
    // reaches the bindings as an empty string.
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
    // The clock counts milliseconds in 64 bits. It stops well short of their
    // end (some 146 million years), so that a wait added to it never overflows.
    constexpr int64_t clock_end = int64_t{1} << 62;
    // The upper bound shrinks as the clock moves on. With the clock at 1000, the largest step
    // accepted is 2^62 - 1000, so the sum never passes clock_end.
    const auto ms = whole(line["advance_ms"], "advance_ms", 0, clock_end - s.hp.clock.now);
    need_started(s, "advance_ms");
    // Answers of the services arrive as time moves: those queued before it moves, then those due after.
    headless::advance(s.g->sched, s.hp, &s.svc, ms);
}

void cmd_dump(session& s, const json& line, std::ostream& out) {
    const auto& items = line["dump"];
    if (!items.is_array()) malformed("dump takes an array of item names");
    // All names are checked before the first item is read, so a malformed list does not move a
    // recorder's cursor.
    for (const auto& it : items)
        if (!it.is_string()) malformed("dump items are names");
    ojson answer = ojson::object();
    // Items are read in the order given, and a repeated name is read again, with the later answer
    // kept. ["log", "log"] therefore gives an empty array, because the first read used up the
    // lines. Nothing is written until every item has succeeded, so a failing item leaves only the
    // error in the output.
    for (const auto& it : items) {
        const auto& name = it.get_ref<const std::string&>();
        answer[name] = dump_item(s, name);
    }
    out << answer.dump(-1, ' ', false, ojson::error_handler_t::replace) << '\n';
}

// A new command needs a row here and its own text in usage(), where the commands are written by
// hand. The keys must differ from the extras of other commands, or a line using such an extra
// would count as two commands.
const std::vector<command>& commands() {
    static const std::vector<command> all = {
        {"store", {}, cmd_store},
        {"settings", {}, cmd_settings},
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

namespace {

// Appends the lines of one file to out and calls itself for each fixture line, so a fixture's
// lines land exactly where it was named. On failure, out keeps what was read before it.
bool read_lines(const std::filesystem::path& path, int depth, std::vector<std::string>& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path.string();
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        const json j = json::parse(line, nullptr, false);
        // Only an object whose single member is a fixture name is replaced. Any other line is
        // passed on untouched, broken JSON included, which leaves the complaint to whoever runs
        // the lines.
        if (!j.is_object() || j.size() != 1 || !j.contains("fixture") || !j["fixture"].is_string()) {
            out.push_back(line);
            continue;
        }
        const auto name = j["fixture"].get<std::string>();
        // The script has depth 0, so eight fixtures may be nested; a fixture line in the eighth is
        // refused, which ends a ring. Without slashes or dots in it, a name cannot lead out of the
        // fixtures folder.
        if (depth >= 8 || name.empty() || name.find_first_of("/\\.") != std::string::npos) {
            error = "fixture " + name + " in " + path.string() + " is not a fixture's name, or fixtures name each other in a ring";
            return false;
        }
        // A script's fixtures lie in the folder below it, while a fixture's neighbours lie beside
        // it. For s/a.jsonl naming x, which names y, the files are s/fixtures/x.jsonl and
        // s/fixtures/y.jsonl.
        const auto dir = depth == 0 ? path.parent_path() / "fixtures" : path.parent_path();
        if (!read_lines(dir / (name + ".jsonl"), depth + 1, out, error)) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> read_script_lines(const std::string& path, std::string& error) {
    std::vector<std::string> out;
    error.clear();
    // The result can be dropped, because each path that returns false sets error first; an empty
    // error means that everything was read.
    read_lines(path, 0, out, error);
    return out;
}

driver::driver() : s_(std::make_unique<session>()) {}
// Defined here because the header only declares session, and unique_ptr needs the complete type to
// delete it.
driver::~driver() = default;
session& driver::state() { return *s_; }

int driver::run_line(const std::string& raw, int n, std::ostream& out) {
    std::string line = raw;
    // getline leaves the carriage return of a CRLF file in place; without this, an empty line in
    // such a file would not count as blank.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) return 0;
    try {
        const json j = json::parse(line, nullptr, false);
        if (j.is_discarded()) malformed("not JSON");
        if (!j.is_object()) malformed("not a JSON object");
        const command* cmd = nullptr;
        // The search goes through the table, not the line, and does not stop at the first hit.
        // {"press": "A", "click": "B"} is thus refused, and the message names click first, as the
        // table does.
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
        // Cleared so that a failure noted during an earlier line is not blamed on this one.
        // Whatever is noted while the command runs fails the line afterwards, even though the
        // handler returned normally.
        s_->rnd.failure.clear();
        cmd->run(*s_, j, out);
        if (!s_->rnd.failure.empty()) fail(s_->rnd.failure);
#ifdef RAVI_CHECK_INVARIANTS
        // Debug builds: no command may leave the game inconsistent.
        if (s_->g) {
            std::string broken;
            for (const auto& b : broken_invariants(*s_->g)) broken += (broken.empty() ? "" : "; ") + b;
            if (!broken.empty()) fail("invariant broken: " + broken);
        }
#endif
        return 0;
    } catch (const failure& f) {
        // The exception brings its own exit code, which tells a malformed line from a command that
        // could not run. Other exceptions count as the latter.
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
        // The number goes up for blank lines too, so the one in an error matches the line in the
        // input.
        const int rc = run_line(line, ++n, out);
        // Flushed before the next read, so a program that waits for each answer before sending its
        // next line does not hang.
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
         "  {\"settings\": {\"KEY\": \"value\"}}             before start: deployment settings (keys below)\n"
         "  {\"start\": {\"android\": false, \"online\": true}}  construct the controller and run start-up;\n"
         "                                               \"device\": {\"id\", \"model\", \"memory_mb\"} names the device\n"
         "  {\"call\": \"NAME\", \"args\": [..]}               run an operation (args may be left out)\n"
         "  {\"set\": \"CONTROL\", \"text\": \"..\"}             type into a text input and end the edit\n"
         "  {\"set\": \"CONTROL\", \"on\": true}               set a toggle as tapping it would\n"
         "  {\"click\": \"CONTROL\"}                         click a button\n"
         "  {\"press\": \"CONTROL\"} / {\"release\": \"CONTROL\"}  press and release a hold-to-confirm control\n"
         "  {\"tap\": \"CONTAINER\", \"row\": 2}               tap a row (or \"text\": \"..\" for the first row that\n"
         "                                               reads so; \"op\": \"change_up\" for another control of it)\n"
         "  {\"close_alert\": 0}                           close the open alert at that position, oldest first\n"
         "  {\"advance_ms\": 1000}                         deliver the services' queued answers, advance the\n"
         "                                               virtual clock, then deliver what is due\n"
         "  {\"dump\": [ITEMS]}                            print one object with one member per item\n"
         "\n"
         "Dump items: a control name; a state field; all_act_night_ctrl.FIELD; a question NAME:[ARGS]\n"
         "(operations marked ? below); the recorders alerts, sounds, bg, shown_panel, draws, log, http,\n"
         "sign_in_requests, store_requests, ads, opened_urls, store, now_ms, touchable, invariants, clipboard\n"
         "(sounds, draws, log, http and the services' recorders give what happened since their last dump);\n"
         "whole_game: every state field and every control. The service components' controls and fields go\n"
         "by prefix: google_singin.txt_alert, shop_mngr.myskus.\n"
         "\n"
         "Exit status: 0 every command ran; 1 a command could not run ({\"error\": .., \"line\": N} printed);\n"
         "2 a malformed line.\n"
         "\n";
    o << ops_usage() << "\n"
         "State fields:";
    // The names come from the same tables that dumps search, so this list needs no care of its own
    // when a field is added.
    for (const auto& [n, f] : state_fields()) o << ' ' << n;
    for (const auto& [n, f] : service_state_fields()) o << ' ' << n;
    o << "\n\nSettings:";
    for (const auto& k : services::setting_keys()) o << ' ' << k.name;
    o << '\n';
    return o.str();
}

}  // namespace ravi::drive
