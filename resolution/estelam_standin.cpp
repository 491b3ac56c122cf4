// The detective's answer, needed by the night's log. It belongs to the role
// menu of the night; this copy stands in until that lands.
#include <string>

#include "core/catalogue.h"
#include "core/game_ctrl.h"

namespace ravi {

std::string game_ctrl::chk_player_mafia_estelam() {
    auto& n = all_act_night_ctrl;
    const base_rol* s = seat_of(n.research_by_kargah);
    const std::string base = s ? s->name_baserol : std::string();
    const bool mafia = s && s->is_mafia();
    if (base == role_name::godfather && n.number_godfather_research >= 1) {
        n.use_joker_godfather = true;
        return " نیست ";
    }
    const bool jokered = same_player(n.research_by_kargah, n.joker_mafia);
    return mafia != jokered ? " هست " : " نیست ";
}

}  // namespace ravi
