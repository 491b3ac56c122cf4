#pragma once
// Cooperative tasks (C++20 coroutines) and repeating calls on the one thread,
// measured against a given clock. Nothing runs by itself: the host asks for
// the next due time and calls run_next_due() when it has come.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/platform.h"

namespace ravi {

class scheduler;

// Return type of a coroutine that the scheduler runs. The coroutine does not
// start until scheduler::start() is given it.
class task {
public:
    struct promise_type {
        task get_return_object() { return task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
        scheduler* owner = nullptr;
        uint64_t id = 0;
    };
    task(task&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    task& operator=(task&&) = delete;
    task(const task&) = delete;
    ~task() { if (h_) h_.destroy(); }

private:
    friend class scheduler;
    explicit task(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> release() { auto h = h_; h_ = {}; return h; }
    std::coroutine_handle<promise_type> h_;
};

// A handle that stays valid (as a number) after its task ended; 0 is "never started".
using task_id = uint64_t;

class scheduler {
public:
    explicit scheduler(const clock_source& clock) : clock_(clock) {}
    ~scheduler();
    scheduler(const scheduler&) = delete;
    scheduler& operator=(const scheduler&) = delete;

    // Runs the task within this call up to its first wait.
    task_id start(task t);
    // Ends a task wherever it waits; a task that already ended, or id 0, is ignored.
    void stop(task_id id);
    bool running(task_id id) const;

    struct wait_awaiter {
        scheduler& s;
        int64_t ms;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<task::promise_type> h);
        void await_resume() const noexcept {}
    };
    // co_await sched.wait(ms): due at the time the task was last resumed plus ms,
    // so a chain of waits never drifts however late each wake-up came.
    wait_awaiter wait(int64_t ms) { return wait_awaiter{*this, ms}; }

    // Calls fn now and then every interval_ms until cancelled by name.
    // Several calls under one name may run at once; cancel stops them all.
    void start_repeating(const std::string& name, int64_t interval_ms, std::function<void()> fn);
    void cancel(const std::string& name);
    bool repeating(const std::string& name) const;

    std::optional<int64_t> next_due() const;
    // Runs the earliest entry if it is due at or before `limit`.
    bool run_next_due(int64_t limit);
    // Told whenever the earliest due time may have changed (hosts re-arm a timer).
    std::function<void()> on_change;
    // Told after every entry that run_next_due ran: a timed step is over.
    std::function<void()> after_run;
    // When a waiting task is next due; nothing for a task that is not waiting.
    std::optional<int64_t> due_of(task_id id) const;

    size_t pending() const { return entries_.size(); }

private:
    struct entry {
        int64_t due;
        uint64_t seq;
        task_id task;          // 0 for a repeating call
        std::string name;      // repeating calls
        int64_t interval = 0;
        std::shared_ptr<std::function<void()>> fn;
    };
    struct live_task {
        task_id id;
        std::coroutine_handle<task::promise_type> h;
        bool stop_requested = false;
    };
    int64_t base_time() const { return current_due_ ? *current_due_ : clock_.now_ms(); }
    void add(entry e);
    void resume(live_task* lt);
    live_task* find(task_id id);
    void changed() { if (on_change) on_change(); }

    const clock_source& clock_;
    std::vector<entry> entries_;
    std::vector<live_task> tasks_;
    uint64_t next_seq_ = 1;
    task_id next_id_ = 1;
    task_id running_ = 0;
    std::optional<int64_t> current_due_;
};

}  // namespace ravi
