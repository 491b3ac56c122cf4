/*
 * Splits key = value text into a map of strings and answers questions about it. parse() fills the
 * map through set() without consulting the key table, so a misspelt key is stored like any other
 * and shows up later in unknown_keys(). Lookups of a value go through get(), which is where an
 * empty value becomes an absent one. The table of known keys also decides which values
 * secret_values() collects.
 */
#include "services/settings.h"

#include <algorithm>
#include <sstream>

namespace ravi::services {

// Built on the first call and shared afterwards, so callers may hold the reference for the life of
// the program.
const std::vector<setting_key>& setting_keys() {
    static const std::vector<setting_key> keys = {
        {"web_client_id", true, "OAuth web client identifier of the app with the Google sign-in service"},
        {"service_host", false, "host name (and :port) of the maker's web service, reached over HTTPS"},
        {"service_key", true, "the app's access key for the maker's web service, sent as sckey"},
        {"market", false, "the store of this build: cafebazar, myket or googleplay"},
        {"products", false, "the products of the donation panel, a JSON array of {\"id\", \"type\"}; "
                            "type consumable, nonconsumable or subscription"},
        {"package_name", false, "the app's package identifier at the store (the platform's own when empty)"},
        {"bazaar_host", false, "host of Cafe Bazaar's developer API, reached over HTTPS"},
        {"myket_host", false, "host of Myket's developer API, reached over HTTPS"},
        {"client_id_cafebazar", true, "OAuth client identifier of the maker's Cafe Bazaar developer account"},
        {"client_secret_cafebazar", true, "OAuth client secret of the maker's Cafe Bazaar developer account"},
        {"cafebazar_token", true, "refresh token of the maker's Cafe Bazaar developer account"},
        {"myket_token", true, "access token of the maker's Myket developer account"},
        {"link_help_buy", false, "address of the maker's help page on buying"},
        {"link_other_apps", false, "address of the maker's page of other apps"},
        {"link_telegram", false, "address of the maker's Telegram contact"},
        {"ads_key", true, "the app's key with the advertising SDK"},
        {"zone_reward_video", false, "placement identifier of the rewarded video"},
        {"zone_interstitial", false, "placement identifier of the interstitial"},
        {"zone_standard_banner", false, "placement identifier of the standard banner"},
        {"zone_native_banner", false, "placement identifier of the native banner"},
        {"http_timeout_s", false, "seconds a web request may take before it counts as failed (15 when empty)"},
        {"ca_file", false, "for tests only: a PEM file of extra certificate authorities to trust"},
    };
    return keys;
}

bool known_setting(std::string_view key) {
    const auto& keys = setting_keys();
    return std::any_of(keys.begin(), keys.end(), [key](const setting_key& k) { return key == k.name; });
}

namespace {
// A string of nothing but blanks has no first character to keep, so it comes back empty; blanks
// inside the text stay.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
}  // namespace

deploy_settings deploy_settings::parse(const std::string& text) {
    deploy_settings out;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        // trim() does not strip these three bytes, so left in place they would become part of the
        // first key and its lookup would miss.
        if (n == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a byte-order mark
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#' || t[0] == ';' || t[0] == '[') continue;
        const auto eq = t.find('=');
        // The first '=' splits the line, so "a = b=c" gives key "a" and value "b=c", while "= x"
        // and a line without '=' are recorded as bad. Numbers start at 1 and count blank and
        // comment lines too.
        if (eq == std::string::npos || trim(t.substr(0, eq)).empty()) {
            out.bad_lines_.push_back(n);
            continue;
        }
        // A key given twice keeps its last value, even when that one is empty.
        out.set(trim(t.substr(0, eq)), trim(t.substr(eq + 1)));
    }
    return out;
}

std::optional<std::string> deploy_settings::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

std::string deploy_settings::get_or(const std::string& key, const std::string& fallback) const {
    auto v = get(key);
    return v ? *v : fallback;
}

void deploy_settings::set(const std::string& key, const std::string& value) { values_[key] = value; }

int64_t deploy_settings::http_timeout_ms() const {
    const auto v = get("http_timeout_s");
    // Six digits at most keep stoll and the multiplication far inside 64 bits: 999999 becomes
    // 999999000 ms. "1.5", "-5" and "20s" each contain a non-digit and give the default.
    if (!v || v->size() > 6 || !std::all_of(v->begin(), v->end(), [](char c) { return c >= '0' && c <= '9'; }))
        return default_http_timeout_ms;
    const int64_t s = std::stoll(*v);
    // "0" passes the digit test but would leave a request no time, so it gives the default too.
    return s > 0 ? s * 1000 : default_http_timeout_ms;
}

std::vector<std::string> deploy_settings::secret_values() const {
    std::vector<std::string> out;
    for (const auto& k : setting_keys())
        if (k.secret)
            if (auto v = get(k.name)) out.push_back(*v);
    return out;
}

// Reads the map itself, not get(), so an unknown key with an empty value is listed as well; the
// order is that of the map, sorted by key.
std::vector<std::string> deploy_settings::unknown_keys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : values_)
        if (!known_setting(k)) out.push_back(k);
    return out;
}

}  // namespace ravi::services
