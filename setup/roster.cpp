// Player roster (to be written).
#include "core/game_ctrl.h"

namespace ravi {
void game_ctrl::open_panel_users() {}
void game_ctrl::show_player() {}
void game_ctrl::add_player() {}
void game_ctrl::delete_player(int32_t) {}
void game_ctrl::reset_pl() {}
void game_ctrl::save_players() {}
void game_ctrl::load_players() {}
void game_ctrl::swap_players(int32_t, int32_t) {}
void btn_pl_name::delete_() const {}
void btn_pl_name::change_up() const {}
void btn_pl_name::change_down() const {}
void btn_pl_name::change_indexto(int32_t, int32_t) const {}
bool btn_pl_name::call(std::string_view) { return false; }
}  // namespace ravi
