// The exit vote: the table votes at the table, the moderator tells the phone
// who leaves (or holds the no-exit control to say nobody does).
#include <string>

#include "core/catalogue.h"
#include "core/game_ctrl.h"
#include "core/messages.h"

namespace ravi {

void game_ctrl::show_remain_pl_for_vote_exit() {
    content_night.clear();
    for (const auto& p : players) {
        const base_rol* s = seat_of(p);
        if (!s || !s->alive()) continue;
        btn_vote_exit row;
        row.my_ctrler = this;
        row.name = p;
        row.txt_name_pl.text = p;
        content_night.add(std::move(row));
    }
    if (is_k_us()) {
        // With three left somebody must leave.
        btn_no_exit_vote.shown = false;
    } else {
        btn_no_exit_vote.shown = true;
        fill_no_vote.set(0);
    }
    set_bg_img(bg_pic::vote);
}

void game_ctrl::show_prompt_vote_exit(const std::string& name) {
    tmp_pl_vote = name;
    panel_prompt_vote.shown = true;
    txt_prompt_vote.text = "ایا از خروج " + name + " اطمینان دارید؟";
}

void game_ctrl::exit_prompt_vote_exit() { panel_prompt_vote.shown = false; }

void game_ctrl::vote_for_exit() {
    base_rol* s = seat_of(tmp_pl_vote);
    // Only a living seat can be voted out. Anything else closes the prompt and
    // keeps the list, so the moderator still has the vote in hand.
    if (!s || !s->alive()) {
        panel_prompt_vote.shown = false;
        return;
    }
    // The vote is decided: a no-exit hold still under a finger must not run on into the next phase.
    sched.cancel(fill_no_vote_timer);
    rol& r = s->all_rols[0];
    const bool three_left = is_k_us();
    if (three_left) {
        r.NmHealth = -1;  // the final vote: no shield counts
    } else {
        r.NmHealth -= 1;
    }

    // This vote's rows go before the next step runs: that step may build the final vote's list.
    if (r.NmHealth < 0) {
        if (three_left) {
            all_action_game.push_back("رای خروج برای " + tmp_pl_vote + " با نقش " + s->name_baserol);
            panel_prompt_vote.shown = false;
            content_night.clear();
            game_end();
        } else {
            all_action_game.push_back("رای خروج برای " + tmp_pl_vote + "(" + s->name_baserol + ")و انتخاب کارت آخر");
            tmp_pl_rol = s->name_baserol;
            panel_prompt_vote.shown = false;
            btn_no_exit_vote.shown = false;
            content_night.clear();
            start_choose_last_card();
        }
        return;
    }

    // The shield takes the vote; the seat stays as a plain citizen.
    panel_prompt_vote.shown = false;
    btn_no_exit_vote.shown = false;
    show_alert(tmp_pl_vote + " " + s->name_baserol + msg::shield_held);
    all_action_game.push_back("رای خروج برای " + tmp_pl_vote + " به علت داشتن ذره انجام نشد و فقط زره افتاد");
    play_delayed_shield_snd();
    make_plain_citizen(*s);
    content_night.clear();
    if (!game_end()) finish_phase();
}

void game_ctrl::start_fiil_no_vote() { start_hold(fill_no_vote_timer, &game_ctrl::increse_fill); }

void game_ctrl::increse_fill() {
    if (hold_step(fill_no_vote_timer, fill_no_vote)) no_exit_vote();
}

void game_ctrl::stop_fill() { stop_hold(fill_no_vote_timer, fill_no_vote); }

void game_ctrl::no_exit_vote() {
    content_night.clear();
    btn_no_exit_vote.shown = false;
    finish_phase();
}

void btn_vote_exit::choose() const {
    if (my_ctrler) my_ctrler->show_prompt_vote_exit(name);
}

bool btn_vote_exit::call(std::string_view op) {
    if (!op.empty()) return false;
    choose();
    return true;
}

}  // namespace ravi
