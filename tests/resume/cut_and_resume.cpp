/*
 * Checks that a game cut off at a line of a script can be taken up again from its last save and
 * goes on as the uninterrupted one did. play_whole runs the script and keeps, line by line, the
 * store, the clock, the random draws and the game's state. For a cut, a new driver gets the store
 * of that moment and the draws that came after the save, resumes, and replays the lines behind the
 * save. States are compared where the save's line ended and again at the end, unless both runs
 * have met before.
 */
#include "cut_and_resume.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/ravi-drive/driver.h"
#include "tools/ravi-drive/session.h"

namespace ravi::test {

namespace {

using json = nlohmann::json;

// The first key names the line's kind; what is no object, or an empty one, has an empty kind and
// matches nothing.
std::string kind_of(const json& line) { return line.is_object() && !line.empty() ? line.begin().key() : ""; }

json run_dump(drive::driver& d, const std::string& item) {
    std::ostringstream out;
    d.run_line(json{{"dump", {item}}}.dump(), 0, out);
    const json j = json::parse(out.str(), nullptr, false);
    return j.is_object() && j.contains(item) ? j[item] : json();
}

int run(drive::driver& d, const json& line, int n) {
    std::ostringstream ignored;
    return d.run_line(line.dump(), n, ignored);
}

// The members of two whole-game dumps that differ.
std::string differences(const json& want, const json& got) {
    std::string out;
    for (const auto& [k, v] : want.items())
        if (!got.contains(k) || got[k] != v)
            out += "\n  " + k + ": wanted " + v.dump() + ", got " + (got.contains(k) ? got[k].dump() : "nothing");
    return out;
}

// A save may be written in the middle of a line, so the line's index alone does not place it. With
// at_ms 1200 and a clock of 1500 after the line, a resumed game has 300 ms of that line still to
// run.
struct save_write {
    size_t line;      // index of the line during which it was written
    int64_t at_ms;    // the clock when it was written
    size_t draws;     // draws made by then
};

// The uninterrupted run, with what each line left behind.
struct full_run {
    std::vector<json> whole_after;  // whole_game after each line
    std::vector<std::map<std::string, std::variant<int32_t, std::string>>> store_after;
    std::vector<int64_t> clock_after;
    std::vector<size_t> draws_after;
    // The last entry is the only one that can be other than 0, since the run stops there; the size
    // is the number of lines played.
    std::vector<int> rc;
    std::vector<save_write> writes;
    std::vector<int32_t> draws;
    size_t start_line = 0;
};

// dumps: the lines after which whole_game is taken; null: every line.
full_run play_whole(const std::vector<json>& lines, const std::set<size_t>* dumps) {
    full_run r;
    drive::driver d;
    auto& hp = d.state().hp;
    size_t current = 0;
    hp.store.on_write = [&](const std::string& key) {
        // A call that finds the key gone from the store is no save and is not recorded.
        if (key == "game_saved" && hp.store.values.count(key))
            r.writes.push_back({current, hp.clock.now, hp.random.draws.size()});
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        current = i;
        if (kind_of(lines[i]) == "start") r.start_line = i;
        r.rc.push_back(run(d, lines[i], static_cast<int>(i + 1)));
        const bool dump = d.state().g && (!dumps || dumps->count(i));
        r.whole_after.push_back(dump ? run_dump(d, "whole_game") : json());
        r.store_after.push_back(hp.store.values);
        r.clock_after.push_back(hp.clock.now);
        r.draws_after.push_back(hp.random.draws.size());
        if (r.rc.back() != 0) break;
    }
    for (const auto& dr : hp.random.draws) r.draws.push_back(dr.value);
    return r;
}

bool shown(const json& whole, const char* control) {
    return whole.contains(control) && whole[control].value("shown", false);
}

// Right after a resume nobody's role, night list or action may be on screen.
std::string privacy_fault(drive::session& s) {
    const auto& ui = *s.ui;
    auto visible = [&](const char* c) { return ui.visible(ui.index_of(c)); };
    const auto& g = *s.g;
    const bool night_round = g.nm_night == phase::night_actions || g.nm_night == phase::night_review;
    std::string out;
    for (const char* c : {"base_image_rol", "txt_mafai_friends", "btn_show_nextrol", "panel_alert_gun"})
        if (visible(c)) out += std::string(" ") + c + " is on screen;";
    // The same night panel shows the night's result afterwards, for the whole table.
    for (const char* c : {"base_scroll_act_night", "btn_next_act_night", "panel_pl_act_night"})
        if (night_round && visible(c)) out += std::string(" ") + c + " is on screen;";
    const bool night_turn = night_round && visible("panel_act_night");
    bool gun_turn = false;
    for (const auto& row : g.content_gun.rows) gun_turn = gun_turn || (row.use_gun && visible("panel_gun"));
    // Asked for only while toggle_plpass is on: a night turn or a gun turn on screen without
    // panel_pass is then a fault.
    if (g.toggle_plpass.on && (night_turn || gun_turn) && !visible("panel_pass")) out += " the turn is not behind the code;";
    return out;
}

}  // namespace

std::vector<json> read_script(const std::string& path) {
    std::string error;
    std::vector<json> lines;
    // Blank lines are dropped, so an index counts the script's filled lines, not the lines of the
    // file.
    for (const auto& line : drive::read_script_lines(path, error))
        if (line.find_first_not_of(" \t\r") != std::string::npos) lines.push_back(json::parse(line));
    if (!error.empty()) throw std::runtime_error(error);
    return lines;
}

cut_report cut_and_resume(const std::vector<json>& lines, bool to_the_end, const std::set<size_t>* cuts) {
    cut_report report;
    // An empty set is not the same as null: it asks play_whole for no dumps at all, null for one
    // after every line.
    const std::set<size_t> none;
    full_run whole = play_whole(lines, cuts ? &none : nullptr);
    if (cuts) {
        // Only the states the chosen cuts resume to, and the end, are dumped: a second, identical run.
        std::set<size_t> wanted{whole.rc.size() - 1};
        for (size_t cut : *cuts) {
            const save_write* w = nullptr;
            for (const auto& x : whole.writes)
                if (x.line <= cut) w = &x;
            if (w) wanted.insert(w->line);
        }
        // The first run tells which lines hold the saves; this one dumps there. It relies on the
        // script playing the same both times.
        whole = play_whole(lines, &wanted);
    }
    const size_t played = whole.rc.size();
    auto fault = [&](size_t cut, const std::string& what) {
        report.faults.push_back("cut after line " + std::to_string(cut + 1) + " " + lines[cut].dump() + ": " + what);
    };

    for (size_t cut = whole.start_line; cut < played; ++cut) {
        if (cuts && !cuts->count(cut)) continue;
        // The last save written up to the cut is what the phone holds.
        const save_write* w = nullptr;
        for (const auto& x : whole.writes)
            if (x.line <= cut) w = &x;
        // Asks the store, not the list of writes: a save written earlier may have been removed by
        // then.
        const bool held = whole.store_after[cut].count("game_saved") != 0;
        // Later cuts that hold the same save resume alike: the last of them stands for all.
        if (!cuts && held && w && cut + 1 < played && whole.store_after[cut + 1].count("game_saved") &&
            (whole.writes.empty() || std::none_of(whole.writes.begin(), whole.writes.end(),
                                                  [&](const save_write& x) { return x.line == cut + 1; }))) {
            if (w->line < cut) ++report.turn_restarts;
            continue;
        }

        drive::driver b;
        auto& hp = b.state().hp;
        // Sets the stage as in the first run, but leaves out what fills the store or the draws:
        // both are taken from that run below.
        for (size_t i = 0; i < whole.start_line; ++i) {
            const auto k = kind_of(lines[i]);
            if (k != "store" && k != "random" && k != "seed" && k != "dump") run(b, lines[i], static_cast<int>(i + 1));
        }
        hp.store.values = whole.store_after[cut];
        // With 5 draws made when the save was written, the queue starts at the sixth value, so the
        // resumed game draws what the first one drew.
        if (w) hp.random.queue.assign(whole.draws.begin() + static_cast<long>(w->draws), whole.draws.end());
        if (run(b, lines[whole.start_line], 1) != 0) {
            fault(cut, "the second session does not start");
            continue;
        }
        const bool offered = run_dump(b, "btn_resume_game").value("shown", false);
        if (!held || !w) {
            if (offered) fault(cut, "a resume is offered with no running game saved");
            continue;
        }
        if (!offered) {
            fault(cut, "no resume offered for the saved game");
            continue;
        }
        ++report.cuts;
        if (w->line < cut) ++report.turn_restarts;
        if (run(b, json{{"click", "btn_resume_game"}}, 1) != 0) {
            fault(cut, "btn_resume_game cannot be clicked");
            continue;
        }
        if (auto p = privacy_fault(b.state()); !p.empty()) fault(cut, "after the resume" + p);
        // The state to reach is the one after the save's own line, not after the cut: what was
        // played in between is lost and replayed.
        const json& want = whole.whole_after[w->line];
        // The resumed game opens on the game panel: one that was left for home goes back there, as a person would.
        if (shown(want, "panel_home")) run(b, json{{"click", "btn_home_game"}}, 1);
        for (auto [over, opener] : {std::pair{"panel_alert_game", "btn_new_game"}, {"panel_help", "btn_open_help"},
                                    {"panel_shop", "btn_open_shop"}})
            if (shown(want, over)) run(b, json{{"click", opener}}, 1);
        // The rest of the line during which the save was written.
        run(b, json{{"advance_ms", whole.clock_after[w->line] - w->at_ms}}, 1);
        if (auto diff = differences(want, run_dump(b, "whole_game")); !diff.empty()) {
            fault(cut, "the resumed game does not stand where line " + std::to_string(w->line + 1) + " left it:" + diff);
            continue;
        }
        bool same = true, joined = false;
        const size_t drawn_before = hp.random.draws.size();
        for (size_t i = w->line + 1; i < played && same && !joined; ++i) {
            const auto k = kind_of(lines[i]);
            // These would disturb the queue and the store taken over from the first run; a dump
            // has nothing to check here.
            if (k == "dump" || k == "random" || k == "seed" || k == "store") continue;
            const int rc = run(b, lines[i], static_cast<int>(i + 1));
            if (rc != whole.rc[i]) {
                fault(cut, "line " + std::to_string(i + 1) + " " + lines[i].dump() + " ran with " + std::to_string(rc) +
                               " after the resume, " + std::to_string(whole.rc[i]) + " without");
                same = false;
            }
            const auto a_saved = whole.store_after[i].find("game_saved");
            const auto b_saved = hp.store.values.find("game_saved");
            // The runs have met when both hold the same saved text and have used the same number
            // of draws since the save: from there the rest would repeat. to_the_end switches this
            // shortcut off.
            joined = !to_the_end && a_saved != whole.store_after[i].end() && b_saved != hp.store.values.end() &&
                     a_saved->second == b_saved->second &&
                     hp.random.draws.size() - drawn_before == whole.draws_after[i] - w->draws;
        }
        if (!same || joined) continue;
        if (auto diff = differences(whole.whole_after[played - 1], run_dump(b, "whole_game")); !diff.empty())
            fault(cut, "the resumed game ends otherwise:" + diff);
    }
    return report;
}

}  // namespace ravi::test
