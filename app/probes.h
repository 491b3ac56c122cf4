#pragma once
// The app's measuring and picture-taking flags, kept out of main():
// --first-frame-exit, --screenshot FILE.png, --idle-probe SECONDS,
// --screens-probe GAMES (screens_probe.h).

#include <QString>

#include "screens_probe.h"

namespace ravi::app {

struct probes {
    bool first_frame_exit = false;
    QString screenshot;
    int idle_probe_s = 0;
    int screens_probe_games = 0;
    double main_ms = -1;         // when main() began, after process start
    double views_load_ms = -1;   // how long loading Main.qml took

    // False on an unknown flag.
    bool parse(int argc, char** argv);
    bool any() const { return first_frame_exit || !screenshot.isEmpty() || idle_probe_s > 0 || screens_probe_games > 0; }
    // Does the work once the first frame has been shown, then quits.
    void install(const app_parts& app) const;
};

inline constexpr const char* usage = "usage: ravi [--first-frame-exit] [--screenshot FILE.png] [--idle-probe SECONDS] [--screens-probe GAMES]\n";

}  // namespace ravi::app
