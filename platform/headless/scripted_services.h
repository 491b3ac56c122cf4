#pragma once
// The sign-in service, the store and the advertising SDK without a device:
// what they would answer is queued by a script, what is asked of them is
// recorded. Answers wait for the next delivery (the clock's next advance),
// each to the oldest request still waiting for one, in the order queued.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/headless/headless.h"
#include "services/service_api.h"

namespace ravi::headless {

class scripted_sign_in : public services::sign_in_service {
public:
    void configure(const services::sign_in_config& config) override { config_ = config; }
    void sign_in(services::sign_in_mode mode, callback done) override;
    void sign_out() override { record("sign_out"); }
    void disconnect() override { record("disconnect"); }

    void queue(services::sign_in_outcome o) { outcomes_.push_back({next_script_seq(), std::move(o)}); }
    void collect(std::vector<delivery>& out);
    nlohmann::json requests = nlohmann::json::array();

private:
    void record(const char* op);
    services::sign_in_config config_;
    std::deque<callback> waiting_;
    std::deque<std::pair<uint64_t, services::sign_in_outcome>> outcomes_;
};

class scripted_store : public services::store_service {
public:
    void connect(const std::vector<services::product_def>& products, services::store_listener& listener) override;
    void purchase(const std::string& product, const std::string& payload) override;
    void complete(const std::string& product, const std::string& transaction) override;

    struct connect_outcome {
        bool ok = false;
        std::vector<services::store_product> products;
        std::string reason;
    };
    struct purchase_outcome {
        bool complete = false;
        std::string product, order_or_reason;
    };
    void queue_connect(connect_outcome o) { connects_.push_back({next_script_seq(), std::move(o)}); }
    void queue_purchase(purchase_outcome o) { purchases_.push_back({next_script_seq(), std::move(o)}); }
    void collect(std::vector<delivery>& out);
    nlohmann::json requests = nlohmann::json::array();

private:
    services::store_listener* listener_ = nullptr;
    std::deque<services::store_listener*> waiting_connects_;
    int waiting_purchases_ = 0;
    std::deque<std::pair<uint64_t, connect_outcome>> connects_;
    std::deque<std::pair<uint64_t, purchase_outcome>> purchases_;
};

class scripted_ads : public services::ad_sdk {
public:
    void initialize(const std::string& key, init_callback done) override;
    void set_consent(bool given) override { requests.push_back({{"op", "consent"}, {"value", given}}); }
    void set_log_level(int level) override { requests.push_back({{"op", "log_level"}, {"level", level}}); }
    void request(services::ad_kind kind, const std::string& zone, int size, answer_callback done) override;
    void show(services::ad_kind kind, const std::string& response_id, std::vector<int> gravity,
              event_callback events) override;
    void hide_banner(const std::string& response_id) override { banner_op("hide", response_id); }
    void display_banner(const std::string& response_id) override { banner_op("display", response_id); }
    void destroy_banner(const std::string& response_id) override { banner_op("destroy", response_id); }
    void register_native_views(const std::string&) override { requests.push_back({{"op", "register_views"}}); }

    static const char* kind_name(services::ad_kind k);

    struct init_outcome {
        bool ok = false;
        std::string text;
    };
    void queue_init(init_outcome o) { inits_.push_back({next_script_seq(), std::move(o)}); }
    // ok: response_id; not ok: a request error with this message.
    void queue_answer(bool ok, std::string text) { answers_.push_back({next_script_seq(), {ok, std::move(text)}}); }
    void queue_event(services::ad_event e) { events_.push_back({next_script_seq(), std::move(e)}); }
    void collect(std::vector<delivery>& out);
    nlohmann::json requests = nlohmann::json::array();

private:
    void banner_op(const char* op, const std::string& response_id);
    struct waiting_request {
        std::string zone;
        answer_callback done;
    };
    struct open_show {
        std::string zone, response_id;
        event_callback events;
    };
    std::deque<init_callback> waiting_inits_;
    std::deque<waiting_request> waiting_requests_;
    std::deque<open_show> shows_;  // the ads on screen, in the order shown
    std::map<std::string, std::string> zone_of_;  // response id -> placement
    std::deque<std::pair<uint64_t, init_outcome>> inits_;
    std::deque<std::pair<uint64_t, std::pair<bool, std::string>>> answers_;
    std::deque<std::pair<uint64_t, services::ad_event>> events_;
};

struct scripted_services {
    scripted_sign_in sign_in;
    scripted_store store;
    scripted_ads ads;
    services::service_platform view{sign_in, store, ads};
};

// The scripts of these services, as the driver and ravi-shot take them:
// `name` is "script.sign_in", "script.store_connect", "script.purchase" or
// "script.ad". Answers "" when queued, otherwise why the arguments do not fit.
struct script_form {
    const char* name;
    const char* signature;
    const char* help;
};
const std::vector<script_form>& service_script_forms();
std::string run_service_script(scripted_services& svc, const std::string& name, const nlohmann::json& args);

// Hands out every answer that has a request waiting for it (and the HTTP
// requests past their time), in the order the answers were queued. Requests
// made meanwhile wait for the next delivery.
void deliver(scripted_http& http, scripted_services* svc);

// The clock's advance with the services: what was queued is delivered first,
// then time moves (tasks fall due), then what is due now is delivered.
void advance(scheduler& s, headless_platform& hp, scripted_services* svc, int64_t ms);

}  // namespace ravi::headless
