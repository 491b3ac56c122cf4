#pragma once
// Everything time-, sound-, store- or network-shaped reaches the game through
// these interfaces, so the rules run headless, deterministic and fast.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ravi {

// What a stored key holds. A damaged store can hold something no setter
// wrote (a fraction, a list); that is `other` and reads as 0 / "".
enum class stored_kind { none, integer, string, other };

// Persistent key-value store with integer and string values.
class kv_store {
public:
    virtual ~kv_store() = default;
    virtual bool has_key(const std::string& key) const = 0;
    virtual stored_kind kind(const std::string& key) const = 0;
    // A key that was never written reads as 0 / "".
    virtual int32_t get_int(const std::string& key) const = 0;
    virtual std::string get_string(const std::string& key) const = 0;
    virtual void set_int(const std::string& key, int32_t value) = 0;
    virtual void set_string(const std::string& key, const std::string& value) = 0;
    // Writes what changed to lasting storage. False when that failed: the
    // values stay in memory, and the next flush tries again.
    virtual bool flush() = 0;
    // As flush(), for the save after every step: a store may write it in the
    // background so a tap never waits on the disk. False when an earlier
    // write failed (the values stay in memory, and are written again).
    virtual bool flush_soon() { return flush(); }
    // Forgets a key; a store that cannot leaves an empty string, which reads as never written.
    virtual void remove_key(const std::string& key) { set_string(key, ""); }
};

// Text handed to whatever the device shares it with (paste into a chat).
class clipboard {
public:
    virtual ~clipboard() = default;
    virtual void set_text(const std::string& text) = 0;
};

// The four sound channels; each plays one clip at a time.
enum class channel { src, src2, src_effect, src_bg };
inline constexpr int channel_count = 4;

// Clips are chosen by index from the bank that belongs to the channel:
// src and src2 voice clips, src_effect effects, src_bg background loops.
class audio {
public:
    virtual ~audio() = default;
    virtual void set_clip(channel ch, int clip) = 0;
    virtual void play(channel ch) = 0;  // from the start, cutting the channel's clip
    virtual void play_delayed(channel ch, double seconds) = 0;
    virtual void set_muted(channel ch, bool muted) = 0;  // keeps playing silently
};

class clock_source {
public:
    virtual ~clock_source() = default;
    virtual int64_t now_ms() const = 0;
};

class random_source {
public:
    virtual ~random_source() = default;
    // Uniform integer in [lo, hi); callers never pass an empty range.
    virtual int32_t range(int32_t lo, int32_t hi) = 0;
};

class screen_control {
public:
    virtual ~screen_control() = default;
    virtual void keep_screen_on() = 0;
    virtual void set_resolution(int width, int height, bool full_screen) = 0;
};

class device_info {
public:
    virtual ~device_info() = default;
    virtual bool is_android() const = 0;
    virtual bool network_reachable() const = 0;
    virtual std::string device_id() const = 0;
    virtual std::string model() const = 0;
    virtual int memory_mb() const = 0;
    virtual std::string package_id() const = 0;
    virtual void open_url(const std::string& url) = 0;
};

class platform_log {
public:
    virtual ~platform_log() = default;
    virtual void write(const std::string& line) = 0;
};

struct http_response {
    int status = 0;          // 0: no connection / no answer
    std::string body;
    std::string error;       // transport error text, empty on success
    // A connection error, a protocol error or an HTTP error status.
    bool failed() const { return !error.empty() || status < 200 || status > 299; }
};

class http_client {
public:
    virtual ~http_client() = default;
    using headers = std::map<std::string, std::string>;
    // Query parameters and form fields go out in this order.
    using params = std::vector<std::pair<std::string, std::string>>;
    using callback = std::function<void(const http_response&)>;
    // Answers arrive later on the one thread, never inside the call. The
    // client percent-encodes every name and value (encode_params).
    virtual void get(const std::string& url, const params& query, const headers& hdrs, callback done) = 0;
    virtual void post_form(const std::string& url, const params& form, const headers& hdrs, callback done) = 0;
};

// RFC 3986 percent-encoding: every byte but the unreserved characters.
inline std::string percent_encode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// name=value&name=value, each part percent-encoded: a query or a form body.
inline std::string encode_params(const http_client::params& ps) {
    std::string out;
    for (const auto& [k, v] : ps) {
        if (!out.empty()) out += '&';
        out += percent_encode(k) + '=' + percent_encode(v);
    }
    return out;
}

// What the controller is handed at construction; all references outlive it.
struct platform {
    kv_store& store;
    audio& sound;
    clock_source& clock;
    random_source& random;
    screen_control& screen;
    device_info& device;
    platform_log& log;
    http_client& http;
    clipboard* clip = nullptr;  // none: copying does nothing
};

}  // namespace ravi
