// Last-move cards: the card a voted-out player draws before he leaves.
#include <string>

#include "core/catalogue.h"
#include "core/game_ctrl.h"

namespace ravi {

void game_ctrl::start_choose_last_card() {
    if (!toggle_lastcard.on || all_act_night_ctrl.lastcard_game.empty()) {
        after_choose_last_card();
        return;
    }
    // The card screen is still to come; until then every player leaves without a card.
    after_choose_last_card();
}

void game_ctrl::after_choose_last_card() {
    panel_lastcard.shown = false;
    const std::string line = tmp_pl_vote + " از بازی خارج شد";
    show_alert(line);
    all_action_game.push_back(line);
    if (game_end()) return;
    if (is_k_us())
        finish_phase(phase_end::three_left);
    else if (all_act_night_ctrl.choosed_last_card == card_name::face_off)
        finish_phase(phase_end::face_change);
    else
        finish_phase();
}

}  // namespace ravi
