#pragma once
// `ravi --screens-probe GAMES`: the app's own window, tapped with mouse
// events at the place of each control. Every tap is timed from the event to
// the frame that shows its result whole (every control a person may touch
// drawn, no picture or screen still loading); the tap that brings a screen
// up is that screen's showing. First the setup screens, then GAMES whole
// games played by taps to their end screens; resident memory after every
// screen has been shown and after each game, wakeups idle and during a
// countdown after the first and the last game. bench/screens.sh runs it.

namespace ravi {
class bindings;
class game_bridge;
namespace qt {
class qt_clock;
class sched_host;
}  // namespace qt
}  // namespace ravi

class QQuickWindow;

namespace ravi::app {

// What main() made, as the probes see it.
struct app_parts {
    QQuickWindow& window;
    qt::sched_host& host;
    qt::qt_clock& clock;
    bindings& table;
    game_bridge& bridge;
};

// Runs the whole probe on the event loop and prints its report; false when
// the walk could not go on (the report says where).
bool run_screens_probe(const app_parts& app, int games);

}  // namespace ravi::app
