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
#include "core/saved_fields.h"

namespace ravi::drive {

using ojson = nlohmann::ordered_json;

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
    // Every field, in declaration order: the same list the saved game uses.
    ojson j = ojson::object();
    fields_of<night_controller>::each(n, [&j](const char* name, const auto& v) { j[name] = value_json(v); });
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
