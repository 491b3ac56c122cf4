// The outcome of a night (to be written).
#include "core/game_ctrl.h"

namespace ravi {
void game_ctrl::calculate_last_night() {}
}  // namespace ravi
