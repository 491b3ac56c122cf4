#include "core/catalogue.h"

namespace ravi {

const std::vector<rol>& catalogue_roles() {
    static const std::vector<rol> roles = {
        {role_id::godfather, role_name::godfather, "role_godfather", 0, true},
        {role_id::goodman, role_name::goodman, "role_goodman", 0, true},
        {role_id::nato, role_name::nato, "role_nato", 0, true},
        {role_id::joker, role_name::joker, "role_joker", 0, true},
        {role_id::gerogangir, role_name::gerogangir, "role_gerogangir", 0, true},
        {role_id::dr_lektor, role_name::dr_lektor, "role_dr_lektor", 0, true},
        {role_id::simplemafia1, role_name::simplemafia1, "role_simplemafia1", 0, true},
        {role_id::simplemafia2, role_name::simplemafia2, "role_simplemafia2", 0, true},
        {role_id::simplemafia3, role_name::simplemafia3, "role_simplemafia3", 0, true},
        {role_id::doctor, role_name::doctor, "role_doctor", 0, false},
        {role_id::kargah, role_name::kargah, "role_kargah", 0, false},
        {role_id::negahban, role_name::negahban, "role_negahban", 1, false},
        {role_id::taktirandaz, role_name::taktirandaz, "role_taktirandaz", 0, false},
        {role_id::takavar, role_name::takavar, "role_takavar", 0, false},
        {role_id::gunner, role_name::gunner, "role_gunner", 0, false},
        {role_id::zerehpoosh, role_name::zerehpoosh, "role_zerehpoosh", 1, false},
        {role_id::citizen1, role_name::citizen1, "role_citizen1", 0, false},
        {role_id::citizen2, role_name::citizen2, "role_citizen2", 0, false},
        {role_id::citizen3, role_name::citizen3, "role_citizen3", 0, false},
        {role_id::citizen4, role_name::citizen4, "role_citizen4", 0, false},
    };
    return roles;
}

void make_plain_citizen(base_rol& seat) {
    seat.name_baserol = role_name::citizen4;
    if (seat.all_rols.empty()) return;
    seat.all_rols[0].Displayname = role_name::citizen4;
    seat.all_rols[0].nameRol = role_id::citizen4;
}

const std::vector<last_card_str>& catalogue_cards() {
    static const std::vector<last_card_str> cards = {
        {"silence", card_name::silence, "card_silence", false},
        {"handcuffs", card_name::handcuffs, "card_handcuffs", false},
        {"reveal", card_name::reveal, "card_reveal", false},
        {"face_off", card_name::face_off, "card_face_off", false},
        {"beautiful_mind", card_name::beautiful_mind, "card_beautiful_mind", false},
    };
    return cards;
}

}  // namespace ravi
