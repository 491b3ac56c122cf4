#pragma once
// Cutting a scripted game at every step and resuming it in a second driver
// session started on the first one's store, as a phone does after the app was
// killed. The resumed game must stand where the saved one stood, show nothing
// private, and play on to exactly the same end with the same random draws.

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ravi::test {

struct cut_report {
    int cuts = 0;        // cuts that had a running game to resume
    int turn_restarts = 0;  // cuts inside a private turn, resumed at its start
    std::vector<std::string> faults;
};

// Plays `lines` (driver commands) uninterrupted, then once for every cut.
// to_the_end: every resumed game plays the whole rest of the script and must
// end in the same state. Otherwise a resumed game stops once it has written
// the same save as the uninterrupted one after the same line, with the same
// draws made: from there the two are one game.
// cuts: only after these lines (indices from 0), each resumed on its own;
// null: after every line.
cut_report cut_and_resume(const std::vector<nlohmann::json>& lines, bool to_the_end,
                          const std::set<size_t>* cuts = nullptr);

std::vector<nlohmann::json> read_script(const std::string& path);

}  // namespace ravi::test
