/*
 * Keeps the platform's services in memory, so that a run can be scripted and its effects read back
 * afterwards. Time moves when advance runs the scheduler's due work, and random draws come from a
 * queue before the seeded generator. An HTTP call is recorded and parked; collect later pairs
 * parked calls with scripted answers or expires them against the same clock, and deliver runs the
 * resulting callbacks in sequence order.
 */
#include "platform/headless/headless.h"

#include <algorithm>
#include <climits>

namespace ravi::headless {

// A missing key and a key holding a string both read as 0; kind tells them apart from a stored 0.
int32_t memory_store::get_int(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return 0;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return 0;
}

stored_kind memory_store::kind(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return stored_kind::none;
    return std::holds_alternative<int32_t>(it->second) ? stored_kind::integer : stored_kind::string;
}

std::string memory_store::get_string(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return {};
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return {};
}

nlohmann::json memory_store::dump() const {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values) {
        if (auto* i = std::get_if<int32_t>(&v)) j[k] = *i; else j[k] = std::get<std::string>(v);
    }
    j["flushed"] = flushed;
    return j;
}

void advance(scheduler& s, virtual_clock& c, int64_t ms) {
    // Saturating: time never wraps round to before now.
    const int64_t target = c.now + std::clamp<int64_t>(ms, 0, INT64_MAX - c.now);
    // The next due time is asked afresh on each pass, so work scheduled by a callback also runs if
    // it falls in the window. From 100, advancing 50 runs items due at 120 and 150 but leaves 151.
    while (auto due = s.next_due()) {
        if (*due > target) break;
        // An overdue item, say due at 80 when now is 100, runs at 100 rather than turning the
        // clock back.
        c.now = std::max(c.now, *due);
        s.run_next_due(*due);
    }
    c.now = target;
}

int32_t scripted_random::range(int32_t lo, int32_t hi) {
    if (hi <= lo) throw std::logic_error("empty random range");
    int32_t v;
    if (!queue.empty()) {
        v = queue.front();
        // Checked before the pop, so a refused value stays at the front of the queue and is not
        // recorded as a draw.
        if (v < lo || v >= hi)
            throw std::out_of_range("queued random value " + std::to_string(v) + " outside [" + std::to_string(lo) +
                                    ", " + std::to_string(hi) + ")");
        queue.pop_front();
    } else {
        // The distribution includes both ends while hi is excluded here: range(0, 3) draws 0, 1 or
        // 2.
        v = std::uniform_int_distribution<int32_t>(lo, hi - 1)(gen);
    }
    draws.push_back({lo, hi, v});
    return v;
}

const char* recording_audio::name(channel ch) {
    switch (ch) {
        case channel::src: return "src";
        case channel::src2: return "src2";
        case channel::src_effect: return "src_effect";
        case channel::src_bg: return "src_bg";
    }
    return "?";
}

void recording_audio::play(channel ch) {
    events.push_back({{"channel", name(ch)}, {"clip", clips[static_cast<int>(ch)]}});
}

void recording_audio::play_delayed(channel ch, double seconds) {
    events.push_back({{"channel", name(ch)}, {"clip", clips[static_cast<int>(ch)]}, {"delay_s", seconds}});
}

void recording_audio::set_muted(channel ch, bool m) {
    muted[static_cast<int>(ch)] = m;
    events.push_back({{"channel", name(ch)}, {"muted", m}});
}

uint64_t next_script_seq() {
    static uint64_t seq = 0;
    return ++seq;
}

void scripted_http::wait_for_answer(callback done) {
    const int64_t now = clock ? clock->now_ms() : 0;
    // Without a clock, now is 0 here and in collect, so a positive timeout never expires.
    waiting_.push_back({std::move(done), now + timeout_ms});
}

void scripted_http::collect(std::vector<delivery>& out) {
    const int64_t now = clock ? clock->now_ms() : 0;
    std::deque<waiting> still;
    for (auto& w : waiting_) {
        // A queued answer wins over the deadline, even for a request already past it.
        if (!answers.empty()) {
            auto a = std::move(answers.front());
            answers.pop_front();
            out.emplace_back(a.seq, [done = std::move(w.done), r = std::move(a.r)] { if (done) done(r); });
        } else if (now >= w.deadline) {
            http_response r;
            r.error = "timeout";
            // After every scripted answer of this delivery.
            out.emplace_back(UINT64_MAX, [done = std::move(w.done), r] { if (done) done(r); });
        } else {
            still.push_back(std::move(w));
        }
    }
    waiting_ = std::move(still);
}

void scripted_http::deliver() {
    std::vector<delivery> out;
    collect(out);
    // Expired requests share one sequence number; the stable sort keeps them oldest first.
    std::stable_sort(out.begin(), out.end(), [](const delivery& a, const delivery& b) { return a.first < b.first; });
    // Callbacks run after waiting_ is settled, so a request made inside one waits for a later
    // collect.
    for (auto& [seq, fn] : out) fn();
}

void scripted_http::get(const std::string& url, const params& query, const headers& hdrs, callback done) {
    std::string full = url;
    if (!query.empty()) full += (url.find('?') == std::string::npos ? "?" : "&") + encode_params(query);
    requests.push_back({{"method", "GET"}, {"url", full}, {"headers", hdrs}, {"body", ""}});
    wait_for_answer(std::move(done));
}

void scripted_http::post_form(const std::string& url, const params& form, const headers& hdrs, callback done) {
    requests.push_back({{"method", "POST"}, {"url", url}, {"headers", hdrs}, {"body", encode_params(form)}});
    wait_for_answer(std::move(done));
}

}  // namespace ravi::headless
