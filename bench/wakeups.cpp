// Timer wakeups of the real Qt scheduler host: idle, then during a talk
// countdown (one step a second). The controller runs on the headless store
// and recording audio, so nothing is played and nothing is saved; the clock
// and the timer are the real ones.
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QTimer>

#include "core/catalogue.h"
#include "core/game_ctrl.h"
#include "platform/headless/headless.h"
#include "platform/qt/proc_stats.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/sched_host.h"

namespace {

struct sample {
    uint64_t fires;
    long long wakeups;
    double cpu_ms;
};

sample take(const ravi::qt::sched_host& host) { return {host.fires(), ravi::qt::wakeups(), ravi::qt::cpu_ms()}; }

void report(const char* what, int seconds, const sample& a, const sample& b) {
    const auto fires = b.fires - a.fires;
    std::printf("%-16s %2d s: scheduler timer fires %3llu (%.2f/s), process wakeups %4lld (%.1f/s), cpu %.1f ms\n",
                what, seconds, static_cast<unsigned long long>(fires), static_cast<double>(fires) / seconds,
                b.wakeups - a.wakeups, static_cast<double>(b.wakeups - a.wakeups) / seconds, b.cpu_ms - a.cpu_ms);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    ravi::headless::headless_platform hp;
    ravi::qt::qt_clock clock;
    ravi::platform view{hp.store, hp.sound, clock, hp.random, hp.screen, hp.device, hp.log, hp.http};
    ravi::game_ctrl g(view);
    ravi::qt::sched_host host(g.sched, clock, [] {});
    g.start_up();

    // A table of four, dealt at random, without codes.
    g.players = {"Ali", "Sara", "Reza", "Nima"};
    g.players_pass = {"111", "222", "333", "444"};
    for (int pos : {0, 9, 10, 16}) {
        ravi::base_rol s;
        s.all_rols.push_back(ravi::catalogue_roles()[static_cast<size_t>(pos)]);
        s.name_baserol = s.all_rols.front().Displayname;
        g.selected_rols_game.push_back(s);
    }
    g.toggle_plpass.on = false;
    g.start_new_game();

    sample idle0{}, idle1{}, talk0{}, talk1{};
    QTimer::singleShot(0, &app, [&] { idle0 = take(host); });
    QTimer::singleShot(seconds * 1000, &app, [&] {
        idle1 = take(host);
        report("idle", seconds, idle0, idle1);
        g.start_talk(false);
        g.start_talk();  // the talk button: a countdown of secend_for_talk seconds
        talk0 = take(host);
    });
    QTimer::singleShot(2 * seconds * 1000, &app, [&] {
        talk1 = take(host);
        report("talk countdown", seconds, talk0, talk1);
        std::printf("countdown shows %s of %d\n", g.txt_timer_talk.text.c_str(), g.secend_for_talk);
        QCoreApplication::quit();
    });
    return app.exec();
}
