#pragma once
// The JSON form of a saved game: every member that core/saved_fields.inc
// lists, by its name, in the list's order. Reading is strict: a member that is
// missing or of the wrong kind throws save_error, so a saved game from another
// version or a damaged one is refused whole and never half-applied.

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/saved_fields.h"

namespace ravi::save {

using json = nlohmann::json;

struct save_error : std::runtime_error {
    // missing: a member the list knows is not there, as when another version wrote it.
    save_error(const std::string& what, bool missing_member) : std::runtime_error(what), missing(missing_member) {}
    bool missing;
};

[[noreturn]] inline void bad(const std::string& what) { throw save_error(what, false); }

template <class T> struct is_vector : std::false_type {};
template <class T, class A> struct is_vector<std::vector<T, A>> : std::true_type {};
template <class T> struct is_std_array : std::false_type {};
template <class T, size_t N> struct is_std_array<std::array<T, N>> : std::true_type {};
template <class T> struct is_container : std::false_type {};
template <class R> struct is_container<container<R>> : std::true_type {};

template <class T> json write(const T& v);
template <class T> void read(const json& j, T& v, game_ctrl* g);

// ---- writing ----

template <class T> json write(const T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_integral_v<T> ||
                  std::is_floating_point_v<T>) {
        return v;
    } else if constexpr (is_std_array<T>::value || is_vector<T>::value) {
        json a = json::array();
        for (const auto& x : v) a.push_back(write(x));
        return a;
    } else if constexpr (is_container<T>::value) {
        return write(v.rows);
    } else if constexpr (is_variant<T>::value) {
        return json{{"kind", v.index()}, {"row", std::visit([](const auto& r) { return write(r); }, v)}};
    } else if constexpr (std::is_same_v<T, panel>) {
        return json{{"shown", v.shown}};
    } else if constexpr (std::is_same_v<T, label>) {
        return json{{"text", v.text}, {"shown", v.shown}};
    } else if constexpr (std::is_same_v<T, button>) {
        return json{{"shown", v.shown}, {"interactable", v.interactable}};
    } else if constexpr (std::is_same_v<T, image>) {
        return json{{"shown", v.shown}, {"pic", v.pic}};
    } else if constexpr (std::is_same_v<T, fill_bar>) {
        return json{{"shown", v.shown}, {"pic", v.pic}, {"fill", v.fill}};
    } else if constexpr (std::is_same_v<T, toggle>) {
        return json{{"on", v.on}};
    } else if constexpr (std::is_same_v<T, text_input>) {
        return json{{"text", v.text}};
    } else {
        json o = json::object();
        fields_of<T>::each(v, [&o](const char* name, const auto& m) { o[name] = write(m); });
        return o;
    }
}

// ---- reading ----

inline const json& member(const json& j, const char* name) {
    if (!j.is_object()) bad(std::string("not an object where ") + name + " belongs");
    auto it = j.find(name);
    if (it == j.end()) throw save_error(std::string("no member ") + name, true);
    return *it;
}

// A row's way back to the controller, whatever the row calls it.
template <class R> void attach(R& r, game_ctrl* g) {
    if constexpr (requires { r.myctrl; }) r.myctrl = g;
    if constexpr (requires { r.my_ctrler; }) r.my_ctrler = g;
}

template <class V, size_t... I> void read_variant(const json& j, V& v, game_ctrl* g, std::index_sequence<I...>) {
    const json& kind = member(j, "kind");
    if (!kind.is_number_unsigned() || kind.get<size_t>() >= sizeof...(I)) bad("a row of unknown kind");
    const size_t k = kind.get<size_t>();
    (void)((k == I ? (v.template emplace<I>(), read(member(j, "row"), std::get<I>(v), g), true) : false) || ...);
}

template <class T> void read(const json& j, T& v, game_ctrl* g) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) bad("not true or false");
        v = j.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) bad("not a text");
        v = j.get<std::string>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) bad("not a whole number");
        if (j.is_number_unsigned()) {
            if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<T>::max())) bad("a number out of range");
        } else if (j.get<int64_t>() < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                   (std::is_signed_v<T> && j.get<int64_t>() > static_cast<int64_t>(std::numeric_limits<T>::max()))) {
            bad("a number out of range");
        }
        v = j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) bad("not a number");
        v = j.get<T>();
    } else if constexpr (is_std_array<T>::value) {
        if (!j.is_array() || j.size() != v.size()) bad("a list of the wrong length");
        for (size_t i = 0; i < v.size(); ++i) read(j[i], v[i], g);
    } else if constexpr (is_vector<T>::value) {
        if (!j.is_array()) bad("not a list");
        T out(j.size());
        for (size_t i = 0; i < j.size(); ++i) read(j[i], out[i], g);
        v = std::move(out);
    } else if constexpr (is_container<T>::value) {
        decltype(v.rows) rows;
        read(j, rows, g);
        v.clear();
        for (auto& r : rows) v.add(std::move(r));
    } else if constexpr (is_variant<T>::value) {
        read_variant(j, v, g, std::make_index_sequence<std::variant_size_v<T>>{});
    } else if constexpr (std::is_same_v<T, panel>) {
        read(member(j, "shown"), v.shown, g);
    } else if constexpr (std::is_same_v<T, label>) {
        read(member(j, "text"), v.text, g);
        read(member(j, "shown"), v.shown, g);
    } else if constexpr (std::is_same_v<T, button>) {
        read(member(j, "shown"), v.shown, g);
        read(member(j, "interactable"), v.interactable, g);
    } else if constexpr (std::is_same_v<T, image>) {
        read(member(j, "shown"), v.shown, g);
        read(member(j, "pic"), v.pic, g);
    } else if constexpr (std::is_same_v<T, fill_bar>) {
        read(member(j, "shown"), v.shown, g);
        read(member(j, "pic"), v.pic, g);
        double f = 0;
        read(member(j, "fill"), f, g);
        v.set(f);
    } else if constexpr (std::is_same_v<T, toggle>) {
        read(member(j, "on"), v.on, g);
    } else if constexpr (std::is_same_v<T, text_input>) {
        read(member(j, "text"), v.text, g);
    } else {
        fields_of<T>::each(v, [&j, g](const char* name, auto& m) { read(member(j, name), m, g); });
        attach(v, g);
    }
}

}  // namespace ravi::save
