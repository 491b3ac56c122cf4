/*
 * Keeps the role table and the card deck a game is set up from, and rewrites a seat into a plain
 * citizen. Both tables are built once, on first use, and handed out as const references; the
 * controller's constructor copies them, so game state such as a card's used mark stays out of the
 * originals.
 */
#include "core/catalogue.h"

namespace ravi {

const std::vector<rol>& catalogue_roles() {
    // Order also decides a picture: last_catalogue_pic keeps the last match, so a search for
    // simple_mafia ends on simplemafia3's picture, and a plain mafia role appended later would
    // replace it.
    static const std::vector<rol> roles = {
        {role::godfather.id, role::godfather.name, "role_godfather", 0, true},
        {role::goodman.id, role::goodman.name, "role_goodman", 0, true},
        {role::nato.id, role::nato.name, "role_nato", 0, true},
        {role::joker.id, role::joker.name, "role_joker", 0, true},
        {role::gerogangir.id, role::gerogangir.name, "role_gerogangir", 0, true},
        {role::dr_lektor.id, role::dr_lektor.name, "role_dr_lektor", 0, true},
        {role::simplemafia1.id, role::simplemafia1.name, "role_simplemafia1", 0, true},
        {role::simplemafia2.id, role::simplemafia2.name, "role_simplemafia2", 0, true},
        {role::simplemafia3.id, role::simplemafia3.name, "role_simplemafia3", 0, true},
        {role::doctor.id, role::doctor.name, "role_doctor", 0, false},
        {role::kargah.id, role::kargah.name, "role_kargah", 0, false},
        {role::negahban.id, role::negahban.name, "role_negahban", 1, false},
        {role::taktirandaz.id, role::taktirandaz.name, "role_taktirandaz", 0, false},
        {role::takavar.id, role::takavar.name, "role_takavar", 0, false},
        {role::gunner.id, role::gunner.name, "role_gunner", 0, false},
        {role::zerehpoosh.id, role::zerehpoosh.name, "role_zerehpoosh", 1, false},
        {role::citizen1.id, role::citizen1.name, "role_citizen1", 0, false},
        {role::citizen2.id, role::citizen2.name, "role_citizen2", 0, false},
        {role::citizen3.id, role::citizen3.name, "role_citizen3", 0, false},
        {role::citizen4.id, role::citizen4.name, "role_citizen4", 0, false},
    };
    return roles;
}

void make_plain_citizen(base_rol& seat) {
    seat.name_baserol = role::citizen4.name;
    // A seat without roles still takes the new name. Otherwise only the first role is rewritten:
    // merged roles behind it stay, and so does its picture.
    if (seat.all_rols.empty()) return;
    seat.all_rols[0].Displayname = role::citizen4.name;
    seat.all_rols[0].nameRol = role::citizen4.id;
}

const std::vector<last_card_str>& catalogue_cards() {
    // start_use_last_card picks the move by the Persian name, so a card added here without a
    // branch there could be drawn, yet the second press would do nothing.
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
