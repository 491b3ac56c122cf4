// The dawn: the moderator leaves the night's result, the night is counted and
// emptied, the end test runs, and the game goes on to the next day.
#include <string>

#include "core/catalogue.h"
#include "core/game_ctrl.h"

namespace ravi {

void game_ctrl::after_night() {
    auto& n = all_act_night_ctrl;
    btn_next_result_night.shown = false;
    btn_show_status_city.shown = false;
    // The result's count of inquiries left would stay on the next night's turns.
    txt_remain_estelam.text.clear();
    panel_act_night.shown = false;
    n.player_dastband.clear();  // the handcuffs last one night
    real_nm_night += 1;
    // The guard held the hostage-taker tonight, so his choice did not count
    // and may be made again tomorrow.
    if (same_player(find_name_by_rol(role::gerogangir.name), n.protected_by_negahban) && n.arest_mafia == n.last_arest)
        n.last_arest.clear();
    txt_name_pl_act_night.text.clear();

    if (!game_end()) {
        phase_end how = phase_end::done;  // the talk day
        if (is_k_us()) {
            how = phase_end::three_left;  // straight to the final vote; the night's fields stay
        } else {
            n.is_first_night = false;
            const bool converted = n.must_alert_citizen_converted;
            clear_act_for_new_day();
            if (converted) how = phase_end::citizen_won_over;  // the mafia meet their new member
        }
        finish_phase(how);
    }
    // Also after the end: the end screen was built before this line and does not show it.
    all_action_game.push_back("---- پایان شب " + std::to_string(real_nm_night) + "----");
    play_bgsnd(bg_snd::day);
}

void game_ctrl::clear_act_for_new_day() {
    auto& n = all_act_night_ctrl;
    for (std::string* f : {&n.selected_pl, &n.shot_mafia, &n.nato_mafia, &n.rol_for_nato_mafia, &n.mozakere_mafia,
                           &n.arest_mafia, &n.joker_mafia, &n.save_by_dr_lector_mafia, &n.research_by_kargah,
                           &n.shot_by_taktirandaz, &n.shot_by_takavar, &n.protected_by_negahban, &n.save_by_doctor,
                           &n.suggest_shot, &n.suggest_joker, &n.suggest_nato, &n.suggested_rol_nato})
        f->clear();
    n.use_estelam = false;
    n.must_alert_citizen_converted = false;
    n.use_joker_godfather = false;
    mafia_act_end = false;
}

}  // namespace ravi
