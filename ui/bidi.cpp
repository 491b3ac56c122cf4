/*
 * Wraps names that hold bidi controls so that they cannot reorder the text around them. The
 * name_isolator keeps a sorted list of such names from set_names(), and apply() replaces their
 * occurrences in a text with the result of isolate(). Text is decoded one code point at a time to
 * find the controls, but the bytes copied out are the original ones. names_in_texts() gathers the
 * candidates from the game.
 */
#include "ui/bidi.h"

#include <algorithm>

#include "core/game_ctrl.h"

namespace ravi {

namespace {

constexpr char32_t fsi = 0x2068, pdi = 0x2069;

// One code point from UTF-8 at s[i], moving i past it. A malformed byte is
// taken alone, as itself, so nothing is lost or read past the end.
char32_t next_code_point(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The leading bits give the length: 0xE2 >> 4 is 14, so three bytes. A continuation byte or
    // one from 0xF8 up gives 0.
    const size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return b;
    }
    // The mask drops the length bits, 0x0F for three bytes. E2 81 A8 gives 2, then 0x81, then
    // 0x2068.
    char32_t cp = len == 1 ? b : b & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        // Just the first byte is consumed, so the byte that broke the sequence is read afresh as a
        // possible start.
        if ((c >> 6) != 2) {
            ++i;
            return b;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += len;
    return cp;
}

void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool is_bidi_control(char32_t cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

bool opens_isolate(char32_t cp) { return cp >= 0x2066 && cp <= 0x2068; }

// A paragraph break ends every embedding and isolate, so each line of a name
// needs an isolate of its own.
bool breaks_paragraph(char32_t cp) {
    return cp == 0x0A || cp == 0x0D || (cp >= 0x1C && cp <= 0x1E) || cp == 0x85 || cp == 0x2029;
}

}  // namespace

bool holds_bidi_controls(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();)
        if (is_bidi_control(next_code_point(utf8, i))) return true;
    return false;
}

std::string isolate(std::string_view name) {
    std::string out;
    // A pair of marks takes six bytes, so this covers two lines without growing.
    out.reserve(name.size() + 12);
    std::string line;
    int open = 0;
    const auto end_line = [&] {
        // Keeps empty lines free of marks: in "\r\n" the second break finds nothing to wrap.
        if (line.empty()) return;
        append_utf8(out, fsi);
        out += line;
        // Closes what the name left open, then the outer isolate. This also brings the count back
        // to 0 for the next line.
        for (; open > 0; --open) append_utf8(out, pdi);
        append_utf8(out, pdi);
        line.clear();
    };
    for (size_t i = 0; i < name.size();) {
        const size_t at = i;
        const char32_t cp = next_code_point(name, i);
        const std::string_view raw = name.substr(at, i - at);
        if (breaks_paragraph(cp)) {
            end_line();
            out += raw;
            continue;
        }
        if (opens_isolate(cp)) ++open;
        if (cp == pdi) {
            // One that closes nothing of the name's own would close the name's isolate.
            if (open == 0) continue;
            --open;
        }
        // An opening mark without its partner stays in: one U+2067 in the name gives two closing
        // marks at the end of the line.
        line += raw;
    }
    end_line();
    return out;
}

bool name_isolator::set_names(const std::vector<std::string>& names) {
    std::vector<std::string> risky;
    for (const auto& n : names)
        if (!n.empty() && holds_bidi_controls(n)) risky.push_back(n);
    // Longest first, so a name holding another is isolated whole.
    std::sort(risky.begin(), risky.end(),
              [](const std::string& a, const std::string& b) { return a.size() != b.size() ? a.size() > b.size() : a < b; });
    // Sorting put equal names side by side, so duplicates go. The comparison below then does not
    // depend on the order of the input.
    risky.erase(std::unique(risky.begin(), risky.end()), risky.end());
    if (risky == names_) return false;
    names_ = std::move(risky);
    ++generation_;
    return true;
}

std::string name_isolator::apply(std::string_view text) const {
    if (names_.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // The list runs from longest to shortest, so the first hit is the longest name starting at
        // this byte.
        const auto hit = std::find_if(names_.begin(), names_.end(),
                                      [&](const std::string& n) { return text.substr(i, n.size()) == n; });
        if (hit == names_.end()) {
            out += text[i++];
            continue;
        }
        out += isolate(*hit);
        // Jumps past the whole name, so a shorter name inside it is not wrapped a second time.
        i += hit->size();
    }
    return out;
}

std::vector<std::string> names_in_texts(const game_ctrl& g) {
    // Duplicates and empty names may stay, as set_names() drops both.
    std::vector<std::string> names = g.players;
    for (const auto& seat : g.all_rols_game) names.push_back(seat.name_player);
    names.push_back(g.inp_pl_name.text);
    return names;
}

}  // namespace ravi
