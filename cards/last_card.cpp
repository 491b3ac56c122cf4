// Last-move cards (to be written).
#include "core/game_ctrl.h"

namespace ravi {
void game_ctrl::start_choose_last_card() { after_choose_last_card(); }
void game_ctrl::after_choose_last_card() {}
}  // namespace ravi
