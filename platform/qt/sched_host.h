#pragma once
// Runs the game's scheduler on the Qt event loop. One single-shot timer is
// armed for the earliest due entry and nothing else: while nothing is due no
// timer is armed at all, so the app sleeps (no frame loop, no polling).

#include <cstdint>
#include <functional>

#include <QObject>
#include <QTimer>

#include "core/platform.h"
#include "core/scheduler.h"

namespace ravi::qt {

class sched_host : public QObject {
    Q_OBJECT
public:
    // `after_step` runs once after every batch of due entries (the views refresh there).
    sched_host(scheduler& s, const clock_source& clock, std::function<void()> after_step, QObject* parent = nullptr);
    ~sched_host() override;

    // Runs everything due now, then re-arms. The timer calls it; tests may too.
    void fire();

    bool armed() const { return timer_.isActive(); }
    int interval_ms() const { return timer_.interval(); }
    // How often the timer has fired since start (the idle benchmarks read it).
    uint64_t fires() const { return fires_; }

private:
    void arm();
    scheduler& sched_;
    const clock_source& clock_;
    std::function<void()> after_step_;
    QTimer timer_;
    bool firing_ = false;
    uint64_t fires_ = 0;
};

}  // namespace ravi::qt
