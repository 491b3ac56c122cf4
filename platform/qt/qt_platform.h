#pragma once
// The platform interfaces of the game on Qt, and the bundle the app hands to
// the controller.

#include <functional>
#include <memory>
#include <random>

#include <QElapsedTimer>
#include <QPointer>
#include <QWindow>

#include "core/platform.h"
#include "platform/qt/qt_audio.h"
#include "platform/qt/qt_http.h"
#include "platform/qt/qt_log.h"
#include "platform/qt/qt_store.h"

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
struct ifaddrs;
#endif

namespace ravi::qt {

// Monotonic milliseconds since the platform was made.
class qt_clock : public clock_source {
public:
    qt_clock() { timer_.start(); }
    int64_t now_ms() const override { return timer_.elapsed() + skipped_; }
    // Moves the clock on at once (the screens' probe plays whole games without waiting them out).
    void skip(int64_t ms) { skipped_ += ms; }

private:
    QElapsedTimer timer_;
    int64_t skipped_ = 0;
};

class qt_random : public random_source {
public:
    qt_random() : gen_(std::random_device{}()) {}
    int32_t range(int32_t lo, int32_t hi) override;

private:
    std::mt19937 gen_;
};

// On a desktop the screen is the window: kept as the user sized it.
class qt_screen : public screen_control {
public:
    void keep_screen_on() override;
    void set_resolution(int width, int height, bool full_screen) override;
    QPointer<QWindow> window;
};

// The system clipboard, for the end screen's log.
class qt_clipboard : public clipboard {
public:
    void set_text(const std::string& text) override;
};

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
// A network a person could reach: a link that is up and carries an address
// that was configured (not loopback, not link-local).
bool links_reach_a_network(const ifaddrs* links);
#endif

class qt_device : public device_info {
public:
    bool is_android() const override;
    bool network_reachable() const override;
    std::string device_id() const override;
    std::string model() const override;
    int memory_mb() const override;
    std::string package_id() const override;
    void open_url(const std::string& url) override;
};

struct qt_platform {
    explicit qt_platform(const QString& store_path = qt_store::default_path()) : store(store_path) {}
    qt_store store;
    qt_audio sound;
    qt_clock clock;
    qt_random random;
    qt_screen screen;
    qt_device device;
    qt_log log;
    qt_http http;
    qt_clipboard clipboard;
    platform view{store, sound, clock, random, screen, device, log, http, &clipboard};
};

}  // namespace ravi::qt
