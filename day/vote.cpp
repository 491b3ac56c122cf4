// Exit vote (to be written).
#include "core/game_ctrl.h"

namespace ravi {
void game_ctrl::show_remain_pl_for_vote_exit() {}
void game_ctrl::show_prompt_vote_exit(const std::string&) {}
void game_ctrl::exit_prompt_vote_exit() {}
void game_ctrl::vote_for_exit() {}
void game_ctrl::start_fiil_no_vote() {}
void game_ctrl::increse_fill() {}
void game_ctrl::stop_fill() {}
void game_ctrl::no_exit_vote() {}
void btn_vote_exit::choose() const {}
bool btn_vote_exit::call(std::string_view) { return false; }
}  // namespace ravi
