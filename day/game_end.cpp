// Game end and city status (to be written).
#include "core/game_ctrl.h"

namespace ravi {
bool game_ctrl::game_end() { return false; }
void game_ctrl::show_status_city() {}
void game_ctrl::close_panel_game_end() {}
}  // namespace ravi
