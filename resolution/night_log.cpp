// The night's lines of the game log: what was done to whom, in a fixed order,
// so the table can check the moderator at the end of the game.
#include <string>

#include "core/catalogue.h"
#include "core/game_ctrl.h"

namespace ravi {

void game_ctrl::put_all_action() {
    auto& n = all_act_night_ctrl;
    auto& log = all_action_game;
    // The seat names are read now, after the night has renamed seats.
    auto role_of = [this](const std::string& name) { return find_rol_by_name(name); };

    if (!n.arest_mafia.empty())
        log.push_back("گروگانگیر " + n.arest_mafia + " با نقش: (" + role_of(n.arest_mafia) + ") گروگان گرفت");
    if (!n.protected_by_negahban.empty()) {
        if (role_of(n.protected_by_negahban) == role::gerogangir.name)
            log.push_back("نگهبان " + find_name_by_rol(role::gerogangir.name) +
                          " را با نقش گروگانگیر نگهبانی کرد و او نمیتواند امشب کسی را گروگان بگیرد");
        else
            log.push_back("نگهبان " + n.protected_by_negahban + " با نقش: (" + role_of(n.protected_by_negahban) +
                          ") نگهبانی کرد و امشب گروگان گیر نمیتواند او را گروگان بگیرد");
    }
    if (!n.shot_mafia.empty())
        log.push_back("تیم مافیا به " + n.shot_mafia + " با نقش: (" + role_of(n.shot_mafia) + ") شلیک کرد");
    if (!n.nato_mafia.empty())
        log.push_back("تیم مافیا " + n.nato_mafia + " را با نقش (" + role_of(n.nato_mafia) + ")  برای تقش " +
                      n.rol_for_nato_mafia + " ناتویی کرد");
    // The inquiry's answer is worked out for the detective's target whoever
    // the line is about; working it out marks a godfather's protected answer.
    if (!n.joker_mafia.empty())
        log.push_back("جوکر " + n.joker_mafia + " را با نقش (" + role_of(n.joker_mafia) + ")  جوکری کرد و استعلام او مافیا " +
                      chk_player_mafia_estelam());
    if (!n.save_by_doctor.empty())
        log.push_back("دکتر " + n.save_by_doctor + " را با نقش (" + role_of(n.save_by_doctor) + ") نجات داد");
    if (!n.research_by_kargah.empty())
        log.push_back(" کارگاه استعلام " + n.research_by_kargah + " را با نقش (" + role_of(n.research_by_kargah) +
                      ") گرفت و مافیا " + chk_player_mafia_estelam());
    if (!n.shot_by_taktirandaz.empty())
        log.push_back("تک تیرانداز به " + n.shot_by_taktirandaz + " با نقش: (" + role_of(n.shot_by_taktirandaz) +
                      ") شلیک کرد");
    if (!n.shot_by_takavar.empty()) {
        if (!n.shot_mafia.empty() && role_of(n.shot_mafia) == role::takavar.name)
            log.push_back("تکاور به " + n.shot_by_takavar + " با نقش: (" + role_of(n.shot_by_takavar) + ") شلیک کرد");
        else
            log.push_back("تکاور به سمت " + n.shot_by_takavar + " با نقش: (" + role_of(n.shot_by_takavar) +
                          ") نشانه گیری کرد اما مورد حمله قرار نگرفت");
    }

    // One night of the godfather's protection is used up when an answer about him relied on it.
    if (n.use_joker_godfather) n.number_godfather_research -= 1;
}

}  // namespace ravi
