// The night's action rules: each button of the menu records the acting
// player's choice against the tapped player, some after a rule that may
// refuse it; and the review round's rules for the hostage and the gun holders.
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/game_ctrl.h"

namespace ravi {

namespace {
const char* const msg_joker_twice = "نمیشه یک نفر رو دو شب پشت هم جوکری کنی";
const char* const msg_hostage_mate = "نمیشه یارای خودت رو گروگان بگیری!!!";
const char* const msg_hostage_twice = "نمیشه یک نفر رو دو شب پشت هم گروگان بگیری";
const char* const msg_guard_twice = "نمیشه یک نفر رو دو شب پشت هم نگهبانی کنی";
const char* const msg_self_save_once = "فقط یکبار میتونی خودت رو نجات بدی";
const char* const msg_detective_self = "کدوم کارگاه احمقی استعلام خودش رو میگیره؟";
const char* const msg_sniper_self = "خودکشی ممنوع، با 112 تماس بگیرید";
const char* const msg_gunman_self = "تفنگدار نمیتونه به خودش تفنگ جنگی بده";
const char* const msg_arrested = "شما گروگان گرفته شده اید!";
const char* const msg_gun_notice = "تفنگدار به شما یک تفنگ داده که فقط در فردا و در روز و زمان صحبت میتوانید استفاده کنید!";

// Whether `pl` sits in a seat named `seat_name` (any such seat).
bool sits_as(const game_ctrl& g, const std::string& pl, const std::string& seat_name) {
    for (const auto& s : g.all_rols_game)
        if (s.name_baserol == seat_name && same_player(s.name_player, pl)) return true;
    return false;
}

// A refusal that leaves the action panel open and lets the turn end.
void refuse_open(game_ctrl& g, const char* msg) {
    g.show_alert(msg);
    g.btn_next_act_night.shown = true;
}
}  // namespace

void game_ctrl::act_recorded() {
    panel_pl_act_night.shown = false;
    btn_next_act_night.shown = true;
    show_my_act(0);
}

void game_ctrl::shot_mafia() {
    all_act_night_ctrl.shot_mafia = all_act_night_ctrl.selected_pl;
    act_recorded();
}

void game_ctrl::suggest_shot_mafia() {
    all_act_night_ctrl.suggest_shot = all_act_night_ctrl.selected_pl;
    act_recorded();
}

void game_ctrl::nato(const std::string& rol) {
    all_act_night_ctrl.nato_mafia = all_act_night_ctrl.selected_pl;
    all_act_night_ctrl.rol_for_nato_mafia = rol;
    act_recorded();
}

void game_ctrl::suggestnato(const std::string& rol) {
    all_act_night_ctrl.suggest_nato = all_act_night_ctrl.selected_pl;
    all_act_night_ctrl.suggested_rol_nato = rol;
    act_recorded();
}

void game_ctrl::joker() {
    auto& n = all_act_night_ctrl;
    if (same_player(n.selected_pl, n.last_jokered)) {
        refuse_open(*this, msg_joker_twice);
        return;
    }
    n.joker_mafia = n.selected_pl;
    act_recorded();
}

void game_ctrl::suggest_joker() {
    all_act_night_ctrl.suggest_joker = all_act_night_ctrl.selected_pl;
    act_recorded();
}

void game_ctrl::mozakere() {
    all_act_night_ctrl.mozakere_mafia = all_act_night_ctrl.selected_pl;
    act_recorded();
}

void game_ctrl::gerogangir() {
    auto& n = all_act_night_ctrl;
    // The mate test comes first, whatever last night's hostage was.
    if (chk_rol_is_mafia(n.selected_pl)) {
        refuse_open(*this, msg_hostage_mate);
        return;
    }
    if (same_player(n.selected_pl, n.last_arest)) {
        refuse_open(*this, msg_hostage_twice);
        return;
    }
    n.arest_mafia = n.selected_pl;
    act_recorded();
}

void game_ctrl::dr_lector() {
    auto& n = all_act_night_ctrl;
    if (find_rol_by_name(n.selected_pl) == role::dr_lektor.name && n.dr_lector_save_self) {
        show_alert(msg_self_save_once);
    } else {
        n.save_by_dr_lector_mafia = n.selected_pl;
    }
    act_recorded();
}

void game_ctrl::kargah() {
    auto& n = all_act_night_ctrl;
    if (sits_as(*this, n.selected_pl, role::kargah.name)) {
        show_alert(msg_detective_self);
        return;
    }
    n.research_by_kargah = n.selected_pl;
    act_recorded();
}

void game_ctrl::doctor() {
    auto& n = all_act_night_ctrl;
    if (find_rol_by_name(n.selected_pl) == role::doctor.name && n.dr_save_self) {
        show_alert(msg_self_save_once);
    } else {
        n.save_by_doctor = n.selected_pl;
    }
    act_recorded();
}

void game_ctrl::negahban() {
    auto& n = all_act_night_ctrl;
    if (same_player(n.selected_pl, n.last_protected_by_negahban)) {
        // The panel stays open, but the rebuilt list empties it of buttons.
        refuse_open(*this, msg_guard_twice);
        show_my_act(0);
        return;
    }
    n.protected_by_negahban = n.selected_pl;
    act_recorded();
}

void game_ctrl::taktirandaz() {
    auto& n = all_act_night_ctrl;
    if (sits_as(*this, n.selected_pl, role::taktirandaz.name)) {
        show_alert(msg_sniper_self);
        return;
    }
    n.shot_by_taktirandaz = n.selected_pl;
    act_recorded();
}

void game_ctrl::takavar() {
    all_act_night_ctrl.shot_by_takavar = all_act_night_ctrl.selected_pl;
    act_recorded();
}

void game_ctrl::guner_war() {
    auto& n = all_act_night_ctrl;
    if (same_player(n.selected_pl, find_name_by_rol(role::gunner.name))) {
        show_alert(msg_gunman_self);
        return;
    }
    n.have_gun_war = n.selected_pl;
    act_recorded();
}

void game_ctrl::guner_fake() {
    // The training gun may go to the gunman himself.
    all_act_night_ctrl.have_gun_fake = all_act_night_ctrl.selected_pl;
    act_recorded();
}

bool game_ctrl::chk_arested(const std::string& plname) const {
    const auto& n = all_act_night_ctrl;
    if (same_player(plname, n.player_dastband)) return true;
    // A hostage-taker merged second in a seat is found by no lookup: he is
    // nobody, and the guard's protection of nobody protects nobody.
    const std::string taker = find_name_by_rol(role::gerogangir.name);
    return same_player(plname, n.arest_mafia) && !same_player(n.protected_by_negahban, plname) &&
           !same_player(n.protected_by_negahban, taker);
}

void game_ctrl::reverse_arested_action(const std::string& name_rol) {
    auto& n = all_act_night_ctrl;
    // The mafia's shot, the guessed role and every suggestion stand.
    if (name_rol == role::goodman.id) n.mozakere_mafia.clear();
    else if (name_rol == role::nato.id) n.nato_mafia.clear();
    else if (name_rol == role::joker.id) n.joker_mafia.clear();
    else if (name_rol == role::gerogangir.id) n.arest_mafia.clear();
    else if (name_rol == role::dr_lektor.id) n.save_by_dr_lector_mafia.clear();
    else if (name_rol == role::kargah.id) n.research_by_kargah.clear();
    else if (name_rol == role::doctor.id) n.save_by_doctor.clear();
    else if (name_rol == role::negahban.id) n.protected_by_negahban.clear();
    else if (name_rol == role::taktirandaz.id) n.shot_by_taktirandaz.clear();
    else if (name_rol == role::takavar.id) n.shot_by_takavar.clear();
    else if (name_rol == role::gunner.id) {
        n.have_gun_war.clear();
        n.have_gun_fake.clear();
    }
}

bool game_ctrl::chk_rol_is_mafia(const std::string& plname) const {
    const base_rol* s = seat_of(plname);
    return s && s->is_mafia();
}

void game_ctrl::review_turn_rules(const std::string& actor) {
    auto& n = all_act_night_ctrl;
    if (chk_arested(actor)) {
        std::vector<std::string> roles;
        if (const base_rol* s = seat_of(actor))
            for (const auto& r : s->all_rols) roles.push_back(r.nameRol);
        for (const auto& r : roles) reverse_arested_action(r);
        show_alert(msg_arrested);
    }
    if (same_player(actor, n.have_gun_war) || same_player(actor, n.have_gun_fake)) {
        // The notice looks at the gunman's own arrest, not at his turn.
        const std::string gunman = find_name_by_rol(role::gunner.name);
        const bool gunman_held = same_player(gunman, n.arest_mafia) && !same_player(n.arest_mafia, n.protected_by_negahban);
        if (!gunman_held) show_alert(msg_gun_notice);
    }
}

}  // namespace ravi
