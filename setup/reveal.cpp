// Dealing by hand, and the private reveal: the phone goes round, each player
// sees his own role behind his code.
#include "core/game_ctrl.h"

namespace ravi {

namespace {
const char* const title_deal = "نقش: ";
const char* const hint_give_head = "گوشی رو به ";
const char* const hint_give_tail = " بدهید";
const char* const hint_role = "نقش ";
const char* const hint_wait_tail = " ثانیه صبر کنید";
const char* const mates_head = "یار های شما: ";
}  // namespace

void game_ctrl::sort_all_rol_for_pl() {
    if (index_role < 0 || static_cast<size_t>(index_role) >= players.size()) return;
    txt_name_pl.text = title_deal + players[static_cast<size_t>(index_role)];
    contnt_rol.clear();
    for (size_t i = 0; i < all_rols_game.size(); ++i) {
        const base_rol& s = all_rols_game[i];
        if (!s.name_player.empty() || s.all_rols.empty()) continue;
        btn_pl_rol t;
        t.my_ctrler = this;
        t.nm = static_cast<int32_t>(i);
        t.rol_img.pic = s.all_rols.front().pic;
        t.txt_name_rol.text = s.name_baserol;
        contnt_rol.add(std::move(t));
    }
}

void game_ctrl::next_pl_rol(int32_t nm) {
    // A seat goes to one player, and only a player still waiting for his seat gets one.
    if (nm < 0 || static_cast<size_t>(nm) >= all_rols_game.size()) return;
    if (index_role < 0 || static_cast<size_t>(index_role) >= players.size()) return;
    base_rol& seat = all_rols_game[static_cast<size_t>(nm)];
    if (!seat.name_player.empty()) return;
    seat.name_player = players[static_cast<size_t>(index_role)];
    if (index_role < static_cast<int32_t>(all_rols_game.size()) - 1) {
        ++index_role;
        sort_all_rol_for_pl();
        return;
    }
    contnt_rol.clear();
    index_role = 0;
    show_panel(main_panel::game);
    go_to_phase(phase::reveal);
}

void btn_pl_rol::choose() const {
    if (my_ctrler) my_ctrler->next_pl_rol(nm);
}

bool btn_pl_rol::call(std::string_view op) {
    if (op != "") return false;
    choose();
    return true;
}

void game_ctrl::start_show_rol() {
    // A reveal of the previous round must never show its card in this one.
    stop_reveal_task();
    // Nobody to show a role to: the phase stays where it is rather than run on
    // through rounds with nobody in them.
    if (!build_turn_list()) return;
    panel_show_rol.shown = true;
    txt_hint_rol.text = hint_give_head + current_player() + hint_give_tail;
    txt_mafai_friends.text.clear();
    txt_name_rol_act.text.clear();
    btn_show_rol.shown = true;
    btn_show_nextrol.shown = false;
    base_image_rol.shown = false;
    set_bg_img(bg_pic::reveal);
    if (!chk_rol_alive(current_player())) show_next_rol();
}

void game_ctrl::show_rol() {
    stop_reveal_task();
    reveal_task = sched.start(show_rol_task());
}

task game_ctrl::show_rol_task() {
    const std::string pl = current_player();
    const base_rol* seat = seat_of(pl);  // read only before the first wait: seats may change meanwhile
    if (!seat || seat->all_rols.empty()) co_return;  // nobody's turn: nothing to show

    request_pass(pl);
    txt_mafai_friends.text.clear();
    txt_rol.text = seat->name_baserol;
    img_rol.pic = seat->all_rols.front().pic;
    if (seat->is_mafia() && nm_night == phase::first_night) {
        std::string mates;
        for (const auto& s : all_rols_game) {
            if (s.name_player.empty() || same_player(s.name_player, pl) || !s.is_mafia()) continue;
            if (!mates.empty()) mates += " ";
            mates += s.name_player + "(" + s.name_baserol + ")";
        }
        txt_mafai_friends.text = mates_head + mates;
    }
    btn_show_rol.shown = false;
    txt_hint_rol.text = hint_role + pl;
    base_image_rol.shown = true;

    while (panel_pass.shown) co_await sched.wait(500);

    if (nm_night == phase::first_night) {
        for (int32_t n = plat.random.range(1, 3); n > 0; --n) {
            txt_hint_rol.text = hint_role + pl + " " + std::to_string(n) + hint_wait_tail;
            co_await sched.wait(1000);
        }
    }
    txt_hint_rol.text = hint_role + pl;
    base_image_rol.shown = true;
    btn_show_nextrol.shown = true;
}

void game_ctrl::show_next_rol() {
    // The turn ends here; its reveal must not finish into the next player's turn.
    stop_reveal_task();
    do {
        nm_pl_talk += 1;
        if (nm_pl_talk >= mx_pl_talk) {
            panel_show_rol.shown = false;
            phase_end how = phase_end::done;
            if (all_act_night_ctrl.use_face_off) {
                all_act_night_ctrl.use_face_off = false;
                all_act_night_ctrl.choosed_last_card.clear();
                how = phase_end::face_change;
            }
            finish_phase(how);
            return;
        }
        move_turn_on();
        txt_hint_rol.text = hint_give_head + current_player() + hint_give_tail;
        txt_mafai_friends.text.clear();
        base_image_rol.shown = false;
        btn_show_rol.shown = true;
        btn_show_nextrol.shown = false;
    } while (!chk_rol_alive(current_player()));
}

void game_ctrl::stop_reveal_task() { sched.stop(reveal_task); reveal_task = 0; }

}  // namespace ravi
