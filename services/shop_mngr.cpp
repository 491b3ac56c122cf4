/*
 * Connects the donation panel's rows to a store and checks each purchase with the web service of
 * the chosen market. The shop builds its rows from the settings, connects, and copies the store's
 * listing into them; a press leads through buy() to the store, and a purchase that comes back goes
 * to the validator. The validator asks the market's service and answers through the shop's alert
 * panel. The two point at each other, so the validator's start() must have run before a purchase
 * can be checked. Web answers come back through callbacks holding the validator's own pointer, so
 * it must still exist when they arrive.
 */
#include "services/shop_mngr.h"

namespace ravi::services {

// The match is exact and case-sensitive: "Myket" gives nullopt, which the shop treats as having no
// validation.
std::optional<market_name> market_from(const std::string& text) {
    if (text == "cafebazar") return market_name::cafebazar;
    if (text == "myket") return market_name::myket;
    if (text == "googleplay") return market_name::googleplay;
    return std::nullopt;
}

const char* market_text(market_name m) {
    switch (m) {
        case market_name::cafebazar: return "cafebazar";
        case market_name::myket: return "myket";
        case market_name::googleplay: return "googleplay";
    }
    return "";
}

namespace {
// An unknown type gives nullopt instead of a default, so the constructor can leave the entry out.
std::optional<product_type> type_from(const std::string& t) {
    if (t == "consumable") return product_type::consumable;
    if (t == "nonconsumable") return product_type::nonconsumable;
    if (t == "subscription") return product_type::subscription;
    return std::nullopt;
}
}  // namespace

nlohmann::json myproduct::to_json() const {
    return {{"producename", producename},
            {"title", title},
            {"price", price},
            {"description", description},
            {"txt_price", txt_price.text},
            {"btn", {{"shown", btn.shown}, {"interactable", btn.interactable}}}};
}

// Returns whether the press was accepted, not whether anything was bought; buy() may still stop at
// an alert or a reconnect. A row without a shop pointer refuses.
bool myproduct::call(std::string_view op) {
    if (op != "" || !shop || !btn.shown || !btn.interactable) return false;
    shop->buy(producename);
    return true;
}

// ---------------------------------------------------------------------------

shop_mngr::shop_mngr(platform& p, store_service& store, CheckIABValidate& v, const deploy_settings& settings)
    : validator(v),
      link_help_buy(settings.get_or("link_help_buy", "")),
      link_other_apps(settings.get_or("link_other_apps", "")),
      link_telegram(settings.get_or("link_telegram", "")),
      plat_(p),
      store_(store) {
    if (const auto m = settings.get("market")) {
        // Unknown text leaves this empty. Rows are still built and the store can still connect;
        // the validator is what stops on an empty market.
        selected_market = market_from(*m);
        if (!selected_market) plat_.log.write("shop_mngr: setting market is not cafebazar, myket or googleplay; no validation");
    } else {
        plat_.log.write("shop_mngr: setting market is missing; no validation");
    }
    // The products: a JSON array of {"id", "type"}. A bad entry is left out, by position.
    if (const auto text = settings.get("products")) {
        // With exceptions turned off, malformed text yields a discarded value, which fails the
        // array test below like any other non-array.
        const auto list = nlohmann::json::parse(*text, nullptr, false);
        if (!list.is_array()) {
            plat_.log.write("shop_mngr: setting products is not a JSON array; no products");
        } else {
            for (size_t i = 0; i < list.size(); ++i) {
                const auto& e = list[i];
                // Order matters here: each type test stands before the get<std::string>() that
                // would throw on another type, and is_object() before the key lookups.
                const bool ok = e.is_object() && e.contains("id") && e["id"].is_string() &&
                                !e["id"].get<std::string>().empty() && e.contains("type") && e["type"].is_string() &&
                                type_from(e["type"].get<std::string>());
                if (!ok) {
                    // The number is the position in the JSON array, from 0. Rows close up after a
                    // gap: if entry 1 of three is bad, entry 2 becomes row 1.
                    plat_.log.write("shop_mngr: setting products, entry " + std::to_string(i) +
                                    " has no id or no known type; left out");
                    continue;
                }
                myproduct row;
                row.shop = this;
                row.producename = e["id"].get<std::string>();
                row.type = *type_from(e["type"].get<std::string>());
                row.txt_title.text = row.producename;
                myskus.add(std::move(row));
                // Read back from the stored row because the local one has just been moved from.
                // defs_ thus keeps the same products in the same order as the rows.
                defs_.push_back({myskus.rows.back().producename, myskus.rows.back().type});
            }
        }
    } else {
        plat_.log.write("shop_mngr: setting products is missing; no products");
    }
    if (link_help_buy.empty()) plat_.log.write("shop_mngr: setting link_help_buy is missing; that link is off");
    if (link_other_apps.empty()) plat_.log.write("shop_mngr: setting link_other_apps is missing; that link is off");
    if (link_telegram.empty()) plat_.log.write("shop_mngr: setting link_telegram is missing; that link is off");
}

void shop_mngr::start() {
    plat_.screen.keep_screen_on();
    initilize_market();
}

// Also called from buy() to try again, so defs_ has to stay filled after the first connection.
void shop_mngr::initilize_market() { store_.connect(defs_, *this); }

void shop_mngr::OnInitialized(const std::vector<store_product>& products) {
    market = &store_;
    market_ready = true;
    plat_.log.write("bazar connected");
    for (const auto& p : products) {
        // A product the panel does not carry has no row to write into.
        const int32_t i = findcurrectproduct(p.id);
        // findcurrectproduct() answers 0 both for the first row and for no match, so the name is
        // compared again. With rows "a" and "b", a listed "x" gets index 0, but "a" is not "x" and
        // row 0 is left untouched. The size test covers an empty panel, where index 0 does not
        // exist.
        if (i < 0 || static_cast<size_t>(i) >= myskus.rows.size() || myskus.rows[static_cast<size_t>(i)].producename != p.id)
            continue;
        auto& row = myskus.rows[static_cast<size_t>(i)];
        row.title = p.title;
        row.price = p.price;
        row.description = p.description;
        row.txt_price.text = p.price;
        // A receipt means the product is already owned; with the button off, myproduct::call()
        // refuses the press.
        if (p.receipt) row.btn.interactable = false;
    }
    // Raised once for the whole listing, after the last row is written, even if no product
    // matched.
    ++myskus.version;
}

void shop_mngr::OnInitializeFailed(const std::string& reason) {
    plat_.log.write("bazar cant connected:" + reason);
    // With the flag down, the next buy() connects again instead of purchasing.
    market_ready = false;
}

// The transaction becomes the OrderId that the validation address is built from. The purchase
// stays in the validator afterwards, which is what lets retry_chk() repeat the check, until a
// later purchase replaces it.
void shop_mngr::ProcessPurchase(const std::string& product, const std::string& transaction) {
    Purchasedata p;
    p.ProductId = product;
    p.OrderId = transaction;
    validator.currentPurchase = p;
    validator.retrychk();
    store_.complete(product, transaction);
}

void shop_mngr::OnPurchaseFailed(const std::string& product, const std::string& reason) {
    // Nothing is shown: the store has already told the user.
    plat_.log.write("purchase failed: " + product + " " + reason);
}

// Passes three stages in order: network, connection, purchase. Testing the network first gives an
// offline user an alert instead of a connection attempt. The device identifier travels as the
// purchase's payload.
void shop_mngr::buy(const std::string& key) {
    if (!plat_.device.network_reachable()) {
        show_alert_msg("خطا! اینترنت را بررسی کنید");
        return;
    }
    if (!market_ready) {
        initilize_market();  // the user presses again once connected
        return;
    }
    store_.purchase(key, plat_.device.device_id());
}

void shop_mngr::retry_chk() { validator.retrychk(); }

// Leaves the retry and help buttons as they are, so a caller that wants them changed sets them
// itself.
void shop_mngr::show_alert_msg(const std::string& msg) {
    panel_alert.shown = true;
    txt_msg_alert.text = msg;
}

// The buttons are hidden along with the panel; otherwise the next plain message would open with
// those of the last failure.
void shop_mngr::close_alert_msg() {
    panel_alert.shown = false;
    btn_retry.shown = false;
    btn_help.shown = false;
}

void shop_mngr::set_reward_with_name(const std::string& productname) {
    show_alert_msg("خرید با موفقیت انجام شد");
    // An earlier failed check may have left both buttons showing, and a success must not offer
    // them.
    btn_retry.shown = false;
    btn_help.shown = false;
    act_reward_with_name(productname);
}

void shop_mngr::act_reward_with_name(const std::string&) {}  // a donation unlocks nothing

// Turns on help but not retry, which is left to the validator: it calls show_retry() right after
// this.
void shop_mngr::reward_failed() {
    show_alert_msg("خرید تایید نشد.دوباره سعی کنید");
    btn_help.shown = true;
}

// The last match wins when a product is listed twice. No match also gives 0, so a caller must
// compare the row's name before using the index.
int32_t shop_mngr::findcurrectproduct(const std::string& name) const {
    int32_t found = 0;
    for (size_t i = 0; i < myskus.rows.size(); ++i)
        if (myskus.rows[i].producename == name) found = static_cast<int32_t>(i);
    return found;
}

void shop_mngr::show_donate_panel() { panel_donate.shown = true; }
void shop_mngr::close_donate_panel() { panel_donate.shown = false; }

void shop_mngr::open_link(const std::string& url) {
    if (!url.empty()) plat_.device.open_url(url);  // a missing link was named in the log at start
}

void shop_mngr::help_buy() { open_link(link_help_buy); }
void shop_mngr::othergame() { open_link(link_other_apps); }
void shop_mngr::open_telegram() { open_link(link_telegram); }

void shop_mngr::set_reward_with_id(int32_t) {
    show_alert_msg("خرید با موفقیت انجام شد");
    btn_retry.shown = false;
}

void shop_mngr::purchase_ok() { show_alert_msg("خرید موفق بود"); }
void shop_mngr::purchase_failed() { show_alert_msg("شکست خرید!"); }

// ---------------------------------------------------------------------------

CheckIABValidate::CheckIABValidate(platform& p, const deploy_settings& settings)
    : client_id_cafebazar(settings.get_or("client_id_cafebazar", "")),
      client_secret_cafebazar(settings.get_or("client_secret_cafebazar", "")),
      cafebazar_token(settings.get_or("cafebazar_token", "")),
      myket_token(settings.get_or("myket_token", "")),
      bazaar_host(settings.get_or("bazaar_host", "")),
      myket_host(settings.get_or("myket_host", "")),
      plat_(p),
      package_setting_(settings.get_or("package_name", "")) {}

void CheckIABValidate::start(shop_mngr& shop) {
    // A shop that was set beforehand is kept, and the argument is then ignored.
    if (!market) market = &shop;
    // Points into the shop object, so the shop must stay at the same address for as long as the
    // validator uses the button.
    retry_btn = &market->btn_retry;
    auto missing = [this](const std::string& value, const char* key) {
        if (value.empty()) plat_.log.write(std::string("CheckIABValidate: setting ") + key + " is missing; no validation");
    };
    // An empty selected_market equals neither value, so no keys are reported for it; googleplay
    // needs none here.
    if (market->selected_market == market_name::cafebazar) {
        missing(bazaar_host, "bazaar_host");
        missing(client_id_cafebazar, "client_id_cafebazar");
        missing(client_secret_cafebazar, "client_secret_cafebazar");
        missing(cafebazar_token, "cafebazar_token");
    } else if (market->selected_market == market_name::myket) {
        missing(myket_host, "myket_host");
        missing(myket_token, "myket_token");
    }
}

// Serves both the first check after a purchase and each retry. It guarantees what the check
// methods rely on without testing: a current purchase, a shop and a freshly set packageName.
void CheckIABValidate::retrychk() {
    packageName = package_setting_.empty() ? plat_.device.package_id() : package_setting_;
    if (!currentPurchase) {
        if (market) market->show_alert_msg("خریدی برای تایید یافت نشد!");
        return;
    }
    if (!market || !market->selected_market) return;  // no store chosen: said at start
    switch (*market->selected_market) {
        case market_name::cafebazar: check_cafebazar(*currentPurchase); break;
        case market_name::myket: check_myket(); break;
        case market_name::googleplay: break;  // no validation for this store
    }
}

// Validation takes two requests: the stored refresh token is exchanged for an access token, then
// waitForRefreshCode() uses that to ask about the purchase. The access token is not kept, so a
// retry starts again from the exchange.
void CheckIABValidate::check_cafebazar(const Purchasedata& purchase) {
    currentPurchase = purchase;
    market->show_alert_msg("در حال تایید خرید...");
    // Hidden while the check runs, so that a second one is not started from the button; the
    // failure paths bring it back.
    hide_retry();
    if (bazaar_host.empty() || client_id_cafebazar.empty() || client_secret_cafebazar.empty() ||
        cafebazar_token.empty()) {
        show_retry();  // the request cannot be made; the missing keys were named at start
        return;
    }
    const http_client::params form = {
        {"grant_type", "refresh_token"},
        {"client_id", client_id_cafebazar},
        {"client_secret", client_secret_cafebazar},
        {"refresh_token", cafebazar_token},
    };
    plat_.http.post_form("https://" + bazaar_host + "/devapi/v2/auth/token/", form, {},
                         [this, purchase](const http_response& r) { waitForRefreshCode(r, purchase); });
}

namespace {
// The answer's JSON object, or null when the body is not one.
nlohmann::json object_of(const std::string& body) {
    // Malformed text and valid JSON of another kind, such as [1] or "ok", both end as null, so
    // callers need a single is_object() test.
    auto j = nlohmann::json::parse(body, nullptr, false);
    return j.is_object() ? j : nlohmann::json();
}
}  // namespace

void CheckIABValidate::waitForRefreshCode(const http_response& r, const Purchasedata& purchase) {
    // A failed request is turned into null as well, so the test below covers failure, garbage and
    // a missing token together. {"access_token": 5} stops at is_string() before get() could throw.
    const auto body = r.failed() ? nlohmann::json() : object_of(r.body);
    const bool token_ok = body.is_object() && body.contains("access_token") && body["access_token"].is_string() &&
                          !body["access_token"].get<std::string>().empty();
    // A garbage answer is a failed request, not an empty token.
    if (!token_ok) {
        market->show_alert_msg("خطا، دوباره سعی کنید");
        show_retry();
        return;
    }
    // Each part of the path is escaped: the identifiers come from outside.
    const std::string path = "/devapi/v2/api/validate/" + percent_encode(packageName) + "/inapp/" +
                             percent_encode(purchase.ProductId) + "/purchases/" + percent_encode(purchase.OrderId) +
                             "/";
    plat_.http.get("https://" + bazaar_host + path, {{"access_token", body["access_token"].get<std::string>()}}, {},
                   [this, purchase](const http_response& a) { waitForRequest(a, purchase); });
}

void CheckIABValidate::waitForRequest(const http_response& r, const Purchasedata& purchase) {
    // No verdict was received, so the message asks for another try and reward_failed() is kept for
    // answers that do not confirm the purchase.
    if (r.failed()) {
        market->show_alert_msg("خطا، دوباره سعی کنید");
        show_retry();
        return;
    }
    // Validated only by an object whose purchaseState is the whole number 0.
    const auto body = object_of(r.body);
    // The state must be present and an integer: 0 passes, while 1, 0.0, "0" and false do not. The
    // type test also keeps get() from throwing.
    const bool valid = body.is_object() && body.contains("purchaseState") && body["purchaseState"].is_number_integer() &&
                       body["purchaseState"].get<int64_t>() == 0;
    if (!valid) {
        // This sets the alert text and the help button; the retry button is added after it, and
        // the purchase is still held for the next attempt.
        market->reward_failed();
        show_retry();
        return;
    }
    market->set_reward_with_name(purchase.ProductId);
    hide_retry();
}

// Needs one request, since the stored token goes straight into a header. Called from retrychk(),
// which has made sure of the purchase and the shop.
void CheckIABValidate::check_myket() {
    // A copy, because the callback runs later, when currentPurchase may already hold another
    // purchase.
    const Purchasedata purchase = *currentPurchase;
    market->show_alert_msg("در حال تایید خرید...");
    if (myket_host.empty() || myket_token.empty()) {
        show_retry();  // the request cannot be made; the missing keys were named at start
        return;
    }
    const std::string path = "/api/applications/" + percent_encode(packageName) + "/purchases/products/" +
                             percent_encode(purchase.ProductId) + "/tokens/" + percent_encode(purchase.OrderId);
    plat_.http.get("https://" + myket_host + path, {}, {{"X-Access-Token", myket_token}},
                   [this, purchase](const http_response& r) {
                       // Validated only by an object whose purchaseState is false (0 reads the same).
                       const auto body = r.failed() ? nlohmann::json() : object_of(r.body);
                       bool valid = false;
                       if (body.is_object() && body.contains("purchaseState")) {
                           const auto& s = body["purchaseState"];
                           // Each get() is guarded by its own type test, so a string or null state
                           // counts as not valid instead of throwing. false and 0 pass; true, 1
                           // and 0.0 do not.
                           valid = (s.is_boolean() && !s.get<bool>()) || (s.is_number_integer() && s.get<int64_t>() == 0);
                       }
                       if (valid) {
                           market->set_reward_with_name(purchase.ProductId);
                           hide_retry();
                       } else {
                           // A failed request, an unreadable body and a refused purchase all
                           // arrive here and give the same message, with retry offered.
                           market->reward_failed();
                           show_retry();
                       }
                   });
}

}  // namespace ravi::services
