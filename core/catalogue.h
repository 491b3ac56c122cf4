#pragma once
// Content that ships with the application: the role catalogue and the deck.
// Positions are part of the saved role-set format: append, never insert.

#include <vector>

#include "core/records.h"

namespace ravi {

// A role the rules know: its identifier (`nameRol`) and its Persian name
// (`Displayname`, and a seat's `name_baserol`), exactly as the catalogue
// carries them, blanks included. Compare with these, never with a literal.
struct role_key {
    const char* id;
    const char* name;
};

namespace role {
inline constexpr role_key godfather{"godfather", "پدرخوانده"};
inline constexpr role_key goodman{"goodman", "مذاکره کننده"};  // the negotiator
inline constexpr role_key nato{"nato", "ناتو"};
inline constexpr role_key joker{"joker", "جوکر"};
inline constexpr role_key gerogangir{"gerogangir", "گروگان گیر"};  // the hostage-taker
inline constexpr role_key dr_lektor{"dr lektor", "دکتر لکتور"};  // the mafia doctor
inline constexpr role_key simplemafia1{"simplemafia1", "مافیا ساده1"};
inline constexpr role_key simplemafia2{"simplemafia2", "مافیا ساده2"};
inline constexpr role_key simplemafia3{"simplemafia3", "مافیا ساده3"};  // what the face change makes of a citizen
inline constexpr role_key doctor{"doctor", "دکتر"};
inline constexpr role_key kargah{"kargah", "کارگاه"};  // the detective
inline constexpr role_key negahban{"negahban", "نگهبان"};  // the guard
inline constexpr role_key taktirandaz{"taktirandaz", "تک تیر انداز"};  // the sniper
inline constexpr role_key takavar{"takavar", "تکاور"};  // the commando
inline constexpr role_key gunner{"gunner", "تفنگدار"};
inline constexpr role_key zerehpoosh{"zerehpoosh", "ذره پوش"};  // the armoured citizen
inline constexpr role_key citizen1{"citizen1", "شهروند ساده1"};
inline constexpr role_key citizen2{"citizen2", "شهروند ساده2"};
inline constexpr role_key citizen3{"citizen3", "شهروند ساده3"};  // what the face change makes of a mafia member
inline constexpr role_key citizen4{"citizen4", "شهروند ساده4"};  // what a seat becomes when it loses its shield
}  // namespace role

// Parts of names the rules test by containment or replace.
namespace role_part {
// Every plain citizen's and plain mafia member's Persian name holds one of these.
inline constexpr const char* simple_citizen = "شهروند ساده";
inline constexpr const char* simple_mafia = "مافیا ساده";
// A first role whose Persian name holds this counts as a citizen.
inline constexpr const char* citizen = "شهروند";
// A citizen won over: `citizen_id` becomes `simplemafia_id` in his identifier.
inline constexpr const char* citizen_id = "citizen";
inline constexpr const char* simplemafia_id = "simplemafia";
}  // namespace role_part

// The Persian names of the last-move cards (`card_name_fa`).
namespace card_name {
inline constexpr const char* silence = "سکوت بره ها";
inline constexpr const char* handcuffs = "دست بند";
inline constexpr const char* reveal = "افشای هویت";
inline constexpr const char* face_off = "تغییر چهره";
inline constexpr const char* beautiful_mind = "ذهن زیبا";
}  // namespace card_name

// A seat that loses its shield becomes a plain citizen: its name and first
// role read "شهروند ساده4"; the role keeps its health and side.
void make_plain_citizen(base_rol& seat);

const std::vector<rol>& catalogue_roles();
const std::vector<last_card_str>& catalogue_cards();
inline constexpr const char* pic_last_card_dif = "card_back";

}  // namespace ravi
