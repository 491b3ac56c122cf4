// The night round: the phone goes round the living players (to be written).
#include "core/game_ctrl.h"

namespace ravi {
void game_ctrl::start_night_act() {}
}  // namespace ravi
