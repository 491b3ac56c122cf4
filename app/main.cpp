// Ravi: builds the Qt platform, the controller and the views, and runs.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <unistd.h>

#include "core/game_ctrl.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/sched_host.h"
#include "ui/bindings.h"
#include "ui/game_bridge.h"
#include "ui/look.h"

Q_IMPORT_QML_PLUGIN(RaviPlugin)

namespace {

// Milliseconds since the process began: from the kernel's start time of this
// process where there is one, so the loader's work is counted too.
double ms_since_process_start() {
    std::ifstream st("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(st)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    timespec now{};
    if (close != std::string::npos && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        std::istringstream rest(all.substr(close + 2));
        std::string field;
        // Field 22 of the file is the start time; the fields from 3 on follow the ')'.
        for (int i = 3; i < 22 && rest >> field; ++i) {}
        unsigned long long ticks = 0;
        if (rest >> ticks) {
            const double start_ms = 1000.0 * static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
            return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6 - start_ms;
        }
    }
    return -1;
}

bool has_display() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// CPU time (ms) of every thread of this process.
double own_cpu_ms() {
    std::ifstream st("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(st)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    for (int i = 3; i < 14 && rest >> field; ++i) {}
    unsigned long long utime = 0, stime = 0;
    rest >> utime >> stime;
    return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Voluntary context switches of every thread: each one is a sleep, so the
// count of wakeups that followed.
long long own_wakeups() {
    long long n = 0;
    std::error_code ec;
    for (const auto& t : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        std::ifstream st(t.path() / "status");
        std::string line;
        while (std::getline(st, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) n += std::stoll(line.substr(24));
    }
    return n;
}

struct options {
    bool first_frame_exit = false;
    QString screenshot;
    int idle_probe_s = 0;
};

options parse(int argc, char** argv, bool& bad) {
    options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--first-frame-exit") o.first_frame_exit = true;
        else if (a == "--screenshot" && i + 1 < argc) o.screenshot = QString::fromLocal8Bit(argv[++i]);
        else if (a == "--idle-probe" && i + 1 < argc) o.idle_probe_s = std::atoi(argv[++i]);
        else bad = true;
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    bool bad = false;
    const options opt = parse(argc, argv, bad);
    if (bad) {
        std::cerr << "usage: ravi [--first-frame-exit] [--screenshot FILE.png] [--idle-probe SECONDS]\n";
        return 2;
    }
    // A screenshot needs no display of its own.
    if (!opt.screenshot.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#if !defined(Q_OS_ANDROID)
    if (!has_display()) {
        std::cerr << "راوی صفحه‌ی نمایشی پیدا نکرد. برای اجرا بدون صفحه:\n"
                     "Ravi found no display. To run without one:\n"
                     "  QT_QPA_PLATFORM=offscreen ravi --screenshot out.png\n";
        return 1;
    }
#endif

    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("ravi"));
    app.setOrganizationDomain(QStringLiteral("ir.ravi"));
    app.setApplicationName(QStringLiteral("app"));
    app.setApplicationDisplayName(QStringLiteral("راوی"));
    app.setDesktopFileName(QStringLiteral("ir.ravi.app"));
    ravi::prepare_look(app);

    ravi::qt::qt_platform plat;
    ravi::game_ctrl game(plat.view);
    ravi::bindings table(game);
    ravi::game_bridge bridge(table);
    ravi::qt::sched_host host(game.sched, plat.clock, [&bridge] { bridge.refresh(); });
    plat.http.after_answer = [&bridge] { bridge.refresh(); };

    QQmlApplicationEngine engine;
    ravi::prepare_engine(engine);
    engine.load(ravi::main_view_url());
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window) {
        std::cerr << "the root of Main.qml is not a window\n";
        return 1;
    }
    plat.screen.window = window;
#if defined(Q_OS_ANDROID)
    window->showFullScreen();
#else
    window->resize(450, 900);  // portrait, the phone's 1:2
    window->show();
#endif

    // The screen is loaded: the controller starts now, and the first frame shows home.
    game.start_up();
    bridge.refresh();

    if (opt.first_frame_exit || !opt.screenshot.isEmpty() || opt.idle_probe_s > 0) {
        // frameSwapped may come from the render thread; the work is done on this one.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [&, window] {
                const double ms = ms_since_process_start();
                if (opt.first_frame_exit) {
                    std::printf("first frame: %.1f ms after process start\n", ms);
                    std::fflush(stdout);
                }
                if (!opt.screenshot.isEmpty()) {
                    const QImage img = window->grabWindow();
                    if (img.isNull() || !img.save(opt.screenshot)) {
                        std::cerr << "cannot write " << opt.screenshot.toStdString() << "\n";
                        QCoreApplication::exit(1);
                        return;
                    }
                }
                if (opt.idle_probe_s > 0) {
                    const double cpu0 = own_cpu_ms();
                    const long long wake0 = own_wakeups();
                    const uint64_t fires0 = host.fires();
                    QTimer::singleShot(opt.idle_probe_s * 1000, &app, [&, cpu0, wake0, fires0] {
                        std::printf("idle %d s: scheduler timer fires %llu, wakeups %lld, cpu %.1f ms\n",
                                    opt.idle_probe_s, static_cast<unsigned long long>(host.fires() - fires0),
                                    own_wakeups() - wake0, own_cpu_ms() - cpu0);
                        std::fflush(stdout);
                        QCoreApplication::quit();
                    });
                    return;
                }
                QCoreApplication::quit();
            },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    return app.exec();
}
