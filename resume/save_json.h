/*
 * Turns game values into JSON and back by choosing a branch for each type at compile time: plain
 * values, lists, row containers, variants, widgets, and otherwise the members that fields_of
 * names. write() builds a tree, put() appends text directly, and read() takes a parsed tree; the
 * three chains must agree on names and shapes, so a change to one belongs in all. read() assigns
 * members as it goes, so after a throw the target may hold some new values: refusing a save whole
 * depends on the caller reading into an object it can drop.
 */
#pragma once
// The JSON form of a saved game: every member that core/saved_fields.inc
// lists, by its name, in the list's order. Reading is strict: a member that is
// missing or of the wrong kind throws save_error, so a saved game from another
// version or a damaged one is refused whole and never half-applied.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/saved_fields.h"

namespace ravi::save {

using json = nlohmann::json;

// Lets a caller tell an absent member, thrown by member(), from a wrong kind, length or range,
// which goes through bad().
struct save_error : std::runtime_error {
    // missing: a member the list knows is not there, as when another version wrote it.
    save_error(const std::string& what, bool missing_member) : std::runtime_error(what), missing(missing_member) {}
    bool missing;
};

[[noreturn]] inline void bad(const std::string& what) { throw save_error(what, false); }

// is_same_v can only test one complete type, so these match a vector, array or container whatever
// its elements are.
template <class T> struct is_vector : std::false_type {};
template <class T, class A> struct is_vector<std::vector<T, A>> : std::true_type {};
template <class T> struct is_std_array : std::false_type {};
template <class T, size_t N> struct is_std_array<std::array<T, N>> : std::true_type {};
template <class T> struct is_container : std::false_type {};
template <class R> struct is_container<container<R>> : std::true_type {};

template <class T> json write(const T& v);
// Declared here because read_variant() calls it ahead of its body.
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
        // Only the rows are saved; read() rebuilds the container from them.
        return write(v.rows);
    } else if constexpr (is_variant<T>::value) {
        // The kind is the position in the variant's type list: a row of the second type gives
        // {"kind":1,"row":{...}}. Reordering the types would make existing saves read as other
        // rows.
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
        // A type that reaches this branch needs a fields_of list, or it does not compile. Nested
        // members come back through write() and pick their own branch.
        json o = json::object();
        fields_of<T>::each(v, [&o](const char* name, const auto& m) { o[name] = write(m); });
        return o;
    }
}

// ---- writing as text, straight into a buffer ----
// The same members as write(), as JSON text, without building the tree: the
// save is written after every step, and the tree's allocations were most of a
// step's cost. Members come in the list's order; reading goes by name.

// The length of the well-formed UTF-8 sequence at s[i] (lead byte 0x80 or
// above), or 0: overlong forms, surrogates and code points past U+10FFFF are not.
inline size_t utf8_length(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    uint32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07;
    // n is still 0 for a stray continuation byte (0x80 to 0xBF), for 0xC0 and 0xC1, which could
    // only start overlong forms, and for 0xF5 and above. The size test catches a sequence cut off
    // by the end of the text.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Two-byte forms need no test here, since a lead of 0xC2 or more already gives at least 0x80.
    if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return n;
}

// A JSON string; bytes that are not UTF-8 become U+FFFD, as the tree's dump does.
inline void put_string(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
        // Text that needs no escape goes in one piece.
        size_t plain = i;
        while (plain < s.size()) {
            const auto p = static_cast<unsigned char>(s[plain]);
            if (p >= 0x80) {
                // A valid sequence is skipped whole, so its bytes are copied unchanged rather than
                // escaped.
                const size_t n = utf8_length(s, plain);
                if (n == 0) break;
                plain += n;
            } else if (p < 0x20 || p == '"' || p == '\\') {
                break;
            } else {
                ++plain;
            }
        }
        out.append(s.data() + i, plain - i);
        i = plain;
        if (i == s.size()) break;
        // One byte is taken here whatever it is, so the loop moves on even over bad input and the
        // scan resumes at the next byte.
        const auto c = static_cast<unsigned char>(s[i++]);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += "\xEF\xBF\xBD";  // not UTF-8
            }
        }
    }
    out += '"';
}

// put_object() and put() call each other, so one has to be declared first.
template <class T> void put(std::string& out, const T& v);

// to_chars ignores the locale, so the decimal sign is always a point, and it gives the shortest
// text that reads back as the same value. The buffer is ample for 64-bit integers (up to 20
// characters) and doubles (up to 24).
inline void put_number(std::string& out, auto n) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr);
}

// The fold writes the members in argument order. The first name is preceded by a quote alone,
// later ones by a comma and a quote. Names are not escaped, so they must hold no quotes,
// backslashes or control characters.
template <class... Ms> void put_object(std::string& out, const Ms&... members) {
    out += '{';
    bool first = true;
    ((out.append(first ? "\"" : ",\"", first ? 1 : 2), first = false, out += members.first, out.append("\":", 2),
      put(out, members.second)),
     ...);
    out += '}';
}
// The pair refers to the member instead of copying it, so it must not outlive the object; here it
// is used up within the same call.
template <class M> std::pair<std::string_view, const M&> kv(std::string_view name, const M& v) { return {name, v}; }

