#pragma once
// The platform without a device: in-memory store, virtual clock, scripted
// random source and recorders. Used by the tests, the benchmarks and the driver.

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/platform.h"
#include "core/scheduler.h"

namespace ravi::headless {

class memory_store : public kv_store {
public:
    bool has_key(const std::string& key) const override { return values.count(key) != 0; }
    stored_kind kind(const std::string& key) const override;
    int32_t get_int(const std::string& key) const override;
    std::string get_string(const std::string& key) const override;
    void set_int(const std::string& key, int32_t value) override { values[key] = value; wrote(key); }
    void set_string(const std::string& key, const std::string& value) override { values[key] = value; wrote(key); }
    // A store on a full or read-only disk, for tests: every flush fails.
    bool flush() override {
        if (fail_flush) return false;
        flushed = true;
        ++flushes;
        return true;
    }
    bool fail_flush = false;
    void remove_key(const std::string& key) override { values.erase(key); wrote(key); }
    nlohmann::json dump() const;

    std::map<std::string, std::variant<int32_t, std::string>> values;
    bool flushed = true;
    int flushes = 0;
    // Told of every write, for tests that follow what was stored when.
    std::function<void(const std::string& key)> on_write;

private:
    void wrote(const std::string& key) {
        flushed = false;
        if (on_write) on_write(key);
    }
};

class virtual_clock : public clock_source {
public:
    int64_t now_ms() const override { return now; }
    int64_t now = 0;
};

// Runs every wait, task and repeating call that falls due within ms, in time order.
void advance(scheduler& s, virtual_clock& c, int64_t ms);

class scripted_random : public random_source {
public:
    int32_t range(int32_t lo, int32_t hi) override;
    void seed(uint32_t s) { gen.seed(s); }
    std::deque<int32_t> queue;
    struct draw { int32_t lo, hi, value; };
    std::vector<draw> draws;  // every draw made, for the recorder
    std::mt19937 gen{1};
};

class recording_audio : public audio {
public:
    void set_clip(channel ch, int clip) override { clips[static_cast<int>(ch)] = clip; }
    void play(channel ch) override;
    void play_delayed(channel ch, double seconds) override;
    void set_muted(channel ch, bool muted) override;
    static const char* name(channel ch);
    int clips[channel_count] = {-1, -1, -1, -1};
    bool muted[channel_count] = {};
    nlohmann::json events = nlohmann::json::array();
};

class recording_screen : public screen_control {
public:
    void keep_screen_on() override { screen_on = true; }
    void set_resolution(int w, int h, bool fs) override { width = w; height = h; full_screen = fs; }
    bool screen_on = false;
    int width = 0, height = 0;
    bool full_screen = false;
};

class scripted_device : public device_info {
public:
    bool is_android() const override { return android; }
    bool network_reachable() const override { return online; }
    std::string device_id() const override { return id; }
    std::string model() const override { return model_name; }
    int memory_mb() const override { return memory; }
    std::string package_id() const override { return "ir.ravi.app"; }
    void open_url(const std::string& url) override { opened.push_back(url); }
    bool android = false;
    bool online = true;
    // A fixed test device unless a script names another.
    std::string id = "headless-device";
    std::string model_name = "headless";
    int memory = 4096;
    std::vector<std::string> opened;
};

class recording_log : public platform_log {
public:
    void write(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

// Scripted answers of every headless service are numbered as they are queued,
// so that one delivery hands them out in the order they were queued.
uint64_t next_script_seq();
using delivery = std::pair<uint64_t, std::function<void()>>;

// Requests are recorded; answers come from a queue, each to the oldest
// request still waiting for one, handed out at the next delivery (never
// inside the call). A request with no answer waits, and fails once the
// client's timeout has passed on the clock.
class scripted_http : public http_client {
public:
    void get(const std::string& url, const params& query, const headers& hdrs, callback done) override;
    void post_form(const std::string& url, const params& form, const headers& hdrs, callback done) override;
    void queue_answer(http_response r) { answers.push_back({next_script_seq(), std::move(r)}); }
    // Pairs waiting requests with queued answers, and fails those past their time.
    void collect(std::vector<delivery>& out);
    void deliver();  // collects and hands out at once

    struct queued {
        uint64_t seq;
        http_response r;
    };
    std::deque<queued> answers;
    nlohmann::json requests = nlohmann::json::array();
    const clock_source* clock = nullptr;
    int64_t timeout_ms = 15000;

private:
    struct waiting {
        callback done;
        int64_t deadline;
    };
    void wait_for_answer(callback done);
    std::deque<waiting> waiting_;
};

// The text last copied, for the driver's `clipboard`.
class recording_clipboard : public clipboard {
public:
    void set_text(const std::string& t) override { text = t; ++copies; }
    std::string text;
    int copies = 0;
};

// Everything bundled, with the platform view the controller takes.
struct headless_platform {
    headless_platform() { http.clock = &clock; }
    headless_platform(const headless_platform&) = delete;
    headless_platform& operator=(const headless_platform&) = delete;
    memory_store store;
    recording_audio sound;
    virtual_clock clock;
    scripted_random random;
    recording_screen screen;
    scripted_device device;
    recording_log log;
    scripted_http http;
    recording_clipboard clipboard;
    platform view{store, sound, clock, random, screen, device, log, http, &clipboard};
};

}  // namespace ravi::headless
