#pragma once
// Content that ships with the application: the role catalogue and the deck.
// Positions are part of the saved role-set format: append, never insert.

#include <vector>

#include "core/records.h"

namespace ravi {

// The role identifiers (`nameRol`) the rules know.
namespace role_id {
inline constexpr const char* godfather = "godfather";
inline constexpr const char* goodman = "goodman";  // the negotiator
inline constexpr const char* nato = "nato";
inline constexpr const char* joker = "joker";
inline constexpr const char* gerogangir = "gerogangir";  // the hostage-taker
inline constexpr const char* dr_lektor = "dr lektor";
inline constexpr const char* simplemafia1 = "simplemafia1";
inline constexpr const char* simplemafia2 = "simplemafia2";
inline constexpr const char* simplemafia3 = "simplemafia3";  // what the face change makes of a citizen
inline constexpr const char* doctor = "doctor";
inline constexpr const char* kargah = "kargah";  // the detective
inline constexpr const char* negahban = "negahban";  // the guard
inline constexpr const char* taktirandaz = "taktirandaz";  // the sniper
inline constexpr const char* takavar = "takavar";  // the commando
inline constexpr const char* gunner = "gunner";
inline constexpr const char* zerehpoosh = "zerehpoosh";  // the armoured citizen
inline constexpr const char* citizen1 = "citizen1";
inline constexpr const char* citizen2 = "citizen2";
inline constexpr const char* citizen3 = "citizen3";  // what the face change makes of a mafia member
inline constexpr const char* citizen4 = "citizen4";  // what a seat becomes when it loses its shield
// Replaced by `simplemafia` in the identifier of a citizen won over.
inline constexpr const char* citizen_stem = "citizen";
inline constexpr const char* simplemafia_stem = "simplemafia";
}  // namespace role_id

// The Persian role names (`Displayname`, and a seat's `name_baserol`) that
// the rules compare, exactly as the catalogue carries them, blanks included.
namespace role_name {
inline constexpr const char* godfather = "پدرخوانده";
inline constexpr const char* goodman = "مذاکره کننده";
inline constexpr const char* nato = "ناتو";
inline constexpr const char* joker = "جوکر";
inline constexpr const char* gerogangir = "گروگان گیر";
inline constexpr const char* dr_lektor = "دکتر لکتور";
inline constexpr const char* simplemafia1 = "مافیا ساده1";
inline constexpr const char* simplemafia2 = "مافیا ساده2";
inline constexpr const char* simplemafia3 = "مافیا ساده3";
inline constexpr const char* doctor = "دکتر";
inline constexpr const char* kargah = "کارگاه";
inline constexpr const char* negahban = "نگهبان";
inline constexpr const char* taktirandaz = "تک تیر انداز";
inline constexpr const char* takavar = "تکاور";
inline constexpr const char* gunner = "تفنگدار";
inline constexpr const char* zerehpoosh = "ذره پوش";
inline constexpr const char* citizen1 = "شهروند ساده1";
inline constexpr const char* citizen2 = "شهروند ساده2";
inline constexpr const char* citizen3 = "شهروند ساده3";
inline constexpr const char* citizen4 = "شهروند ساده4";
// Tested by containment: every plain citizen's and plain mafia member's name
// holds these; a first role whose name holds `citizen` counts as a citizen.
inline constexpr const char* simple_citizen = "شهروند ساده";
inline constexpr const char* simple_mafia = "مافیا ساده";
inline constexpr const char* citizen = "شهروند";
}  // namespace role_name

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
