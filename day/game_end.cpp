// The end test, the end screen, and the city's status inquiry.
#include <string>

#include "core/game_ctrl.h"

namespace ravi {

namespace {
// Decides whether a side has won and, if so, fills the end screen; it also answers the status
// inquiry. The vote and the war gun call game_end() after changing a seat's health. False means
// play goes on and nothing was touched; true means the result, the roles and the action log are
// already on the end screen, so callers use it to hold back the next phase.
row_end_line end_line(std::string text) {
    row_end_line row;
    row.txt.text = std::move(text);
    return row;
}
}  // namespace

bool game_ctrl::game_end() {
    int mafia = 0, city = 0;
    // Counts living seats by side: 2 mafia against 3 city plays on, 2 against 2 ends it for the
    // mafia, 0 mafia ends it for the city.
    for (const auto& s : all_rols_game) {
        if (!s.alive()) continue;
        if (s.is_mafia()) ++mafia; else ++city;
    }
    // Ties go to the mafia; an empty table is the city's.
    if (mafia != 0 && mafia < city) return false;

    panel_game_end.shown = true;
    // A countdown left running would still sound its time-up over the end screen.
    sched.stop(court_talk);
    sched.stop(court_chalesh);
    if (mafia > 0) {
        txt_result_game.text = "تیم مافیا پیروز شد";
        play_snd(snd::mafia_won);
        set_bg_img(bg_pic::mafia_won);
    } else {
        txt_result_game.text = "تیم شهر پیروز شد";
        play_snd(snd::city_won);
        set_bg_img(bg_pic::city_won);
    }
    all_act_night_ctrl.game_end = true;

    content_all_act.clear();
    content_all_act.add(end_line("نقش ها به ترتیب زیر"));
    for (const auto& s : all_rols_game) content_all_act.add(end_line(s.name_baserol + ":" + s.name_player));
    content_all_act.add(end_line("اقدامات بازی به ترتیب زیر"));
    for (const auto& line : all_action_game) content_all_act.add(end_line(line));

    panel_prompt_vote.shown = false;
    btn_no_exit_vote.shown = false;
    txt_hint_game.text.clear();
    return true;
}

void game_ctrl::show_status_city() {
    auto& night = all_act_night_ctrl;
    if (night.remain_estelam <= 0) {
        show_alert("استعلامی نمانده");
        return;
    }
    // Paid once a day: asking again before the dawn costs nothing.
    if (!night.use_estelam) {
        night.use_estelam = true;
        night.remain_estelam -= 1;
    }
    int mafia_out = 0, city_out = 0;
    for (const auto& s : all_rols_game) {
        // A seat without a role belongs to neither count.
        if (s.all_rols.empty() || s.alive()) continue;
        if (s.is_mafia()) ++mafia_out; else ++city_out;
    }
    show_alert(" از بازی " + std::to_string(mafia_out) + " مافیا  و " + std::to_string(city_out) +
               " شهر، خارج شده اند");
}

void game_ctrl::close_panel_game_end() {
    panel_game_end.shown = false;
    go_home();
}

}  // namespace ravi
