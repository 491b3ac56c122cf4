#include "core/catalogue.h"

namespace ravi {

const std::vector<rol>& catalogue_roles() {
    static const std::vector<rol> roles = {
        {"godfather", "پدرخوانده", "role_godfather", 0, true},
        {"goodman", "مذاکره کننده", "role_goodman", 0, true},
        {"nato", "ناتو", "role_nato", 0, true},
        {"joker", "جوکر", "role_joker", 0, true},
        {"gerogangir", "گروگان گیر", "role_gerogangir", 0, true},
        {"dr lektor", "دکتر لکتور", "role_dr_lektor", 0, true},
        {"simplemafia1", "مافیا ساده1", "role_simplemafia1", 0, true},
        {"simplemafia2", "مافیا ساده2", "role_simplemafia2", 0, true},
        {"simplemafia3", "مافیا ساده3", "role_simplemafia3", 0, true},
        {"doctor", "دکتر", "role_doctor", 0, false},
        {"kargah", "کارگاه", "role_kargah", 0, false},
        {"negahban", "نگهبان", "role_negahban", 1, false},
        {"taktirandaz", "تک تیر انداز", "role_taktirandaz", 0, false},
        {"takavar", "تکاور", "role_takavar", 0, false},
        {"gunner", "تفنگدار", "role_gunner", 0, false},
        {"zerehpoosh", "ذره پوش", "role_zerehpoosh", 1, false},
        {"citizen1", "شهروند ساده1", "role_citizen1", 0, false},
        {"citizen2", "شهروند ساده2", "role_citizen2", 0, false},
        {"citizen3", "شهروند ساده3", "role_citizen3", 0, false},
        {"citizen4", "شهروند ساده4", "role_citizen4", 0, false},
    };
    return roles;
}

const std::vector<last_card_str>& catalogue_cards() {
    static const std::vector<last_card_str> cards = {
        {"silence", "سکوت بره ها", "card_silence", false},
        {"handcuffs", "دست بند", "card_handcuffs", false},
        {"reveal", "افشای هویت", "card_reveal", false},
        {"face_off", "تغییر چهره", "card_face_off", false},
        {"beautiful_mind", "ذهن زیبا", "card_beautiful_mind", false},
    };
    return cards;
}

}  // namespace ravi
