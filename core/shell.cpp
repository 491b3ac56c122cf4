// Start-up, the main panels, the background, alerts, help and the sound channels.
#include "core/game_ctrl.h"
#include "core/messages.h"

namespace ravi {

void game_ctrl::start_up() {
    plat.screen.keep_screen_on();
    plat.screen.set_resolution(1080, 2160, true);
    initilize_setting();
    show_panel(main_panel::home);
    offer_saved_game();
}

namespace {
const char* const msg_bad_options = "بخشی از تنظیمات ذخیره شده خوانا نبود و به جای آن مقدار پیش فرض به کار رفت";

// An option key holding anything but a whole number was damaged outside the
// game; it reads as its first-start value and is left in the store as it is.
bool unreadable_int(const kv_store& store, const char* key) {
    const stored_kind k = store.kind(key);
    return k != stored_kind::none && k != stored_kind::integer;
}
}  // namespace

void game_ctrl::initilize_setting() {
    bool damaged = false;
    const auto on = [&](const char* key, bool first_start) {
        if (!unreadable_int(plat.store, key)) return chkonandoff(key);
        damaged = true;
        return first_start;
    };
    // Rewriting the defaults over a damaged marker would also overwrite the options beside it.
    if (!on("setting", true)) {
        plat.store.set_int("toggle_taktirandaz_first_shot", 0);
        plat.store.set_int("toggle_lastcard", 1);
        plat.store.set_int("toggle_plpass", 1);
        plat.store.set_int("setting", 1);
        flush_store();
    }
    toggle_lastcard.on = on("toggle_lastcard", true);
    toggle_plpass.on = on("toggle_plpass", true);
    toggle_taktirandaz.on = on("toggle_taktirandaz_first_shot", false);
    if (damaged) show_alert(msg_bad_options);
}

bool game_ctrl::chkonandoff(const std::string& savename) const { return plat.store.get_int(savename) == 1; }

void game_ctrl::show_panel(int32_t nm) {
    if (nm < 0 || nm >= main_panel::count) return;
    for (auto& p : list_panel) p.shown = false;
    list_panel[static_cast<size_t>(nm)].shown = true;
    btn_open_game.shown = all_act_night_ctrl.game_started;
}

void game_ctrl::set_bg_img(int32_t nm) {
    if (nm < 0 || nm >= static_cast<int32_t>(all_bg_pic.size())) return;
    bg_img.pic = all_bg_pic[static_cast<size_t>(nm)];
}

void game_ctrl::open_panel_help() { panel_help.shown = true; }
void game_ctrl::close_panel_help() { panel_help.shown = false; }

void game_ctrl::show_alert(const std::string& msg) {
    alert_game_controller a;
    a.myctrl = this;
    a.id = next_alert_id++;
    a.txt_msg_alert.text = msg;
    alerts.add(std::move(a));
}

void game_ctrl::close_alert(uint64_t id) {
    for (size_t i = 0; i < alerts.rows.size(); ++i)
        if (alerts.rows[i].id == id) { alerts.erase(i); return; }
}

void alert_game_controller::close_alert() const { if (myctrl) myctrl->close_alert(id); }

bool alert_game_controller::call(std::string_view op) {
    if (op != "" && op != "close_alert") return false;
    close_alert();
    return true;
}

void game_ctrl::play_snd(int32_t nm) {
    if (nm < 0 || nm >= snd::count) return;
    plat.sound.set_clip(channel::src, nm);
    plat.sound.play(channel::src);
}

void game_ctrl::play_effect(int32_t nm) {
    if (nm < 0 || nm >= effect::count) return;
    plat.sound.set_clip(channel::src_effect, nm);
    plat.sound.play(channel::src_effect);
}

void game_ctrl::play_bgsnd(int32_t nm) {
    if (nm < 0 || nm >= bg_snd::count) return;
    plat.sound.set_clip(channel::src_bg, nm);
    plat.sound.play(channel::src_bg);
}

void game_ctrl::start_hold(const char* timer, void (game_ctrl::*step)()) {
    sched.start_repeating(timer, 100, [this, step] { (this->*step)(); });
}

bool game_ctrl::hold_step(const char* timer, fill_bar& bar) {
    if (!bar.step()) return false;
    sched.cancel(timer);
    return true;
}

void game_ctrl::stop_hold(const char* timer, fill_bar& bar) {
    sched.cancel(timer);
    bar.set(0);
}

void game_ctrl::change_snd_status() { plat.sound.set_muted(channel::src_bg, !toggle_bgsound.on); }

void game_ctrl::play_delayed_shield_snd() {
    plat.sound.set_clip(channel::src2, snd::shield_saved);
    plat.sound.play_delayed(channel::src2, 3.0);
}

}  // namespace ravi

namespace ravi {

void game_ctrl::go_home() {
    show_panel(main_panel::home);
    set_bg_img(bg_pic::setup);
}

void game_ctrl::open_panel_game() {
    if (!all_act_night_ctrl.game_started) return;
    show_panel(main_panel::game);
    // Back from home into a turn left under way (a role shown, a night list or
    // a gun open): the phone may have gone round since, so its owner proves
    // again with his code before the screen shows anything of his.
    if (private_turn_under_way() && !panel_pass.shown) {
        const std::string& gun = all_act_night_ctrl.tmp_pl_have_gun;
        request_pass(nm_night == phase::day_talk && !gun.empty() ? gun : current_player());
    }
}

void game_ctrl::save_option_toggles() {
    plat.store.set_int("toggle_lastcard", toggle_lastcard.on ? 1 : 0);
    plat.store.set_int("toggle_plpass", toggle_plpass.on ? 1 : 0);
    plat.store.set_int("toggle_taktirandaz_first_shot", toggle_taktirandaz.on ? 1 : 0);
    flush_store();
}

namespace {
bool stored(game_ctrl& g, bool ok, bool asked_for) {
    if (ok) {
        g.store_failing = false;
        return true;
    }
    if (!g.store_failing || asked_for) g.show_alert(msg::not_stored);
    g.store_failing = true;
    return false;
}
}  // namespace

bool game_ctrl::flush_store(bool asked_for) { return stored(*this, plat.store.flush(), asked_for); }
bool game_ctrl::flush_store_soon() { return stored(*this, plat.store.flush_soon(), false); }

void game_ctrl::open_panel_shop() { panel_shop.shown = true; }
void game_ctrl::close_panel_shop() { panel_shop.shown = false; }

}  // namespace ravi
