// Day gunfire: a player who was handed a gun at night may fire it once during
// the talk day, after his personal code. The war gun takes the target out
// unless his armour holds; the training gun harms nobody.
#include <string>

#include "core/catalogue.h"
#include "core/game_ctrl.h"
#include "core/messages.h"

namespace ravi {

namespace {
const char* const hint_shooters = "بازیکنی که میخواهد از تفنگش استفاده کند را انتخاب کنید";
const char* const hint_targets = "بازیکنی که میخواهید بهش شلیک کنید را انتخاب کنید";
const char* const msg_no_gun = "شما تفنگی ندارید";
const char* const msg_training_gun = "تفنگ شما مشقی بود";

// One row per living seat, in seat order.
void fill_gun_rows(game_ctrl& g, bool use_gun) {
    g.content_gun.clear();
    for (const auto& s : g.all_rols_game) {
        if (!s.alive() || s.name_player.empty()) continue;
        btn_gun_controller row;
        row.my_ctrler = &g;
        row.name = s.name_player;
        row.txt_name_pl.text = s.name_player;
        row.use_gun = use_gun;
        g.content_gun.add(std::move(row));
    }
}
}  // namespace

void game_ctrl::open_panel_gun() {
    panel_gun.shown = true;
    txt_hint_gun.text = hint_shooters;
    fill_gun_rows(*this, false);
}

void game_ctrl::close_panel_gun() { panel_gun.shown = false; }

void game_ctrl::choose_pl_use_gun(const std::string& namepl) {
    auto& night = all_act_night_ctrl;
    night.tmp_pl_have_gun = namepl;
    if (!same_player(namepl, night.have_gun_war) && !same_player(namepl, night.have_gun_fake)) {
        show_alert(msg_no_gun);
        return;
    }
    request_pass(namepl);
    // Built at once, behind the code panel.
    txt_hint_gun.text = hint_targets;
    fill_gun_rows(*this, true);
}

void game_ctrl::show_prompt_gun(const std::string& name) {
    all_act_night_ctrl.tmp_pl_injuredgun = name;
    panel_alert_gun.shown = true;
    txt_prompt_gun.text = "ایا از شلیک به " + name + " اطمینان دارید؟";
}

void game_ctrl::exit_prompt_gun() { panel_alert_gun.shown = false; }

void game_ctrl::start_shooting() {
    auto& night = all_act_night_ctrl;
    panel_alert_gun.shown = false;
    panel_gun.shown = false;
    if (same_player(night.have_gun_war, night.tmp_pl_have_gun)) {
        shoot_gun_war(night.tmp_pl_injuredgun);
        night.nm_gun_war -= 1;
        if (game_end()) panel_talk.shown = false;
    } else if (same_player(night.have_gun_fake, night.tmp_pl_have_gun)) {
        shoot_gun_fake();
        night.nm_gun_fake -= 1;
    }
}

void game_ctrl::shoot_gun_war(const std::string& namepl) {
    auto& night = all_act_night_ctrl;
    play_effect(effect::war_gun);
    night.have_gun_war.clear();
    // Written before the shot lands, so it names the target's role as it was.
    all_action_game.push_back(night.tmp_pl_have_gun + " به " + night.tmp_pl_injuredgun + " با نقش " +
                              find_rol_by_name(namepl) + " شلیک جنگی کرد");
    base_rol* s = seat_of(namepl);
    if (!s || s->all_rols.empty()) return;
    rol& r = s->all_rols[0];
    const bool armoured = s->name_baserol == role::zerehpoosh.name || s->name_baserol == role::negahban.name;
    const int32_t before = r.NmHealth;
    r.NmHealth -= 1;
    if (armoured && before >= 1) {
        // The armour takes the shot; the seat stays as a plain citizen.
        make_plain_citizen(*s);
        show_alert(namepl + " " + s->name_baserol + msg::shield_held);
        play_delayed_shield_snd();
        return;
    }
    // An exit is announced only when the seat has left.
    if (r.NmHealth < 0) alert_after_gun(namepl, r.is_mafia_rol);
}

void game_ctrl::alert_after_gun(const std::string& plname, bool ismafia) {
    show_alert(plname + " از تیم" + (ismafia ? " مافیا " : " شهروند ") + " از بازی خارج شد");
}

void game_ctrl::shoot_gun_fake() {
    auto& night = all_act_night_ctrl;
    play_effect(effect::training_gun);
    night.have_gun_fake.clear();
    show_alert(msg_training_gun);
    panel_gun.shown = false;
    all_action_game.push_back(night.tmp_pl_have_gun + " به " + night.tmp_pl_injuredgun + " با نقش " +
                              find_rol_by_name(night.tmp_pl_injuredgun) + " شلیک مشقی کرد");
}

void btn_gun_controller::choose() const {
    if (!my_ctrler) return;
    if (use_gun) my_ctrler->show_prompt_gun(name);
    else my_ctrler->choose_pl_use_gun(name);
}

bool btn_gun_controller::call(std::string_view op) {
    if (!op.empty()) return false;
    choose();
    return true;
}

}  // namespace ravi
