// A running game survives the phone: after every step it is written to the
// store, and after a restart home offers to go on with it. A turn in which a
// player holds the phone for something private is never written half done,
// so a resumed game starts such a turn again from its start, behind his code.
#include <algorithm>
#include <string>

#include "core/game_ctrl.h"
#include "core/invariants.h"
#include "resume/save_json.h"

namespace ravi {

namespace {
constexpr int save_version = 1;
const char* const msg_other_version = "بازی ذخیره شده با نسخه ی دیگری از برنامه بود و ادامه ی آن ممکن نیست؛ پاک شد";
const char* const msg_damaged = "بازی ذخیره شده ی قبلی خراب بود و ادامه ی آن ممکن نیست؛ پاک شد";
const char* const msg_copied = "گزارش بازی کپی شد";

bool night_round(int32_t p) { return p == phase::night_actions || p == phase::night_review; }

// The label each countdown shows its seconds on.
label* countdown_label(game_ctrl& g, std::string_view timer) {
    if (timer == "court_talk") return &g.txt_timer_talk;
    if (timer == "court_chalesh") return &g.txt_timer_chalesh;
    return nullptr;
}

// Which countdowns run, by handle: a countdown started again is a change even
// when the seconds it shows are the same.
void add_running_timers(std::string& out, const game_ctrl& g) {
    timers_of<game_ctrl>::each(g, [&](const char*, const task_id& id) {
        out += ' ';
        save::put_number(out, g.sched.running(id) ? id : 0);
    });
}

// Milliseconds to each running countdown's next step, null for one at rest.
save::json timers_json(const game_ctrl& g) {
    save::json t = save::json::object();
    const int64_t now = g.plat.clock.now_ms();
    timers_of<game_ctrl>::each(g, [&](const char* name, const task_id& id) {
        const auto due = g.sched.running(id) ? g.sched.due_of(id) : std::nullopt;
        t[name] = due ? save::json(std::clamp<int64_t>(*due - now, 0, 1000)) : save::json();
    });
    return t;
}

std::string text_of(const save::json& j) { return j.dump(-1, ' ', false, save::json::error_handler_t::replace); }

save::json parse_saved(const std::string& text) {
    save::json j = save::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) save::bad("not a JSON object");
    const save::json& v = save::member(j, "version");
    if (!v.is_number_integer() || v.get<int64_t>() != save_version) throw save::save_error("another version", true);
    return j;
}

// Reads the saved game into g. On failure g is left half written: callers
// try a scratch controller first.
void load(game_ctrl& g, const save::json& j) {
    save::read(save::member(j, "game"), g, &g);
    const save::json& timers = save::member(j, "timers");
    timers_of<game_ctrl>::each(g, [&](const char* name, task_id&) {
        const save::json& t = save::member(timers, name);
        if (t.is_null()) return;
        if (!t.is_number_integer() || t.get<int64_t>() < 0 || t.get<int64_t>() > 1000) save::bad("a countdown's step out of range");
        const label* shown = countdown_label(g, name);
        const auto seconds = shown ? game_ctrl::read_whole_number(shown->text) : std::nullopt;
        if (!seconds || *seconds <= 0) save::bad(std::string("a running countdown without its seconds: ") + name);
    });
    if (!g.chk_game_run()) save::bad("no running game");
    // Every field may be of its kind and the whole still a game no play could
    // reach (a turn past its list, a seat's player not at the table): such a
    // game would read past its lists the moment it went on.
    if (const auto broken = broken_invariants(g); !broken.empty()) save::bad("not a game play could reach: " + broken.front());
}

// The saved game, read and checked whole on a scratch controller; the alert
// and the removal when it does not load.
std::optional<save::json> checked_save(game_ctrl& g, const char* why) {
    try {
        save::json j = parse_saved(g.plat.store.get_string(game_ctrl::saved_game_key));
        game_ctrl scratch(g.plat);
        load(scratch, j);
        return j;
    } catch (const save::save_error& e) {
        g.plat.log.write(std::string("saved game ") + why + ": set aside: " + e.what());
        g.show_alert(e.missing ? msg_other_version : msg_damaged);
        g.remove_saved_game();
        return std::nullopt;
    }
}

// A turn that was under way starts again at its start: the phone goes back to
// the player and his code is asked again. A save never holds one (nothing is
// written while it is under way), so this stands guard only; a turn at its
// start, with whatever its code panel said, is left as it was.
void restart_turn(game_ctrl& g) {
    if (!g.private_turn_under_way()) return;
    if (g.panel_show_rol.shown) {
        g.base_image_rol.shown = false;
        g.txt_mafai_friends.text.clear();
        g.btn_show_nextrol.shown = false;
        g.btn_show_rol.shown = true;
    }
    if (night_round(g.nm_night) && g.panel_act_night.shown && !g.current_player().empty()) {
        g.clear_turn_screen();  // the action panel, its heading and the turn's own alerts
        g.base_scroll_act_night.shown = false;
        g.content_act_night.clear();
        g.btn_show_myact_night.shown = true;
        g.btn_next_act_night.shown = false;
        g.request_pass(g.current_player());
    }
    if (g.panel_gun.shown && !g.content_gun.rows.empty() && g.content_gun.rows.front().use_gun) {
        g.panel_alert_gun.shown = false;
        g.request_pass(g.all_act_night_ctrl.tmp_pl_have_gun);
    }
}
}  // namespace

