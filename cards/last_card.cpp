// Last-move cards: the card a voted-out player draws before he leaves.
#include <string>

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
    if (is_k_us()) {
        nm_night = 4;  // the final vote
    } else if (all_act_night_ctrl.choosed_last_card == "تغییر چهره") {
        nm_night = 2;  // the roles are shown again, so the turned player learns his side
    } else {
        nm_night += 1;
    }
    night_hint();
}

}  // namespace ravi
