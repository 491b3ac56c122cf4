/*
 * Runs coroutine tasks and named repeating calls from one list of entries, each with a due time
 * and a sequence number. A started task runs at once up to its first wait, which adds an entry;
 * run_next_due later takes the earliest entry and resumes its task or makes its call. Entries with
 * task id 0 are the repeating calls. tasks_ owns a coroutine handle from start until the task
 * ends, is stopped or the scheduler is destroyed.
 */
#include "core/scheduler.h"

#include <algorithm>

namespace ravi {

scheduler::~scheduler() {
    for (auto& t : tasks_) t.h.destroy();
}

scheduler::live_task* scheduler::find(task_id id) {
    for (auto& t : tasks_)
        if (t.id == id) return &t;
    return nullptr;
}

void scheduler::add(entry e) {
    e.seq = next_seq_++;
    entries_.push_back(std::move(e));
}

// The id is copied first because lt may dangle once the task has run. running_ goes back to the
// outer id, since one task can start another during its own run.
void scheduler::resume(live_task* lt) {
    const task_id id = lt->id;
    const task_id outer = running_;
    running_ = id;
    lt->h.resume();
    running_ = outer;
    // The vector may have grown while the task ran.
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [id](const live_task& t) { return t.id == id; });
    if (it == tasks_.end()) return;
    if (it->h.done() || it->stop_requested) {
        std::erase_if(entries_, [id](const entry& e) { return e.task == id; });
        it->h.destroy();
        tasks_.erase(it);
    }
}

task_id scheduler::start(task t) {
    auto h = t.release();
    if (!h) return 0;
    const task_id id = next_id_++;
    h.promise().owner = this;
    h.promise().id = id;
    tasks_.push_back({id, h});
    resume(&tasks_.back());
    changed();
    return id;
}

void scheduler::stop(task_id id) {
    if (id == 0) return;
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [id](const live_task& t) { return t.id == id; });
    if (it == tasks_.end()) return;
    if (it->id == running_) {  // a task that stops itself ends at its next wait
        it->stop_requested = true;
        return;
    }
    std::erase_if(entries_, [id](const entry& e) { return e.task == id; });
    it->h.destroy();
    tasks_.erase(it);
    changed();
}

bool scheduler::running(task_id id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [id](const live_task& t) { return t.id == id && !t.stop_requested; });
}

void scheduler::wait_awaiter::await_suspend(std::coroutine_handle<task::promise_type> h) {
    const task_id id = h.promise().id;
    // With a stop requested no entry is added: the coroutine stays suspended, and resume()
    // destroys it once control returns there.
    if (auto* lt = s.find(id); lt && lt->stop_requested) return;
    entry e{};
    e.due = s.base_time() + std::max<int64_t>(ms, 0);
    e.task = id;
    s.add(std::move(e));
}

void scheduler::start_repeating(const std::string& name, int64_t interval_ms, std::function<void()> fn) {
    entry e{};
    // At least 1 ms, so the due time moves forward on each run and can pass a caller's limit.
    e.due = base_time() + std::max<int64_t>(interval_ms, 1);
    e.name = name;
    e.interval = std::max<int64_t>(interval_ms, 1);
    e.fn = std::make_shared<std::function<void()>>(std::move(fn));
    auto call = e.fn;
    add(std::move(e));
    changed();
    (*call)();  // registered first, so the call may cancel itself
}

void scheduler::cancel(const std::string& name) {
    const auto before = entries_.size();
    std::erase_if(entries_, [&](const entry& e) { return e.task == 0 && e.name == name; });
    if (entries_.size() != before) changed();
}

bool scheduler::repeating(const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const entry& e) { return e.task == 0 && e.name == name; });
}

std::optional<int64_t> scheduler::next_due() const {
    if (entries_.empty()) return std::nullopt;
    int64_t best = entries_.front().due;
    for (const auto& e : entries_) best = std::min(best, e.due);
    return best;
}

bool scheduler::run_next_due(int64_t limit) {
    if (entries_.empty()) return false;
    auto it = std::min_element(entries_.begin(), entries_.end(), [](const entry& a, const entry& b) {
        // Equal due times run in the order they were added.
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    if (it->due > limit) return false;
    // Taken out of the list before anything runs, since the task or call may add or erase entries
    // and invalidate the iterator.
    entry e = std::move(*it);
    entries_.erase(it);
    const auto outer = current_due_;
    current_due_ = e.due;
    if (e.task != 0) {
        if (auto* lt = find(e.task)) resume(lt);
    } else {
        auto call = e.fn;
        // Counted from the previous due time, not the clock, so lateness does not add up: interval
        // 1000, due 5000, run at 5300, next 6000. Added back before the call, so the call can
        // cancel it.
        e.due += e.interval;
        add(std::move(e));
        (*call)();
    }
    current_due_ = outer;
    changed();
    if (after_run) after_run();
    return true;
}

std::optional<int64_t> scheduler::due_of(task_id id) const {
    if (id == 0) return std::nullopt;
    for (const auto& e : entries_)
        if (e.task == id) return e.due;
    return std::nullopt;
}

}  // namespace ravi