bool game_ctrl::private_turn_under_way() const {
    if (sched.running(reveal_task)) return true;
    // The role card is shown, or about to be behind the code panel.
    if (panel_show_rol.shown && !btn_show_rol.shown) return true;
    // Past his code the player holds the phone for himself; with codes off
    // that starts when he asks to see his list.
    const bool past_code = toggle_plpass.on && !panel_pass.shown;
    if (night_round(nm_night) && panel_act_night.shown &&
        (past_code || base_scroll_act_night.shown || panel_pl_act_night.shown || btn_next_act_night.shown))
        return true;
    if (panel_gun.shown && !content_gun.rows.empty() && content_gun.rows.front().use_gun &&
        (past_code || panel_alert_gun.shown))
        return true;
    return false;
}

void game_ctrl::after_step() {
    if (!chk_game_run()) {
        if (save_written) remove_saved_game();  // the game is over, or was dropped
        return;
    }
    // A game runs here: an older saved game is replaced by it.
    btn_resume_game.shown = false;
    if (private_turn_under_way()) return;
    // A hold under a finger is one gesture, and so is a code being typed; each counts once it is done.
    if (sched.repeating(fill_newgame_timer) || sched.repeating(fill_no_vote_timer)) return;
    if (panel_pass.shown && !txt_pass.text.empty()) return;
    // The game as text and which countdowns run: the same as last time, nothing to write.
    thread_local std::string key;  // reused from step to step, so its room stays
    key.clear();
    save::put(key, *this);
    const size_t game_size = key.size();
    add_running_timers(key, *this);
    if (key == save_key) return;
    std::string saved = "{\"version\":" + std::to_string(save_version) + ",\"timers\":" + text_of(timers_json(*this)) + ",\"game\":";
    saved.append(key, 0, game_size);
    saved += '}';
    plat.store.set_string(saved_game_key, saved);
    flush_store_soon();
    save_key.swap(key);
    save_written = true;
}

void game_ctrl::save_game_now() {
    after_step();
    flush_store();
}

void game_ctrl::remove_saved_game() {
    plat.store.remove_key(saved_game_key);
    flush_store();
    save_key.clear();
    save_written = false;
    btn_resume_game.shown = false;
}

void game_ctrl::offer_saved_game() {
    btn_resume_game.shown = false;
    // An empty value is what a store that cannot forget a key leaves behind;
    // a number or anything else where the text belongs is damage, and said so.
    const stored_kind kind = plat.store.kind(saved_game_key);
    if (kind == stored_kind::none || (kind == stored_kind::string && plat.store.get_string(saved_game_key).empty()))
        return;
    if (checked_save(*this, "at start-up")) btn_resume_game.shown = true;
}

void game_ctrl::resume_saved_game() {
    // Only a game that does not run here can be taken up from the store.
    if (chk_game_run() || !plat.store.has_key(saved_game_key)) return;
    const auto j = checked_save(*this, "on resume");
    if (!j) return;

    // Nothing of this run may go on into the resumed game.
    stop_reveal_task();
    sched.stop(court_talk);
    sched.stop(court_chalesh);
    sched.cancel(fill_newgame_timer);
    sched.cancel(fill_no_vote_timer);
    std::vector<std::string> open_alerts;
    for (const auto& a : alerts.rows) open_alerts.push_back(a.txt_msg_alert.text);

    load(*this, *j);
    court_talk = court_chalesh = 0;
    for (const auto& text : open_alerts) show_alert(text);
    restart_turn(*this);
    const save::json& timers = (*j)["timers"];
    timers_of<game_ctrl>::each(*this, [&](const char* name, task_id& handle) {
        const save::json& t = timers[name];
        label* shown = countdown_label(*this, name);
        if (t.is_null() || !shown) return;
        handle = sched.start(resume_countdown(t.get<int64_t>(), *read_whole_number(shown->text), *shown, handle));
    });

    // The game was asked for: what lay over home when the save was written stays closed.
    panel_alert_game.shown = false;
    fill_startnew_game.set(0);
    panel_help.shown = false;
    panel_shop.shown = false;
    // Dealing by hand goes on where it stood; everything else on the game panel.
    const bool dealing = std::any_of(all_rols_game.begin(), all_rols_game.end(),
                                     [](const base_rol& s) { return s.name_player.empty(); });
    show_panel(dealing ? main_panel::deal_by_hand : main_panel::game);
    change_snd_status();
    if (night_round(nm_night) || nm_night == phase::night_result)
        play_bgsnd(bg_snd::night);
    else if (real_nm_night > 0)
        play_bgsnd(bg_snd::day);

    btn_resume_game.shown = false;
    save_written = true;
    save_key.clear();
    after_step();
}

task game_ctrl::resume_countdown(int64_t first_wait, int32_t seconds, label& shown, task_id& handle) {
    co_await sched.wait(first_wait);
    // From here on exactly as the countdown that was cut off.
    handle = sched.start(countdown(seconds - 1, shown));
}

std::string game_ctrl::game_log_text() const {
    std::string out = txt_result_game.text;
    for (const auto& row : content_all_act.rows) out += (out.empty() ? "" : "\n") + row.txt.text;
    return out;
}

void game_ctrl::copy_log_to_clipboard() {
    if (!plat.clip || content_all_act.rows.empty()) return;
    plat.clip->set_text(game_log_text());
    show_alert(msg_copied);
}

}  // namespace ravi
