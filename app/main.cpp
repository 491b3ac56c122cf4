// Ravi: builds the Qt platform, the controller and the views, and runs.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/game_ctrl.h"
#include "platform/qt/proc_stats.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/sched_host.h"
#include "probes.h"
#include "services/components.h"
#include "ui/bindings.h"
#include "ui/game_bridge.h"
#include "ui/look.h"
#include "ui/picture_provider.h"

Q_IMPORT_QML_PLUGIN(RaviPlugin)

namespace {
// Portrait, the phone's 1:2, as tall as the screen allows (never taller than
// 900) and centred on it; resizable from there to any size. A phone shows
// the window full screen instead.
QRect window_geometry() {
    const QScreen* screen = QGuiApplication::primaryScreen();
#if defined(Q_OS_ANDROID)
    if (screen) return QRect(QPoint(0, 0), screen->size());
#endif
    if (!screen) return QRect(0, 0, 450, 900);
    const QRect room = screen->availableGeometry();
    const int height = std::max(480, std::min(900, room.height() - 60));
    const int width = std::min(room.width(), height / 2);
    return QRect(room.center() - QPoint(width / 2, height / 2), QSize(width, height));
}

// Theme's px(): a length in its units, in pixels of a window of that size.
int theme_px(QSize window, double units) {
    const double scale = std::max(0.2, std::min(window.width() / 1080.0, window.height() / 1920.0));
    return static_cast<int>(std::floor(units * scale + 0.5));
}

// Home's pictures are drawn on workers while the main thread builds
// everything else, at the sizes Main.qml and HomePage.qml ask for (the
// background fills the window, the emblem is 300 of Theme's units wide).
// Should a size here drift from the views', the views draw their own.
void prepare_home_pictures(QSize window) {
    const int emblem = theme_px(window, 300);
    ravi::picture_provider::prepare(QStringLiteral("bg_0"), window);
    ravi::picture_provider::prepare(QStringLiteral("ravi"), QSize(emblem, emblem));
}

// Every text's layout also looks at the application's font, which no view
// shows (each gives its own size): at the size of Theme.fontBody (46 units)
// it is the body text's own font engine rather than one more to make.
void default_font_at_body_size(QSize window) {
    QFont f = QGuiApplication::font();
    f.setPixelSize(std::max(1, theme_px(window, 46)));
    QGuiApplication::setFont(f);
}
}  // namespace

int main(int argc, char** argv) {
    ravi::app::probes probes;
    probes.main_ms = ravi::qt::ms_since_process_start();
    ravi::start_font_config();
    if (!probes.parse(argc, argv)) {
        std::cerr << ravi::app::usage;
        return 2;
    }
    // A screenshot needs no display of its own.
    if (!probes.screenshot.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#if !defined(Q_OS_ANDROID)
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::cerr << "راوی صفحه‌ی نمایشی پیدا نکرد. برای اجرا بدون صفحه:\n"
                     "Ravi found no display. To run without one:\n"
                     "  QT_QPA_PLATFORM=offscreen ravi --screenshot out.png\n";
        return 1;
    }
#endif

    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("ravi"));
    app.setOrganizationDomain(QStringLiteral("ir.ravi"));
    app.setApplicationName(QStringLiteral("app"));  // with the domain: package id ir.ravi.app
    app.setApplicationDisplayName(QStringLiteral("راوی"));
    app.setDesktopFileName(QStringLiteral("ir.ravi.app"));
    ravi::start_look();
    // The views are made at the window's size, so they are laid out and their
    // pictures drawn once, at that size, before the first frame.
    const QRect geometry = window_geometry();
    prepare_home_pictures(geometry.size());
    // The engine comes first, so that Main.qml and the types home uses are
    // read on the engine's loader thread while the controller is built.
    auto engine_owner = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *engine_owner;
    ravi::prepare_engine(engine);
    engine.setInitialProperties({{QStringLiteral("width"), geometry.width()}, {QStringLiteral("height"), geometry.height()}});
    auto ahead = std::make_unique<QQmlComponent>(&engine, ravi::main_view_url(), QQmlComponent::Asynchronous);

    ravi::qt::qt_platform plat;
    ravi::game_ctrl game(plat.view);
    // The sign-in gate, the shop and advertising, on the deployment settings.
    const auto settings = ravi::qt::read_settings(ravi::qt::settings_path(),
                                                  [&plat](const std::string& line) { plat.log.write(line); });
    plat.http.set_timeout_ms(settings.http_timeout_ms());
    if (const auto ca = settings.get("ca_file"); ca && !plat.http.trust_ca_file(QString::fromStdString(*ca)))
        plat.log.write("settings: ca_file holds no certificate; ignored");
    ravi::qt::desktop_services desktop;
    ravi::services::components services(plat.view, game.sched, desktop.view, settings);
    ravi::bindings table(game);
    table.add_services(services);
    ravi::game_bridge bridge(table);
    desktop.set_after_event([&bridge] { bridge.refresh(); });
    ravi::qt::sched_host host(game.sched, plat.clock, [&bridge] { bridge.refresh(); });
    plat.http.after_answer = [&bridge] { bridge.refresh(); };

    // Gone before the bridge and the controller the views show.
    const struct views_first {
        std::unique_ptr<QQmlApplicationEngine>& e;
        ~views_first() { e.reset(); }
    } views_go_first{engine_owner};
    ravi::finish_look(app);
    default_font_at_body_size(geometry.size());
    const double load_start = ravi::qt::ms_since_process_start();
    engine.load(ravi::main_view_url());
    ahead.reset();
    probes.views_load_ms = ravi::qt::ms_since_process_start() - load_start;
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window) {
        std::cerr << "the views did not load (the root of Main.qml must be a window)\n";
        ravi::picture_provider::drop_prepared();  // no drawing left running past the application
        return 1;
    }
    plat.screen.window = window;
#if defined(Q_OS_ANDROID)
    window->showFullScreen();
#else
    window->setMinimumSize(QSize(std::min(320, geometry.width()), std::min(480, geometry.height())));
    window->setGeometry(geometry);
    window->show();
#endif

    // The screen is loaded: the controller starts now, so the first frame shows home.
    game.start_up();
    services.start();
    if (const std::string m = plat.store.start_message(); !m.empty()) game.show_alert(m);
    bridge.refresh();

    // A phone may kill the app in the background without a word: the running game is on disk by then.
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &app, [&game](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive) game.save_game_now();
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&game] { game.save_game_now(); });

    // Pictures drawn ahead that the first frame did not take are let go.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app, [] { ravi::picture_provider::drop_prepared(); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));

    // Screens let go (Main.qml's screensLetGo): once they are deleted, the
    // heap they held goes back to the system, which glibc does only when asked.
    QTimer heap_back;
    heap_back.setSingleShot(true);
    heap_back.setInterval(200);
    QObject::connect(&heap_back, &QTimer::timeout, &app, [&engine] {
        engine.collectGarbage();
        engine.trimComponentCache();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    });
    if (const int let_go = window->metaObject()->indexOfSignal("screensLetGo()"); let_go >= 0)
        QObject::connect(window, window->metaObject()->method(let_go), &heap_back,
                         heap_back.metaObject()->method(heap_back.metaObject()->indexOfSlot("start()")));

    if (probes.any()) probes.install({*window, host, plat.clock, table, bridge});
    return app.exec();
}
