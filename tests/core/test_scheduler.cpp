/*
 * Runs the scheduler on a virtual clock, so waits of many seconds pass at once and every wake-up
 * has an exact time. The fixture's coroutine logs the time and step number before each wait, and
 * -1 when it finishes. Most tests start work, move the clock through the fixture and then compare
 * that log or a call count. Tasks are stopped by the id they got at start, repeating calls by
 * their name.
 */
#include <gtest/gtest.h>

#include "core/scheduler.h"
#include "platform/headless/headless.h"

namespace ravi {
namespace {

struct sched_test : ::testing::Test {
    // Members are initialised in the order they are declared, so the clock has to stand before the
    // scheduler built on it.
    headless::virtual_clock clock;
    scheduler s{clock};
    std::vector<std::pair<int64_t, int>> seen;
    void advance(int64_t ms) { headless::advance(s, clock, ms); }

    task counter(int steps, int64_t every) {
        for (int i = 0; i < steps; ++i) {
            seen.emplace_back(clock.now_ms(), i);
            co_await s.wait(every);
        }
        seen.emplace_back(clock.now_ms(), -1);
    }
};

// Three steps of 1000 ms log at 0, 1000 and 2000, and the end mark falls at 3000.
TEST_F(sched_test, task_runs_to_its_first_wait_within_the_call_then_on_time) {
    const task_id id = s.start(counter(3, 1000));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(s.running(id));
    advance(999);
    EXPECT_EQ(seen.size(), 1u);
    advance(1);
    EXPECT_EQ(seen.back(), std::make_pair(int64_t{1000}, 1));
    advance(5000);
    EXPECT_EQ(seen.back(), std::make_pair(int64_t{3000}, -1));
    EXPECT_FALSE(s.running(id));
    EXPECT_EQ(s.pending(), 0u);
}

// Steps are planned at 0, 1000 and so on up to 64000, so all 65 are due at 64500. If each wait
// counted from the late waking instead, only the second step would have run by then.
TEST_F(sched_test, late_wakeups_never_drift_the_chain_of_waits) {
    // A host that wakes late (busy machine) still sees every step at its planned time.
    s.start(counter(65, 1000));
    clock.now = 64'500;  // the host slept through most of the countdown
    while (s.run_next_due(clock.now_ms())) {}
    EXPECT_EQ(seen.size(), 65u);
    clock.now = 65'000;
    while (s.run_next_due(clock.now_ms())) {}
    EXPECT_EQ(seen.back().second, -1);
}

TEST_F(sched_test, stopping_a_waiting_task_ends_it_and_stopping_again_is_harmless) {
    const task_id id = s.start(counter(5, 1000));
    s.stop(id);
    advance(10'000);
    EXPECT_EQ(seen.size(), 1u);
    s.stop(id);
    s.stop(0);
    EXPECT_EQ(s.pending(), 0u);
}

TEST_F(sched_test, repeating_call_runs_at_once_then_every_interval_until_cancelled) {
    int calls = 0;
    s.start_repeating("fill", 100, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    advance(500);
    EXPECT_EQ(calls, 6);
    s.cancel("fill");
    advance(1000);
    EXPECT_EQ(calls, 6);
}

// Both calls run at 0, 100 and 200 ms, and the third run of b cancels the name. The count of 3 for
// a shows that it had already run in that round.
TEST_F(sched_test, cancel_stops_every_call_under_the_name_even_from_inside_one) {
    int a = 0, b = 0;
    s.start_repeating("fill", 100, [&] { ++a; });
    s.start_repeating("fill", 100, [&] { if (++b == 3) s.cancel("fill"); });
    s.start_repeating("other", 100, [] {});
    advance(1000);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(a, 3);
    EXPECT_TRUE(s.repeating("other"));
    EXPECT_FALSE(s.repeating("fill"));
}

TEST_F(sched_test, a_task_that_stops_itself_ends_at_its_next_wait) {
    task_id self = 0;
    // The closure is a named local because the coroutine reads its captures through it after each
    // wait. The id is assigned only when start returns, so the body may use it no earlier than
    // after its first wait.
    auto body = [&]() -> task {
        seen.emplace_back(clock.now_ms(), 0);
        co_await s.wait(100);
        s.stop(self);
        seen.emplace_back(clock.now_ms(), 1);
        co_await s.wait(100);
        seen.emplace_back(clock.now_ms(), 2);
    };
    self = s.start(body());
    advance(1000);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(s.running(self));
}

// The clock stands at 0, so the first wake-up is expected at 250. The change callback must fire
// when work is added, or a sleeping host would not learn of the new time.
TEST_F(sched_test, next_due_tells_the_host_when_to_wake_and_nothing_when_idle) {
    int changes = 0;
    s.on_change = [&] { ++changes; };
    EXPECT_FALSE(s.next_due());
    s.start(counter(2, 250));
    EXPECT_EQ(s.next_due(), 250);
    EXPECT_GT(changes, 0);
    advance(1000);
    EXPECT_FALSE(s.next_due());
}

}  // namespace
}  // namespace ravi
