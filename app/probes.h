#pragma once
// The app's measuring and picture-taking flags, kept out of main():
// --first-frame-exit, --screenshot FILE.png, --idle-probe SECONDS.

#include <QString>

class QQuickWindow;

namespace ravi::qt {
class sched_host;
}

namespace ravi::app {

struct probes {
    bool first_frame_exit = false;
    QString screenshot;
    int idle_probe_s = 0;
    double main_ms = -1;         // when main() began, after process start
    double views_load_ms = -1;   // how long loading Main.qml took

    // False on an unknown flag.
    bool parse(int argc, char** argv);
    bool any() const { return first_frame_exit || !screenshot.isEmpty() || idle_probe_s > 0; }
    // Does the work once the first frame has been shown, then quits.
    void install(QQuickWindow& window, const qt::sched_host& host) const;
};

inline constexpr const char* usage = "usage: ravi [--first-frame-exit] [--screenshot FILE.png] [--idle-probe SECONDS]\n";

}  // namespace ravi::app
