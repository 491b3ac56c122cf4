#pragma once
// The plain records of a game: role cards, seats, cards, saved seats and the
// per-game record. Every field that holds a player holds a name or is empty.

#include <cstdint>
#include <string>
#include <vector>

namespace ravi {

struct rol {
    std::string nameRol;
    std::string Displayname;
    std::string pic;  // picture content id; shared content, copying the id copies nothing
    int32_t NmHealth = 0;
    bool is_mafia_rol = false;
};

struct base_rol {
    std::string name_player;
    std::string name_baserol;
    std::vector<rol> all_rols;
    bool act_night = false;

    // The first role decides life, side and picture of the seat.
    bool alive() const { return !all_rols.empty() && all_rols[0].NmHealth >= 0; }
    bool is_mafia() const { return !all_rols.empty() && all_rols[0].is_mafia_rol; }
};

struct last_card_str {
    std::string card_name_eng;
    std::string card_name_fa;
    std::string pic;
    bool used = false;
};

struct data_save_rol {
    std::vector<int32_t> nm_rol;
};

struct night_controller {
    std::string tmp_pl_have_gun;
    std::string tmp_pl_injuredgun;
    std::string selected_pl;
    std::string shot_mafia;
    std::string nato_mafia;
    std::string rol_for_nato_mafia;
    std::string mozakere_mafia;
    std::string arest_mafia;
    std::string last_arest;
    std::string joker_mafia;
    std::string last_jokered;
    bool dr_lector_save_self = false;
    std::string save_by_dr_lector_mafia;
    std::string research_by_kargah;
    std::string shot_by_taktirandaz;
    std::string shot_by_takavar;
    std::string protected_by_negahban;
    std::string last_protected_by_negahban;
    std::string save_by_doctor;
    bool dr_save_self = false;
    int32_t nm_gun_war = 0;
    int32_t nm_gun_fake = 0;
    std::string have_gun_war;
    std::string have_gun_fake;
    std::string suggest_shot;
    std::string suggest_joker;
    std::string suggest_nato;
    std::string suggested_rol_nato;
    int32_t number_godfather_research = 0;
    int32_t nm_taktirandaz_shot = 0;
    int32_t nm_takavar_shot = 0;
    bool use_joker_godfather = false;
    bool use_estelam = false;
    int32_t remain_estelam = 0;
    bool is_first_night = true;
    int32_t index_pl_talk_last = 0;
    bool must_alert_citizen_converted = false;
    bool use_face_off = false;
    bool godfather_shooted = false;
    std::vector<last_card_str> lastcard_game;
    std::string choosed_last_card;
    std::string player_dastband;
    std::string player_silented;
    std::string rol_for_zehne_ziba;
    bool game_started = false;
    bool game_end = false;
};

// A player field names somebody only when it is not empty; two empty fields never match.
inline bool same_player(const std::string& a, const std::string& b) { return !a.empty() && a == b; }

}  // namespace ravi
