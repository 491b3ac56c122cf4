/*
 * Turns command-line flags into measurements and runs them once, off the window's first frame.
 * Parsing only fills in fields; installing hooks two one-shot handlers to the same frame signal,
 * the first storing figures in a shared pair that the second prints. The second then works in a
 * fixed order: first-frame line, screenshot, then either the screens walk or the idle measure, and
 * leaves the event loop at the end. The timings from main() must be set before installing, since
 * they are copied there.
 */
#include "probes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include "platform/qt/proc_stats.h"
#include "platform/qt/sched_host.h"

namespace ravi::app {

// A flag that needs a value is refused when it comes last, as the i + 1 < argc test drops it to
// the final else. Numbers are raised to at least 1, so "--idle-probe 0" measures for 1 second.
bool probes::parse(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--first-frame-exit") first_frame_exit = true;
        else if (a == "--screenshot" && i + 1 < argc) screenshot = QString::fromLocal8Bit(argv[++i]);
        else if (a == "--idle-probe" && i + 1 < argc) idle_probe_s = std::max(1, std::atoi(argv[++i]));
        else if (a == "--screens-probe" && i + 1 < argc) screens_probe_games = std::max(1, std::atoi(argv[++i]));
        else return false;
    }
    return true;
}

void probes::install(const app_parts& app) const {
    // The handlers run after this call returns, when main()'s temporary app_parts is gone, so they
    // capture copies.
    const probes p = *this;
    QQuickWindow* w = &app.window;
    const qt::sched_host* h = &app.host;
    // frameSwapped may come from the render thread; the work is done on the
    // main one. The moment and the memory are taken as the frame is swapped,
    // not when the main thread gets round to the work.
    auto swapped = std::make_shared<std::pair<double, long long>>(-1, -1);
    QObject::connect(
        w, &QQuickWindow::frameSwapped, w,
        [swapped] { *swapped = {qt::ms_since_process_start(), qt::resident_kb()}; },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    QObject::connect(
        w, &QQuickWindow::frameSwapped, qApp,
        [p, w, h, app, swapped] {
            if (p.first_frame_exit) {
                std::printf("first frame: %.1f ms after process start, resident %lld kB"
                            " (main() at %.1f ms, views loaded in %.1f ms)\n",
                            swapped->first, swapped->second, p.main_ms, p.views_load_ms);
                std::fflush(stdout);
            }
            if (!p.screenshot.isEmpty()) {
                const QImage img = w->grabWindow();
                // A failed picture ends the run with exit code 1, skipping the probes below.
                if (img.isNull() || !img.save(p.screenshot)) {
                    std::cerr << "cannot write " << p.screenshot.toStdString() << "\n";
                    QCoreApplication::exit(1);
                    return;
                }
            }
            // Takes precedence over the idle probe, which does not run when both are asked for.
            if (p.screens_probe_games > 0) {
                // Off this frame's handler: the probe runs the event loop itself.
                QTimer::singleShot(0, qApp, [app, p] {
                    QCoreApplication::exit(run_screens_probe(app, p.screens_probe_games) ? 0 : 1);
                });
                return;
            }
            if (p.idle_probe_s <= 0) {
                QCoreApplication::quit();
                return;
            }
            // Baselines are read after the screenshot, so its cost stays out of the idle figures.
            const double cpu0 = qt::cpu_ms();
            const long long wake0 = qt::wakeups();
            const uint64_t fires0 = h->fires();
            QTimer::singleShot(p.idle_probe_s * 1000, qApp, [p, h, cpu0, wake0, fires0] {
                std::printf("idle %d s: scheduler timer fires %llu, process wakeups %lld, cpu %.1f ms\n",
                            p.idle_probe_s, static_cast<unsigned long long>(h->fires() - fires0),
                            qt::wakeups() - wake0, qt::cpu_ms() - cpu0);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

}  // namespace ravi::app
