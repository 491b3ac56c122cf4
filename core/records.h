#pragma once
// The plain records of a game: role cards, seats, cards, saved seats and the
// per-game record. Every field that holds a player holds a name or is empty.

#include <cstdint>
#include <string>
#include <vector>

namespace ravi {

// A role card of the catalogue and, copied, one role of a seat.
struct rol {
    std::string nameRol;      // role identifier (role::X.id in core/catalogue.h); the rules test it
    std::string Displayname;  // Persian name on tiles (role::X.name); several rules compare it
    std::string pic;  // picture content id; shared content, copying the id copies nothing
    // Lives besides the one every role has: 0 = one life left, 1 = a shield
    // besides (the armoured citizen, the guard), below 0 = out of the game.
    // Lowered by the vote, the night's outcome, a war gun and a card.
    int32_t NmHealth = 0;
    bool is_mafia_rol = false;  // the role's side: true mafia, false city
};

// A seat: the player dealt into it and the role or merged roles he holds.
struct base_rol {
    std::string name_player;   // empty until dealt (setup/reveal.cpp, core/phases.cpp set_auto_rol)
    std::string name_baserol;  // the seat's name: its first role's Displayname, renamed when the seat changes role
    std::vector<rol> all_rols;  // in the order chosen; never empty once committed
    bool act_night = false;  // nothing reads or sets it

