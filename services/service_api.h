#pragma once
// The three platform services that the sign-in gate, the shop and the
// advertising component talk to: an account sign-in service, the app store's
// purchasing service and an advertising SDK. Each is a small interface of our
// own, shaped by what the components need; the headless platform scripts
// them, the desktop says they are not there, and a phone build would wrap
// the real ones. Every answer arrives later on the one thread, never inside
// the call that asked for it.

#include <functional>
#include <string>
#include <vector>

namespace ravi::services {

// ---- account sign-in ----

// The record the sign-in service takes before each sign-in.
struct sign_in_config {
    std::string web_client_id;
    bool request_id_token = false;
    bool use_games = false;
    bool request_email = false;
    bool request_profile = false;
};

struct sign_in_error {
    std::string code_name;  // the status code's name
    std::string message;
};

struct sign_in_outcome {
    enum class kind { success, cancelled, failed };
    kind what = kind::failed;
    std::string email, display_name;   // success
    std::vector<sign_in_error> errors;  // failed; may be empty
    std::string failure_text;           // failed without an error
};

enum class sign_in_mode { interactive, silent };

class sign_in_service {
public:
    virtual ~sign_in_service() = default;
    using callback = std::function<void(const sign_in_outcome&)>;
    virtual void configure(const sign_in_config& config) = 0;
    // Ends in exactly one outcome.
    virtual void sign_in(sign_in_mode mode, callback done) = 0;
    virtual void sign_out() = 0;
    virtual void disconnect() = 0;
};

// ---- store purchasing ----

enum class product_type { consumable, nonconsumable, subscription };

struct product_def {
    std::string id;
    product_type type = product_type::consumable;
};

// A product as the store lists it once connected.
struct store_product {
    std::string id, title, price, description;
    bool receipt = false;  // already owned
};

// What the store tells the shop.
class store_listener {
public:
    virtual ~store_listener() = default;
    virtual void on_connected(const std::vector<store_product>& products) = 0;
    virtual void on_connect_failed(const std::string& reason) = 0;
    virtual void on_purchase(const std::string& product, const std::string& transaction) = 0;
    virtual void on_purchase_failed(const std::string& product, const std::string& reason) = 0;
};

class store_service {
public:
    virtual ~store_service() = default;
    // Registers the products (in order) and connects; the listener hears the outcome.
    virtual void connect(const std::vector<product_def>& products, store_listener& listener) = 0;
    virtual void purchase(const std::string& product, const std::string& payload) = 0;
    // The purchase is finished: the store keeps nothing pending.
    virtual void complete(const std::string& product, const std::string& transaction) = 0;
};

// ---- advertising ----

enum class ad_kind { reward_video, interstitial, standard_banner, native_banner };

struct ad_answer {
    bool ok = false;
    std::string zone;
    std::string response_id;  // ok
    std::string message;      // a request error
};

struct native_ad {
    std::string title, call_to_action, description, image;
};

struct ad_event {
    enum class kind { opened, rewarded, closed, show_error };
    kind what = kind::opened;
    std::string zone, response_id;
    std::string message;  // show_error
    native_ad content;    // a native banner's opened
};

class ad_sdk {
public:
    virtual ~ad_sdk() = default;
    // ok with the ad network's name, or not with the error's text.
    using init_callback = std::function<void(bool ok, const std::string& text)>;
    using answer_callback = std::function<void(const ad_answer&)>;
    using event_callback = std::function<void(const ad_event&)>;
    virtual void initialize(const std::string& key, init_callback done) = 0;
    virtual void set_consent(bool given) = 0;
    virtual void set_log_level(int level) = 0;
    // size: the banner size code (standard banner only).
    virtual void request(ad_kind kind, const std::string& zone, int size, answer_callback done) = 0;
    // gravity: two codes (standard banner only). Events come until the ad closes or fails.
    virtual void show(ad_kind kind, const std::string& response_id, std::vector<int> gravity,
                      event_callback events) = 0;
    virtual void hide_banner(const std::string& response_id) = 0;
    virtual void display_banner(const std::string& response_id) = 0;
    virtual void destroy_banner(const std::string& response_id) = 0;
    // Touches on the native banner's four views count as clicks on its ad.
    virtual void register_native_views(const std::string& response_id) = 0;
};

// Everything the service components are handed besides the game's platform.
struct service_platform {
    sign_in_service& sign_in;
    store_service& store;
    ad_sdk& ads;
};

}  // namespace ravi::services
