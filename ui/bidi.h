#pragma once
// Names typed at the table go into texts by plain joining. A name holding
// bidi controls (U+202E and its friends) would reorder the text after it on
// screen, so the views show each such name inside an isolate of its own. Only
// what is shown changes: the controller's texts stay exactly as built.
// Plain C++: no Qt here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ravi {

class game_ctrl;

// True when the text holds an explicit bidi formatting character or mark.
bool holds_bidi_controls(std::string_view utf8);

// The name as it can stand in any text: each of its lines inside a
// first-strong isolate (U+2068 ... U+2069), with the isolates it opens itself
// closed inside and a stray closing one left out, so nothing of it leaks out.
std::string isolate(std::string_view name);

class name_isolator {
public:
    // Keeps the names that hold bidi controls. True when that set changed.
    bool set_names(const std::vector<std::string>& names);
    // Every occurrence of a kept name isolated, the longest name first.
    std::string apply(std::string_view text) const;
    bool active() const { return !names_.empty(); }
    // Moves whenever the kept set changes, so a cached conversion can tell.
    uint64_t generation() const { return generation_; }

private:
    std::vector<std::string> names_;
    uint64_t generation_ = 0;
};

// Every name the game can put into a text: the roster, the seats' players and
// the name being typed (the code panel's heading shows it before it is added).
std::vector<std::string> names_in_texts(const game_ctrl& g);

}  // namespace ravi
