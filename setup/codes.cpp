// Player codes (to be written).
#include "core/game_ctrl.h"

namespace ravi {
void game_ctrl::show_panel_for_pl_pass() {}
void game_ctrl::saving_pass() {}
void game_ctrl::request_pass(const std::string&) {}
void game_ctrl::type_pass(int32_t) {}
void game_ctrl::del_type_pass() {}
void game_ctrl::chking_pass() {}
}  // namespace ravi
