#pragma once
// Deployment settings: client identifiers, hosts, store credentials, links
// and ad keys, read from one file at start-up. None is built into the code,
// and none may reach the log, an alert, a screenshot or the store: code
// that logs names keys, never values.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravi::services {

struct setting_key {
    const char* name;
    bool secret;       // a credential: kept out of every text the app writes
    const char* what;  // for the example file
};

// Every key the app reads, in the order of the example file.
const std::vector<setting_key>& setting_keys();
bool known_setting(std::string_view key);

class deploy_settings {
public:
    // key = value lines; '#' or ';' starts a comment line; [sections] are
    // ignored; blanks around keys and values are dropped. An empty value is
    // an absent setting. Unknown keys are kept, and listed by unknown_keys().
    static deploy_settings parse(const std::string& text);

    // Absent or empty: nullopt.
    std::optional<std::string> get(const std::string& key) const;
    std::string get_or(const std::string& key, const std::string& fallback) const;
    bool has(const std::string& key) const { return get(key).has_value(); }
    void set(const std::string& key, const std::string& value);

    // The transfer timeout of a request: http_timeout_s, 15 s when absent or not a whole number of seconds.
    int64_t http_timeout_ms() const;
    static constexpr int64_t default_http_timeout_ms = 15000;

    // Every value of a secret key that is set (for the test that looks for them).
    std::vector<std::string> secret_values() const;
    std::vector<std::string> unknown_keys() const;
    // Lines that could not be read (their numbers only: a line may hold a secret).
    const std::vector<int>& bad_lines() const { return bad_lines_; }

private:
    std::map<std::string, std::string> values_;
    std::vector<int> bad_lines_;
};

}  // namespace ravi::services
