#pragma once
// The fixed numbers of the game by name: the phases that nm_night holds, the
// main panels, the background pictures and the clips of each sound channel.
// The values are the stored and shipped ones (content/ is numbered the same),
// so a name may be added but no value may change.

#include <cstdint>

namespace ravi {

// nm_night: the phase of the running game. Its order lives in next_phase()
// (core/phases.cpp); every change goes through game_ctrl::go_to_phase.
namespace phase {
enum id : int32_t {
    reveal = 0,        // each player sees his role
    intro_day = 1,     // one talk round without challenge
    first_night = 2,   // the mafia meet: roles shown again
    day_talk = 3,      // a talk round with challenges (guns may be fired)
    exit_vote = 4,     // the vote; the final vote when three are left
    night_actions = 5, // the night round: each player acts
    night_review = 6,  // the round again: answers, changes
    night_result = 7,  // the night's outcome, then the dawn
    count = 8,
};
}  // namespace phase

// How a phase ended, where that decides which phase follows it.
enum class phase_end {
    done,              // its work is done
    three_left,        // exactly three are alive: the final vote follows
    face_change,       // the card "تغییر چهره": roles shown again, then the night
    citizen_won_over,  // the night's negotiation turned a citizen: the mafia meet him
};

// list_panel: the main panels, one shown at a time (show_panel).
namespace main_panel {
enum id : int32_t {
    roster = 0,        // the players
    roles = 1,         // the role catalogue
    deal_by_hand = 2,  // dealing the roles by hand
    game = 3,          // the game: phase hint and the game's own panels
    spare = 4,         // no operation shows it
    home = 5,          // start-up, the way back, the closed options
    count = 6,
};
}  // namespace main_panel

// all_bg_pic: the background pictures (set_bg_img).
namespace bg_pic {
enum id : int32_t {
    setup = 0,      // roster, catalogue, new-game options, home
    reveal = 1,     // a role reveal round
    talk = 2,       // a talk round
    vote = 3,       // the exit-vote list
    night = 4,      // a night round (phases 5 and 6)
    city_won = 5,
    mafia_won = 6,
    count = 7,
};
}  // namespace bg_pic

// snds: the voice clips on src (play_snd), 13 on src2.
namespace snd {
enum id : int32_t {
    intro_day = 0,        // phase 1 begins
    unused_1 = 1,
    city_won = 2,
    three_left = 3,       // phase 4 begins with exactly three alive
    negotiated = 4,       // the night's result: the mafia negotiated
    guessed_role = 5,     // the night's result: the mafia guessed a role
    mafia_won = 6,
    time_up = 7,          // a talk or challenge countdown reached 0
    night_review = 8,     // phase 6 begins
    challenge_timer = 9,  // a challenge countdown starts
    night_actions = 10,   // phase 5 begins
    talk_timer = 11,      // a player's talk countdown starts
    exit_vote = 12,       // phase 4 begins
    shield_saved = 13,    // a player survives by his shield: src2, 3 s later
    unused_14 = 14,
    first_night = 15,     // phase 2 begins
    role_reveal = 16,     // phase 0 begins
    day_talk = 17,        // phase 3 begins
    count = 18,
};
}  // namespace snd

// snd_effect: the effect clips on src_effect (play_effect).
namespace effect {
enum id : int32_t {
    challenge_round = 0,  // a talk round with challenges begins
    war_gun = 1,          // a war gun is fired
    training_gun = 2,     // a training gun is fired
    count = 3,
};
}  // namespace effect

// snd_bg: the background loops on src_bg (play_bgsnd).
namespace bg_snd {
enum id : int32_t {
    day = 0,    // a day begins after the night's result
    night = 1,  // a night round begins (phases 5 and 6)
    count = 2,
};
}  // namespace bg_snd

}  // namespace ravi