    // The first role decides life, side and picture of the seat.
    bool alive() const { return !all_rols.empty() && all_rols[0].NmHealth >= 0; }
    bool is_mafia() const { return !all_rols.empty() && all_rols[0].is_mafia_rol; }
};

// A last-move card of the deck.
struct last_card_str {
    std::string card_name_eng;  // nothing uses it
    std::string card_name_fa;   // the Persian name the card rules compare (card_name::)
    std::string pic;            // picture content id
    bool used = false;          // drawn in this game (cards/)
};

// One seat of a saved role set (the stored key "rols").
struct data_save_rol {
    std::vector<int32_t> nm_rol;  // catalogue positions of the seat's roles, in order
};

// The record of one game, new at every start and at the hold-to-confirm
// reset. P marks a field that holds a player's name ("" = nobody). "Per
// night" fields are emptied at every dawn (resolution/dawn.cpp); the rest live
// for the whole game. Fields keep their declared order, which the driver's
// dump follows. By the role that uses them:
//   mafia:           shot_mafia, suggest_shot, nato_mafia, rol_for_nato_mafia, suggest_nato,
//                    suggested_rol_nato, mozakere_mafia, arest_mafia, last_arest, joker_mafia,
//                    last_jokered, suggest_joker, save_by_dr_lector_mafia, dr_lector_save_self,
//                    godfather_shooted, number_godfather_research, use_joker_godfather
//   city:            save_by_doctor, dr_save_self, research_by_kargah, shot_by_taktirandaz,
//                    nm_taktirandaz_shot, shot_by_takavar, nm_takavar_shot, protected_by_negahban,
//                    last_protected_by_negahban
//   gunman and guns: nm_gun_war, nm_gun_fake, have_gun_war, have_gun_fake, tmp_pl_have_gun,
//                    tmp_pl_injuredgun
//   cards:           lastcard_game, choosed_last_card, use_face_off, player_dastband,
//                    player_silented, rol_for_zehne_ziba
//   the night round: selected_pl, index_pl_talk_last, is_first_night, must_alert_citizen_converted
//   the city status: use_estelam, remain_estelam
//   the game:        game_started, game_end
struct night_controller {
    std::string tmp_pl_have_gun;             // P: the gun holder firing by day (guns/); his code opens the gate in phase 3
    std::string tmp_pl_injuredgun;           // P: the day shot's target (guns/)
    std::string selected_pl;                 // P: the target picked in the night list (night/); per night
    std::string shot_mafia;                  // P: the mafia's shot (night/); per night
    std::string nato_mafia;                  // P: whose role the mafia guess (night/); per night
    std::string rol_for_nato_mafia;          // the seat name guessed for nato_mafia (night/); per night
    std::string mozakere_mafia;              // P: the negotiator's target (night/); per night
    std::string arest_mafia;                 // P: the hostage-taker's target (night/); per night
    std::string last_arest;                  // P: the hostage of an earlier night, not to be taken twice running (resolution/)
    std::string joker_mafia;                 // P: the joker's target: the detective's answer turns round (night/); per night
    std::string last_jokered;                // P: the joker's target of an earlier night (resolution/)
    bool dr_lector_save_self = false;        // the mafia doctor has used his one save of himself (resolution/)
    std::string save_by_dr_lector_mafia;     // P: saved by the mafia doctor (night/); per night
    std::string research_by_kargah;          // P: the detective's inquiry (night/); per night
    std::string shot_by_taktirandaz;         // P: the sniper's target (night/); per night
    std::string shot_by_takavar;             // P: the commando's target, fired only if the mafia shoot him (night/); per night
    std::string protected_by_negahban;       // P: guarded from the hostage-taker (night/); per night
    std::string last_protected_by_negahban;  // P: guarded on an earlier night, not twice running (resolution/)
    std::string save_by_doctor;              // P: the doctor's save (night/); per night
    bool dr_save_self = false;               // the doctor has used his one save of himself (resolution/)
    int32_t nm_gun_war = 0;                  // war guns the gunman may still hand out: 1 at start with a gunman, -1 per shot (guns/)
    int32_t nm_gun_fake = 0;                 // training guns, likewise
    std::string have_gun_war;                // P: holds the war gun (night/); emptied when fired or the round starts
    std::string have_gun_fake;               // P: holds the training gun, likewise
    std::string suggest_shot;                // P: a mafia member's suggested shot, shown to the others (night/); per night
    std::string suggest_joker;               // P: a suggested joker target (night/); per night
    std::string suggest_nato;                // P: a suggested guess target (night/); per night
    std::string suggested_rol_nato;          // the seat name suggested with suggest_nato (night/); per night
    int32_t number_godfather_research = 0;   // nights the godfather still reads "not mafia" to the detective (option; resolution/ -1)
    int32_t nm_taktirandaz_shot = 0;         // the sniper's shots left (option; 0 once one is resolved)
    int32_t nm_takavar_shot = 0;             // the commando's shots left (option; -1 per shot fired)
    bool use_joker_godfather = false;        // tonight the godfather's "not mafia" answer was used up (night/); per night
    bool use_estelam = false;                // the city-status inquiry was paid for today (day/game_end.cpp); per night
    int32_t remain_estelam = 0;              // city-status inquiries left: 2 at start, -1 at most once a day
    bool is_first_night = true;              // until the first dawn after which the game goes on (resolution/)
    int32_t index_pl_talk_last = 0;          // the night round's random start, reused by the review round (night/)
    bool must_alert_citizen_converted = false;  // tonight a citizen was won over: the mafia meet again (resolution/); per night
    bool use_face_off = false;               // the face-change card was played: roles are shown again (cards/; setup/reveal.cpp clears)
    bool godfather_shooted = false;          // the godfather has survived one sniper shot (resolution/)
    std::vector<last_card_str> lastcard_game;  // the cards still in the deck (whole deck at start; cards/)
    std::string choosed_last_card;           // Persian name of the card drawn (cards/); emptied after a face change
    std::string player_dastband;             // P: handcuffed by a card: limited actions next night (cards/); per night
    std::string player_silented;             // P: silenced by a card: left out of the next talk round (cards/; day/talk.cpp empties)
    std::string rol_for_zehne_ziba;          // the Persian role name the beautiful-mind card must find (core/phases.cpp)
    bool game_started = false;               // a game was started with this record (core/phases.cpp)
    bool game_end = false;                   // a side has won (day/game_end.cpp)
};

// A player field names somebody only when it is not empty; two empty fields never match.
inline bool same_player(const std::string& a, const std::string& b) { return !a.empty() && a == b; }

}  // namespace ravi
