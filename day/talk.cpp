// Talk and challenge timers (to be written).
#include "core/game_ctrl.h"

namespace ravi {
void game_ctrl::start_talk(bool) {}
void game_ctrl::start_talk() {}
void game_ctrl::start_chalesh() {}
void game_ctrl::next_talk() {}
task game_ctrl::start_talk_enum() { co_return; }
task game_ctrl::start_chalesh_enum() { co_return; }
void game_ctrl::set_talk_heading() {}
}  // namespace ravi
