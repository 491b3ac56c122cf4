/*
 * Runs due scheduler entries from a single timer: a timeout runs the whole batch, then the
 * callback, then arms again, while a schedule change made outside a batch arms at once.
 */
#include "platform/qt/sched_host.h"

#include <algorithm>
#include <limits>

namespace ravi::qt {

sched_host::sched_host(scheduler& s, const clock_source& clock, std::function<void()> after_step, QObject* parent)
    : QObject(parent), sched_(s), clock_(clock), after_step_(std::move(after_step)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        ++fires_;
        fire();
    });
    sched_.on_change = [this] {
        if (!firing_) arm();  // fire() re-arms once at its end
    };
    arm();
}

// The hook captures this object, and the scheduler is only borrowed and may live on.
sched_host::~sched_host() { sched_.on_change = nullptr; }

void sched_host::fire() {
    firing_ = true;
    bool ran = false;
    while (sched_.run_next_due(clock_.now_ms())) ran = true;
    firing_ = false;
    if (ran && after_step_) after_step_();
    arm();
}

void sched_host::arm() {
    const auto due = sched_.next_due();
    if (!due) {
        timer_.stop();
        return;
    }
    // An overdue entry gives 0 instead of a negative wait; one beyond int's range wakes early,
    // finds nothing due and arms again.
    const int64_t wait = std::clamp<int64_t>(*due - clock_.now_ms(), 0, std::numeric_limits<int>::max());
    timer_.start(static_cast<int>(wait));
}

}  // namespace ravi::qt
