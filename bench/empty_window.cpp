// The yardstick for start-up: an empty Qt Quick window, loaded the way the
// app loads its views, that quits after its first frame and prints what it
// took. bench/startup.sh runs it beside `ravi --first-frame-exit`.
#include <cstdio>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "platform/qt/proc_stats.h"

int main(int argc, char** argv) {
    const double main_ms = ravi::qt::ms_since_process_start();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 450; height: 900; visible: true; color: \"#20242c\" }");
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window) return 1;
    // Taken as the frame is swapped, printed once the loop is back: as the app does.
    static double swapped_ms = -1;
    static long long swapped_kb = -1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            swapped_ms = ravi::qt::ms_since_process_start();
            swapped_kb = ravi::qt::resident_kb();
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [main_ms] {
            std::printf("first frame: %.1f ms after process start, resident %lld kB (main() at %.1f ms)\n",
                        swapped_ms, swapped_kb, main_ms);
            std::fflush(stdout);
            QCoreApplication::quit();
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    return app.exec();
}