template <class T> void put(std::string& out, const T& v) {
    // bool has to come before the integral branch: it counts as integral too, but to_chars does
    // not accept it.
    if constexpr (std::is_same_v<T, bool>) {
        if (v) out.append("true", 4); else out.append("false", 5);
    } else if constexpr (std::is_same_v<T, std::string>) {
        put_string(out, v);
    } else if constexpr (std::is_integral_v<T>) {
        put_number(out, v);
    } else if constexpr (std::is_floating_point_v<T>) {
        // JSON has no NaN or infinity. read() does not take null for a number.
        if (std::isfinite(v)) put_number(out, v); else out += "null";
    } else if constexpr (is_std_array<T>::value || is_vector<T>::value) {
        out += '[';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) out += ',';
            put(out, v[i]);
        }
        out += ']';
    } else if constexpr (is_container<T>::value) {
        put(out, v.rows);
    } else if constexpr (is_variant<T>::value) {
        out += "{\"kind\":";
        put_number(out, v.index());
        out += ",\"row\":";
        std::visit([&out](const auto& r) { put(out, r); }, v);
        out += '}';
    } else if constexpr (std::is_same_v<T, panel>) {
        put_object(out, kv("shown", v.shown));
    } else if constexpr (std::is_same_v<T, label>) {
        put_object(out, kv("text", v.text), kv("shown", v.shown));
    } else if constexpr (std::is_same_v<T, button>) {
        put_object(out, kv("shown", v.shown), kv("interactable", v.interactable));
    } else if constexpr (std::is_same_v<T, image>) {
        put_object(out, kv("shown", v.shown), kv("pic", v.pic));
    } else if constexpr (std::is_same_v<T, fill_bar>) {
        put_object(out, kv("shown", v.shown), kv("pic", v.pic), kv("fill", v.fill));
    } else if constexpr (std::is_same_v<T, toggle>) {
        put_object(out, kv("on", v.on));
    } else if constexpr (std::is_same_v<T, text_input>) {
        put_object(out, kv("text", v.text));
    } else {
        out += '{';
        bool first = true;
        // The list hands each name over as its literal, so its length is known.
        fields_of<T>::each(v, [&out, &first](const auto& name, const auto& f) {
            if (!first) out += ',';
            first = false;
            out += '"';
            // The size of a literal includes its closing zero: "shown" has size 6 and 5 characters
            // are written. This needs the array itself; a plain const char* would not compile.
            out.append(std::data(name), std::size(name) - 1);
            out.append("\":", 2);
            put(out, f);
        });
        out += '}';
    }
}

// ---- reading ----

inline const json& member(const json& j, const char* name) {
    // Tested before the search, because find() on anything but an object returns end() and would
    // be reported as a missing member.
    if (!j.is_object()) bad(std::string("not an object where ") + name + " belongs");
    auto it = j.find(name);
    if (it == j.end()) throw save_error(std::string("no member ") + name, true);
    // The reference points into j, which must stay alive and unchanged while it is used.
    return *it;
}

// A row's way back to the controller, whatever the row calls it.
template <class R> void attach(R& r, game_ctrl* g) {
    // The pointer is never saved; it is set anew on load. The test is made at compile time, so a
    // type with neither name is left alone.
    if constexpr (requires { r.myctrl; }) r.myctrl = g;
    if constexpr (requires { r.my_ctrler; }) r.my_ctrler = g;
}

// A variant's type must be known at compile time, so the saved number is compared with each index
// in turn. With k = 1 the first comparison fails, the second creates that alternative and reads
// the row into it, and || stops there. emplace has to come first, as std::get throws when another
// alternative is held.
template <class V, size_t... I> void read_variant(const json& j, V& v, game_ctrl* g, std::index_sequence<I...>) {
    const json& kind = member(j, "kind");
    // The unsigned test refuses -1 and 1.0 before the conversion to size_t.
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
        // Each sign is compared in its own 64-bit type, so a huge unsigned value cannot turn
        // negative and slip through. For a 32-bit int, 3000000000 exceeds 2147483647 and is
        // refused; for an unsigned target, -1 is below the minimum 0. The upper test in the second
        // branch is for signed targets only, since the maximum of uint64_t cast to int64_t would
        // be -1.
        if (j.is_number_unsigned()) {
            if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<T>::max())) bad("a number out of range");
        } else if (j.get<int64_t>() < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                   (std::is_signed_v<T> && j.get<int64_t>() > static_cast<int64_t>(std::numeric_limits<T>::max()))) {
            bad("a number out of range");
        }
        // get() narrows without a check of its own, so the range tests above must come first.
        v = j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        // Whole numbers are accepted too, because put() writes 1.0 as 1.
        if (!j.is_number()) bad("not a number");
        v = j.get<T>();
    } else if constexpr (is_std_array<T>::value) {
        if (!j.is_array() || j.size() != v.size()) bad("a list of the wrong length");
        for (size_t i = 0; i < v.size(); ++i) read(j[i], v[i], g);
    } else if constexpr (is_vector<T>::value) {
        if (!j.is_array()) bad("not a list");
        // Parentheses, not braces: T{n} could mean a list holding n. The elements are built apart
        // and moved in at the end, so a bad element leaves the old list as it was.
        T out(j.size());
        for (size_t i = 0; i < j.size(); ++i) read(j[i], out[i], g);
        v = std::move(out);
    } else if constexpr (is_container<T>::value) {
        // The container is touched only once every row has been read. Rows then enter through
        // add() instead of by assigning the member, so whatever add() does for a new row also
        // happens on load.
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
        // The fill goes through set() instead of straight into the member, and only after it has
        // proved to be a number.
        double f = 0;
        read(member(j, "fill"), f, g);
        v.set(f);
    } else if constexpr (std::is_same_v<T, toggle>) {
        read(member(j, "on"), v.on, g);
    } else if constexpr (std::is_same_v<T, text_input>) {
        read(member(j, "text"), v.text, g);
    } else {
        // Lookup is by name, so the order in the file does not matter and members the list does
        // not name are ignored. One that is absent throws even if the object already holds a
        // usable default.
        fields_of<T>::each(v, [&j, g](const char* name, auto& m) { read(member(j, name), m, g); });
        attach(v, g);
    }
}

}  // namespace ravi::save
