// Player codes: the three-digit gate over everything a player must do alone.
#include <algorithm>

#include "core/game_ctrl.h"

namespace ravi {

namespace {
const char* const heading_tail = " رمز خود را وارد کند";
const char* const msg_three_only = "فقط 3 رقمی";
const char* const msg_need_three = "رمز باید 3 رقمی باشد";
const char* const msg_wrong_code = "رمز اشتباه است!";

// Position of the first roster entry naming `name`; an empty name names nobody.
std::optional<size_t> roster_index(const std::vector<std::string>& players, const std::string& name) {
    for (size_t i = 0; i < players.size(); ++i)
        if (same_player(players[i], name)) return i;
    return std::nullopt;
}
}  // namespace

void game_ctrl::show_panel_for_pl_pass() {
    close_code_alerts_but(inp_pl_name.text);
    panel_pass.shown = true;
    txt_pass.text.clear();
    btn_save_pass.shown = true;
    btn_enter_pass.shown = true;
    btn_cancel_pass.shown = true;
    txt_namepl_pass.text = inp_pl_name.text + heading_tail;
}

void game_ctrl::saving_pass() {
    if (txt_pass.text.size() < 3) {
        show_alert(msg_need_three);
        return;
    }
    // add_player checked the name; checked again so no call can put an empty
    // or second copy of a name into the roster.
    if (!chk_new_player_name(inp_pl_name.text)) return;
    // The codes may have come up short from elsewhere; pad so the new code lands at his index.
    players_pass.resize(players.size());
    players.push_back(inp_pl_name.text);
    players_pass.push_back(txt_pass.text);
    show_alert(" رمز شما: " + txt_pass.text);
    alerts.rows.back().code_of = inp_pl_name.text;
    inp_pl_name.text.clear();
    txt_pass.text.clear();
    panel_pass.shown = false;
    btn_cancel_pass.shown = false;
    show_player();
}

void game_ctrl::request_pass(const std::string& plname) {
    if (!toggle_plpass.on) return;
    close_code_alerts_but(plname);
    panel_pass.shown = true;
    txt_namepl_pass.text = plname + heading_tail;
    btn_save_pass.shown = false;
    btn_enter_pass.shown = true;
    btn_cancel_pass.shown = false;
}

void game_ctrl::cancel_new_pl_pass() {
    if (!panel_pass.shown || !btn_save_pass.shown) return;  // a requested code has no way out
    txt_pass.text.clear();
    panel_pass.shown = false;
    btn_cancel_pass.shown = false;
}

// A code shown to the player who set it must not stay on screen for the next
// one who holds the phone at the code panel.
void game_ctrl::close_code_alerts_but(const std::string& plname) {
    std::vector<uint64_t> ids;
    for (const auto& a : alerts.rows)
        if (!a.code_of.empty() && !same_player(a.code_of, plname)) ids.push_back(a.id);
    for (auto id : ids) close_alert(id);
}

void game_ctrl::type_pass(int32_t nm) {
    if (txt_pass.text.size() > 2) {
        show_alert(msg_three_only);
        return;
    }
    if (nm < 0 || nm > 9) return;  // one key, one digit
    txt_pass.text += std::to_string(nm);
}

void game_ctrl::del_type_pass() {
    if (!txt_pass.text.empty()) txt_pass.text.pop_back();
}

void game_ctrl::chking_pass() {
    // The gate keeps no record of whom it asked for: the game state says whose code counts.
    // Nobody in the roster to answer for: no code opens the gate.
    std::optional<size_t> index = roster_index(players, current_player());
    if (nm_night == phase::day_talk)
        if (auto gun = roster_index(players, all_act_night_ctrl.tmp_pl_have_gun)) index = gun;
    // A missing or empty code is never matched.
    if (index && *index < players_pass.size() && !players_pass[*index].empty() &&
        players_pass[*index] == txt_pass.text) {
        panel_pass.shown = false;
    } else {
        show_alert(msg_wrong_code);
    }
    txt_pass.text.clear();
}

}  // namespace ravi
