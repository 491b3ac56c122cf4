// Role catalogue and selection (to be written).
#include "core/game_ctrl.h"

namespace ravi {
void game_ctrl::open_panel_rol() {}
void game_ctrl::sort_all_rol() {}
void game_ctrl::choose_role(const rol&) {}
void game_ctrl::unchoose_role(const rol&) {}
void game_ctrl::next_rol() {}
void game_ctrl::prev_rol() {}
void game_ctrl::show_selected_rol() {}
void game_ctrl::reset_rol() {}
void game_ctrl::save_rols() {}
void game_ctrl::load_rol() {}
int32_t game_ctrl::find_index_rol(const std::string&) const { return 0; }
void btn_choose_rol::choose() const {}
bool btn_choose_rol::call(std::string_view) { return false; }
}  // namespace ravi
