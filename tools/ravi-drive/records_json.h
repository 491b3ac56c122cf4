#pragma once
// The JSON forms in which the driver dumps the game's records and state
// fields. Members keep the order of the records' declarations, so a dump
// reads like the header.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/controls.h"
#include "core/records.h"

namespace ravi::drive {

using ojson = nlohmann::ordered_json;

// Every field of the per-game record, in declaration order.
#define RAVI_NIGHT_FIELDS(X)                                                                                      \
    X(tmp_pl_have_gun) X(tmp_pl_injuredgun) X(selected_pl) X(shot_mafia) X(nato_mafia) X(rol_for_nato_mafia)      \
    X(mozakere_mafia) X(arest_mafia) X(last_arest) X(joker_mafia) X(last_jokered) X(dr_lector_save_self)          \
    X(save_by_dr_lector_mafia) X(research_by_kargah) X(shot_by_taktirandaz) X(shot_by_takavar)                    \
    X(protected_by_negahban) X(last_protected_by_negahban) X(save_by_doctor) X(dr_save_self) X(nm_gun_war)        \
    X(nm_gun_fake) X(have_gun_war) X(have_gun_fake) X(suggest_shot) X(suggest_joker) X(suggest_nato)              \
    X(suggested_rol_nato) X(number_godfather_research) X(nm_taktirandaz_shot) X(nm_takavar_shot)                  \
    X(use_joker_godfather) X(use_estelam) X(remain_estelam) X(is_first_night) X(index_pl_talk_last)               \
    X(must_alert_citizen_converted) X(use_face_off) X(godfather_shooted) X(lastcard_game) X(choosed_last_card)    \
    X(player_dastband) X(player_silented) X(rol_for_zehne_ziba) X(game_started) X(game_end)

template <class T> ojson value_json(const std::vector<T>& v);
template <class T, size_t N> ojson value_json(const std::array<T, N>& v);
template <class T> ojson value_json(const std::optional<T>& v);

inline ojson value_json(const std::string& s) { return s; }
template <class T>
    requires std::is_arithmetic_v<T>
ojson value_json(T v) {
    return v;
}

inline ojson value_json(const panel& p) { return ojson{{"shown", p.shown}}; }

inline ojson value_json(const rol& r) {
    return ojson{{"nameRol", r.nameRol},
                 {"Displayname", r.Displayname},
                 {"pic", r.pic},
                 {"NmHealth", r.NmHealth},
                 {"is_mafia_rol", r.is_mafia_rol}};
}

inline ojson value_json(const base_rol& s) {
    return ojson{{"name_player", s.name_player}, {"name_baserol", s.name_baserol}, {"all_rols", value_json(s.all_rols)}};
}

inline ojson value_json(const base_rol* s) { return s ? value_json(*s) : ojson(); }

inline ojson value_json(const last_card_str& c) { return ojson{{"card_name_fa", c.card_name_fa}, {"used", c.used}}; }

inline ojson value_json(const data_save_rol& d) { return ojson{{"nm_rol", value_json(d.nm_rol)}}; }

inline ojson value_json(const night_controller& n) {
    ojson j = ojson::object();
#define RAVI_NIGHT_FIELD_JSON(f) j[#f] = value_json(n.f);
    RAVI_NIGHT_FIELDS(RAVI_NIGHT_FIELD_JSON)
#undef RAVI_NIGHT_FIELD_JSON
    return j;
}

template <class T> ojson value_json(const std::vector<T>& v) {
    ojson a = ojson::array();
    for (const auto& x : v) a.push_back(value_json(x));
    return a;
}

template <class T, size_t N> ojson value_json(const std::array<T, N>& v) {
    ojson a = ojson::array();
    for (const auto& x : v) a.push_back(value_json(x));
    return a;
}

template <class T> ojson value_json(const std::optional<T>& v) { return v ? value_json(*v) : ojson(); }

}  // namespace ravi::drive
