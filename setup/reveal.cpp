// Dealing and the private reveal (to be written).
#include "core/game_ctrl.h"

namespace ravi {
void game_ctrl::sort_all_rol_for_pl() {}
void game_ctrl::next_pl_rol(int32_t) {}
void game_ctrl::start_show_rol() {}
void game_ctrl::show_rol() {}
task game_ctrl::show_rol_task() { co_return; }
void game_ctrl::show_next_rol() {}
void game_ctrl::stop_reveal_task() { sched.stop(reveal_task); reveal_task = 0; }
void btn_pl_rol::choose() const {}
bool btn_pl_rol::call(std::string_view) { return false; }
}  // namespace ravi
