#pragma once
// The donation shop: products of the store of the build, bought through the
// store's purchasing service and then validated against that store's
// developer service (CheckIABValidate). A purchase unlocks nothing; the user
// is thanked. Shares nothing with the game but the screen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/controls.h"
#include "core/platform.h"
#include "core/scheduler.h"
#include "services/service_api.h"
#include "services/settings.h"

namespace ravi::services {

class shop_mngr;

enum class market_name { cafebazar = 0, myket = 1, googleplay = 2 };
std::optional<market_name> market_from(const std::string& text);
const char* market_text(market_name m);

// One product of the donation panel; a row of `myskus`. Tapping it is its buy button.
struct myproduct {
    shop_mngr* shop = nullptr;
    std::string producename;
    std::string title;
    product_type type = product_type::consumable;
    std::string price;
    std::string description;
    image pic;
    button btn;
    label txt_title, txt_price, txt_desc;

    nlohmann::json to_json() const;
    const std::string& caption() const { return producename; }
    // A product already owned offers nothing to press.
    std::vector<std::string_view> ops() const {
        if (btn.shown && btn.interactable) return {""};
        return {};
    }
    bool call(std::string_view op);
};

struct Purchasedata {
    std::string ProductId;
    std::string OrderId;  // the store's transaction identifier, used as the purchase token
    std::string DeveloperPayload;
};

// Validation of the current purchase with the protocol of the selected store.
class CheckIABValidate {
public:
    CheckIABValidate(platform& p, const deploy_settings& settings);

    void start(shop_mngr& shop);
    void retrychk();
    void check_cafebazar(const Purchasedata& purchase);
    void waitForRefreshCode(const http_response& answer, const Purchasedata& purchase);
    void waitForRequest(const http_response& answer, const Purchasedata& purchase);
    void check_myket();

    std::string packageName;
    std::optional<Purchasedata> currentPurchase;
    button* retry_btn = nullptr;
    shop_mngr* market = nullptr;

    // Settings, sent only to the store's developer service.
    std::string client_id_cafebazar, client_secret_cafebazar, cafebazar_token, myket_token;
    std::string bazaar_host, myket_host;

private:
    void show_retry() { if (retry_btn) retry_btn->shown = true; }
    void hide_retry() { if (retry_btn) retry_btn->shown = false; }
    platform& plat_;
    std::string package_setting_;
};

class shop_mngr : public store_listener {
public:
    shop_mngr(platform& p, store_service& store, CheckIABValidate& validator, const deploy_settings& settings);
    shop_mngr(const shop_mngr&) = delete;
    shop_mngr& operator=(const shop_mngr&) = delete;

    void start();  // keeps the screen on and connects to the store
    void initilize_market();

    // The store's answers.
    void OnInitialized(const std::vector<store_product>& products);
    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const std::string& product, const std::string& transaction);
    void OnPurchaseFailed(const std::string& product, const std::string& reason);
    void on_connected(const std::vector<store_product>& products) override { OnInitialized(products); }
    void on_connect_failed(const std::string& reason) override { OnInitializeFailed(reason); }
    void on_purchase(const std::string& product, const std::string& transaction) override {
        ProcessPurchase(product, transaction);
    }
    void on_purchase_failed(const std::string& product, const std::string& reason) override {
        OnPurchaseFailed(product, reason);
    }

    void buy(const std::string& key);
    void retry_chk();
    void show_alert_msg(const std::string& msg);
    void close_alert_msg();
    void set_reward_with_name(const std::string& productname);
    void act_reward_with_name(const std::string& productname);
    void reward_failed();
    int32_t findcurrectproduct(const std::string& name) const;
    void show_donate_panel();
    void close_donate_panel();
    void help_buy();
    void othergame();
    void open_telegram();
    void set_reward_with_id(int32_t id);
    void purchase_ok();
    void purchase_failed();

    CheckIABValidate& validator;
    container<myproduct> myskus;
    button btn_retry{false, true};
    button btn_help{false, true};
    panel panel_alert;
    label txt_msg_alert;
    panel panel_donate;
    store_service* market = nullptr;  // the connection, once up
    std::optional<market_name> selected_market;
    bool market_ready = false;

    std::string link_help_buy, link_other_apps, link_telegram;

private:
    void open_link(const std::string& url);
    platform& plat_;
    store_service& store_;
    std::vector<product_def> defs_;
};

}  // namespace ravi::services
