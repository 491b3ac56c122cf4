#pragma once
// The views on the headless platform: the real QML and bridge around a
// controller with an in-memory store, a virtual clock and recording audio.
// Time moves only when advance() is called, so a screen can be looked at in
// any state, again and again alike. Used by ravi-shot and the view tests.

#include <cstdint>

#include <QImage>
#include <QQmlApplicationEngine>
#include <QString>
#include <QUrl>

#include "core/game_ctrl.h"
#include "platform/headless/headless.h"
#include "platform/headless/scripted_services.h"
#include "services/components.h"
#include "services/settings.h"
#include "ui/bindings.h"
#include "ui/game_bridge.h"

class QQuickWindow;
class QQuickItem;

namespace ravi {

class headless_view {
public:
    // The services read these deployment settings.
    explicit headless_view(services::deploy_settings settings = {});
    ~headless_view();

    headless::headless_platform hp;
    game_ctrl g{hp.view};
    headless::scripted_services svc;
    const services::deploy_settings settings;
    services::components sv{hp.view, g.sched, svc.view, settings};
    bindings ui{g, &sv};
    game_bridge bridge{ui};

    // Loads the root view, then runs the controller's start-up and the services'. False (with
    // the reason in error()) when the view cannot be loaded.
    bool start(int width = 450, int height = 900);
    // Loads this root view instead of the module's Main.qml (a file of one's own that imports Ravi).
    void set_root(const QUrl& url) { root_ = url; }
    bool started() const { return window_ != nullptr; }
    const QString& error() const { return error_; }

    // Delivers the services' answers and moves the virtual clock on, running
    // whatever falls due, then refreshes the views.
    void advance(int64_t ms);
    void resize(int width, int height);

    QQuickWindow* window() const { return window_; }
    QQmlApplicationEngine& engine() { return engine_; }

    // Lets the scene settle (events, pending image loads, `settle_ms` of real
    // time for animations) and renders it.
    QImage grab(int settle_ms = 0);
    bool shot(const QString& file, int settle_ms = 0);

    // The item whose `ctl` property names the control, topmost first when several do.
    QQuickItem* item_for(const QString& ctl) const;

private:
    void settle(int settle_ms);
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
    QString error_;
    QUrl root_;
};

}  // namespace ravi
