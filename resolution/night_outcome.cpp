// The outcome of a night: the recorded actions turned into their effects, the
// result screen with the dead, and the night's lines of the log.
#include <algorithm>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/game_ctrl.h"

namespace ravi {

namespace {

void hit(rol& r) { r.NmHealth -= 1; }

void replace_all(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

}  // namespace

void game_ctrl::calculate_last_night() {
    auto& n = all_act_night_ctrl;
    panel_act_night.shown = true;
    // A refused action can leave the action panel open on the last turn; it
    // must not lie over the result.
    panel_pl_act_night.shown = false;

    // Only players alive before anything changes can be hit tonight or reported dead.
    std::vector<std::string> alive_before;
    for (const auto& s : all_rols_game)
        if (s.alive() && !s.name_player.empty()) alive_before.push_back(s.name_player);
    auto was_alive = [&](const std::string& name) {
        return std::any_of(alive_before.begin(), alive_before.end(),
                           [&](const std::string& a) { return same_player(a, name); });
    };

    bool return_fire = false;
    for (const auto& name : alive_before) {
        if (same_player(name, n.shot_mafia)) {
            // A shot at a living player takes the place of the guess and the negotiation.
            n.nato_mafia.clear();
            n.mozakere_mafia.clear();
            base_rol& seat = *seat_of(name);
            rol& r = seat.all_rols[0];
            if (seat.name_baserol == role::zerehpoosh.name && r.NmHealth > 0) {
                // The shield takes the shot and is gone: a plain citizen from now on.
                r.NmHealth -= 1;
                make_plain_citizen(seat);
            } else if (seat.name_baserol == role::takavar.name && !n.shot_by_takavar.empty()) {
                // The commando fires back instead of dying.
                n.nm_takavar_shot -= 1;
                if (base_rol* target = seat_of(n.shot_by_takavar)) {
                    rol& t = target->all_rols[0];
                    if (t.is_mafia_rol) {
                        if (!same_player(target->name_player, n.save_by_dr_lector_mafia) && t.Displayname != role::godfather.name)
                            hit(t);
                    } else {
                        hit(r);  // he shot a citizen: the price is his
                    }
                    return_fire = true;
                }
            } else if (!same_player(name, n.save_by_doctor)) {
                hit(r);
            }
        }
        if (same_player(name, n.shot_by_taktirandaz)) {
            n.nm_taktirandaz_shot = 0;  // one resolved shot ends the sniper's ammunition
            rol& r = seat_of(name)->all_rols[0];
            if (r.is_mafia_rol) {
                const bool saved = same_player(name, n.save_by_dr_lector_mafia) || same_player(name, n.save_by_doctor);
                if (saved) {
                    // either doctor's save stops the sniper
                } else if (find_rol_by_name(name) == role::godfather.name && !n.godfather_shooted) {
                    n.godfather_shooted = true;  // the godfather survives the first sniper shot of the game
                } else {
                    hit(r);
                }
            } else {
                // A citizen is never harmed by the sniper; the sniper pays instead.
                for (auto& s : all_rols_game)
                    if (s.name_baserol == role::taktirandaz.name) {
                        hit(s.all_rols[0]);
                        break;
                    }
            }
        }
    }

    bool guessed = false, negotiated = false;
    if (!mafia_act_end) {
        // A guess or a negotiation aimed at a player who was not alive tonight does nothing.
        if (base_rol* s = was_alive(n.nato_mafia) ? seat_of(n.nato_mafia) : nullptr) {
            n.mozakere_mafia.clear();  // a guess takes the place of the negotiation
            if (s->all_rols[0].Displayname == n.rol_for_nato_mafia) s->all_rols[0].NmHealth = -1;  // no save applies
            guessed = true;
        }
        if (base_rol* s = was_alive(n.mozakere_mafia) ? seat_of(n.mozakere_mafia) : nullptr) {
            all_action_game.push_back("تیم مافیا برای مذاکره تلاش کرد");
            all_action_game.push_back("تیم مافیا برای مذاکره " + n.mozakere_mafia + " را انتخاب کرد");
            rol& r = s->all_rols[0];
            if (contains(r.Displayname, role_part::citizen)) {
                all_action_game.push_back("مذاکره با موفقیت انجام شد");
                r.is_mafia_rol = true;
                replace_all(s->name_baserol, role_part::simple_citizen, role_part::simple_mafia);
                replace_all(r.Displayname, role_part::simple_citizen, role_part::simple_mafia);
                replace_all(r.nameRol, role_part::citizen_id, role_part::simplemafia_id);
                for (auto it = all_base_rols.rbegin(); it != all_base_rols.rend(); ++it)
                    if (contains(it->Displayname, role_part::simple_mafia)) {
                        r.pic = it->pic;
                        break;
                    }
                n.must_alert_citizen_converted = true;
            }
            negotiated = true;
        }
    }

    // Each doctor may save himself once a game.
    if (!n.save_by_doctor.empty() && !n.dr_save_self && same_player(find_name_by_rol(role::doctor.name), n.save_by_doctor))
        n.dr_save_self = true;
    if (!n.save_by_dr_lector_mafia.empty() && !n.dr_lector_save_self &&
        same_player(find_name_by_rol(role::dr_lektor.name), n.save_by_dr_lector_mafia))
        n.dr_lector_save_self = true;

    // The choices that may not be repeated on the next night; a night without one keeps the older memory.
    if (!n.joker_mafia.empty()) n.last_jokered = n.joker_mafia;
    if (!n.arest_mafia.empty()) n.last_arest = n.arest_mafia;
    if (!n.protected_by_negahban.empty()) n.last_protected_by_negahban = n.protected_by_negahban;

    std::vector<std::string> dead;
    for (const auto& s : all_rols_game)
        if (!s.alive() && was_alive(s.name_player)) dead.push_back(s.name_player);

    // The screen says who died and that the mafia guessed or negotiated; never who was saved.
    content_act_night.clear();
    if (dead.empty()) {
        txt_name_pl_act_night.text = "کشته نداشتیم";
    } else {
        txt_name_pl_act_night.text = " افراد کشته شده ی دیشب: " + std::to_string(dead.size());
        for (const auto& name : dead) {
            btn_act_night row;
            row.myctrl = this;
            row.txt_btn.text = name;
            content_act_night.add(std::move(row));
        }
    }
    base_scroll_act_night.shown = true;
    if (return_fire) txt_name_pl_act_night.text += " همچنین تکاور دیشب مورد حمله قرار گرفت و شلیک کرد";
    if (guessed) {
        show_alert("مافیا دیشب برای ناتویی تلاش کردن");
        play_snd(snd::guessed_role);
    }
    if (negotiated) {
        show_alert("مافیا دیشب مذاکره کردند");
        play_snd(snd::negotiated);
    }

    put_all_action();
    for (const auto& name : dead) all_action_game.push_back(name + " کشته شد ");

    btn_next_act_night.shown = false;
    btn_show_myact_night.shown = false;
    btn_next_result_night.shown = true;
    btn_show_status_city.shown = true;
    txt_remain_estelam.text = "استعلام باقی مانده: " + std::to_string(n.remain_estelam);
}

}  // namespace ravi
