// Talk and challenge timers: one round of speakers, each against a countdown,
// and in the talk day a challenge countdown that interrupts the speaker.
#include <string>

#include "core/game_ctrl.h"

namespace ravi {

namespace {

// The round is over: close the talk screen and hand the game to the next phase.
void end_talk_round(game_ctrl& g) {
    g.sched.stop(g.court_talk);
    // A challenge left running would sound its end over the next phase.
    g.sched.stop(g.court_chalesh);
    g.panel_talk.shown = false;
    g.base_image_rol.shown = false;
    g.finish_phase();
    // The silence lasts exactly the one round that has just ended.
    g.all_act_night_ctrl.player_silented.clear();
}

}  // namespace

void game_ctrl::start_talk(bool chalesh) {
    btn_start_gun.shown = chk_gunner_in_rol() && chalesh && !is_k_us() && real_nm_night > 0;
    if (!build_turn_list(all_act_night_ctrl.player_silented)) {
        // Nobody may speak: there is no turn to show, so the round is over at once.
        end_talk_round(*this);
        return;
    }
    if (chalesh) {
        txt_timer_chalesh.text = "0";
        btn_chalesh.shown = true;
        play_effect(effect::challenge_round);
    } else {
        btn_chalesh.shown = false;
        txt_timer_chalesh.text.clear();
    }
    txt_timer_talk.text = "0";
    panel_talk.shown = true;
    set_talk_heading();
    set_bg_img(bg_pic::talk);
}

void game_ctrl::start_talk() {
    sched.stop(court_chalesh);
    sched.stop(court_talk);
    court_talk = sched.start(start_talk_enum());
    play_snd(snd::talk_timer);
}

void game_ctrl::start_chalesh() {
    sched.stop(court_talk);
    sched.stop(court_chalesh);
    court_chalesh = sched.start(start_chalesh_enum());
    play_snd(snd::challenge_timer);
}

void game_ctrl::next_talk() {
    // The next control lies on the talk screen; without an open round there is no turn to end.
    if (!panel_talk.shown) return;
    nm_pl_talk += 1;
    if (nm_pl_talk >= mx_pl_talk) {
        end_talk_round(*this);
        return;
    }
    move_turn_on();
    set_talk_heading();
    start_talk();
}

task game_ctrl::start_talk_enum() { return countdown(secend_for_talk, txt_timer_talk); }

task game_ctrl::start_chalesh_enum() { return countdown(secend_for_chalesh, txt_timer_chalesh); }

// The waits count from when each was due, so the seconds shown never drift.
task game_ctrl::countdown(int32_t counter, label& shown) {
    for (;;) {
        shown.text = std::to_string(counter);
        if (counter <= 0) {
            play_snd(snd::time_up);
            co_return;
        }
        co_await sched.wait(1000);
        counter -= 1;
    }
}

void game_ctrl::set_talk_heading() {
    txt_name_pl_talk.text = current_player() + " صحبت میکند)" + std::to_string(nm_pl_talk + 1) + "/" +
                            std::to_string(mx_pl_talk) + "(";
}

}  // namespace ravi
