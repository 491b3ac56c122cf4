// The donation shop and the validation of purchases, on the scripted store.
#include "tests/services/services_fixture.h"

namespace ravi::test {
namespace {

using connect_outcome = headless::scripted_store::connect_outcome;

// A successful connection with both products, listed in the order of the panel's rows; only the
// big one's ownership varies.
connect_outcome listed(bool owned_big) {
    connect_outcome o;
    o.ok = true;
    o.products = {{"donate_small", "حمایت کوچک", "۱۰٬۰۰۰ تومان", "یک چای", false},
                  {"donate_big", "حمایت بزرگ", "۵۰٬۰۰۰ تومان", "یک شام", owned_big}};
    return o;
}

struct shop_test : services_fixture {
    services::shop_mngr& shop() { return sv->shop; }
    const std::string& msg() { return sv->shop.txt_msg_alert.text; }

    // Connected, the donation panel open.
    void connected(bool owned_big = false) {
        // Starting sends the register and connect requests; the answer queued next is delivered by
        // the advance. A failed ASSERT leaves only this helper, and the calling test goes on.
        start(false);
        svc.store.queue_connect(listed(owned_big));
        advance(0);
        ASSERT_TRUE(shop().market_ready);
        ASSERT_TRUE(done(ui->click("btn_open_shop")));
    }
    // A purchase the store reports as paid, as the shop sees it.
    void paid(const std::string& product, const std::string& order) {
        // The outcome is queued before the tap and delivered by the advance. By the time this
        // returns, the shop has completed the purchase and, for a market that validates, sent the
        // first validation request.
        svc.store.queue_purchase({true, product, order});
        ASSERT_TRUE(done(ui->tap_text("shop_mngr.myskus", product)));
        advance(0);
    }
};

TEST_F(shop_test, connecting_registers_the_products_and_fills_prices_and_owned_buttons) {
    connected(true);
    // Registration has to come before connecting, and the product types from the settings go with
    // it.
    EXPECT_EQ(svc.store.requests[0], nlohmann::json::parse(R"({"op": "register", "products": [
        {"id": "donate_small", "type": "consumable"}, {"id": "donate_big", "type": "nonconsumable"}]})"));
    EXPECT_EQ(svc.store.requests[1], nlohmann::json::parse(R"({"op": "connect"})"));
    EXPECT_TRUE(logged("bazar connected"));
    EXPECT_TRUE(hp.screen.screen_on);
    const auto& rows = shop().myskus.rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].title, "حمایت کوچک");
    EXPECT_EQ(rows[0].txt_price.text, "۱۰٬۰۰۰ تومان");
    EXPECT_EQ(rows[1].description, "یک شام");
    EXPECT_TRUE(rows[0].btn.interactable);
    EXPECT_FALSE(rows[1].btn.interactable);
    // The row stays in the list but its button is off, so the tap does nothing and the store still
    // has just its two start-up requests.
    EXPECT_FALSE(done(ui->tap("shop_mngr.myskus", 1)));  // an owned product cannot be bought again
    EXPECT_EQ(svc.store.requests.size(), 2u);
}

TEST_F(shop_test, a_product_the_panel_does_not_carry_writes_nowhere) {
    start(false);
    auto o = listed(false);
    // Placed first, so the store's positions no longer match the panel's rows. Filling by
    // position, or trusting the 0 that the lookup returns for it, would write "99" and the owned
    // state into the row of donate_small.
    o.products.insert(o.products.begin(), {"stranger", "T", "99", "D", true});
    svc.store.queue_connect(o);
    advance(0);
    EXPECT_EQ(shop().myskus.rows[0].txt_price.text, "۱۰٬۰۰۰ تومان");
    EXPECT_TRUE(shop().myskus.rows[0].btn.interactable);
    // An unknown id gives 0, the same as the first product, so the result alone does not tell a
    // caller that the lookup missed.
    EXPECT_EQ(shop().findcurrectproduct("stranger"), 0);
    EXPECT_EQ(shop().findcurrectproduct("donate_big"), 1);
}

TEST_F(shop_test, a_failed_connection_is_only_logged) {
    start(false);
    svc.store.queue_connect({false, {}, "PurchasingUnavailable"});
    advance(0);
    // The store's reason is appended to the log line; the user gets no alert.
    EXPECT_TRUE(logged("bazar cant connected:PurchasingUnavailable"));
    EXPECT_FALSE(shop().market_ready);
    EXPECT_FALSE(shop().panel_alert.shown);
}

TEST_F(shop_test, buying_before_the_store_connects_connects_again_and_the_next_press_buys) {
    start(false);
    ui->click("btn_open_shop");
    ASSERT_TRUE(done(ui->tap("shop_mngr.myskus", 0)));
    EXPECT_EQ(svc.store.requests.size(), 4u);  // register, connect, register, connect: no purchase
    EXPECT_EQ(svc.store.requests[3]["op"], "connect");
    // Two connect requests are open by now, one from start and one from the tap, so two answers
    // are queued.
    svc.store.queue_connect(listed(false));
    svc.store.queue_connect(listed(false));
    advance(0);
    // The device id travels as the payload of the purchase and is read at the tap, so it has to be
    // set before it.
    hp.device.id = "device-7";
    ASSERT_TRUE(done(ui->tap("shop_mngr.myskus", 0)));
    EXPECT_EQ(svc.store.requests.back(),
              nlohmann::json::parse(R"({"op": "buy", "product": "donate_small", "payload": "device-7"})"));
}

TEST_F(shop_test, buying_without_network_starts_nothing) {
    connected();
    // The network is checked at the tap, so losing it after a good connection still stops the
    // purchase before the store is asked.
    hp.device.online = false;
    const auto before = svc.store.requests.size();
    ui->tap("shop_mngr.myskus", 0);
    EXPECT_EQ(msg(), "خطا! اینترنت را بررسی کنید");
    EXPECT_TRUE(shop().panel_alert.shown);
    EXPECT_EQ(svc.store.requests.size(), before);
}

TEST_F(shop_test, a_completed_purchase_is_finished_at_once_and_validated_at_bazaar) {
    connected();
    // The order holds a slash, a question mark and an equals sign to test the escaping. The store
    // gets it back unchanged; only the address built later encodes it.
    paid("donate_small", "order/7?x=1");
    EXPECT_EQ(svc.store.requests.back(),
              nlohmann::json::parse(R"({"op": "complete", "product": "donate_small", "order": "order/7?x=1"})"));
    EXPECT_EQ(msg(), "در حال تایید خرید...");
    EXPECT_FALSE(shop().btn_retry.shown);
    // Bazaar takes two steps. Only the token request has gone out so far, as the validation
    // address needs the token from its answer.
    ASSERT_EQ(hp.http.requests.size(), 1u);
    EXPECT_EQ(hp.http.requests[0]["method"], "POST");
    EXPECT_EQ(last_url(), "https://bazaar.test/devapi/v2/auth/token/");
    EXPECT_EQ(hp.http.requests[0]["body"],
              "grant_type=refresh_token&client_id=ClIeNt-Id-0815&client_secret=ClIeNt-SeCrEt-2342"
              "&refresh_token=ReFrEsH-tOkEn-1337");

    // The blank in the token shows that it is escaped too: "tok en" becomes tok%20en in the next
    // address.
    answer_http(200, R"({"access_token": "tok en", "expires_in": 3600})");
    advance(0);
    ASSERT_EQ(hp.http.requests.size(), 2u);
    // The order comes from outside: escaped, it stays one part of the path.
    EXPECT_EQ(last_url(),
              "https://bazaar.test/devapi/v2/api/validate/ir.ravi.app/inapp/donate_small/purchases/order%2F7%3Fx%3D1/"
              "?access_token=tok%20en");
    // A purchaseState of 0 means paid. The waiting text gives way to the thanks, and neither
    // button appears.
    answer_http(200, R"({"purchaseState": 0, "consumptionState": 1})");
    advance(0);
    EXPECT_EQ(msg(), "خرید با موفقیت انجام شد");
    EXPECT_FALSE(shop().btn_retry.shown);
    EXPECT_FALSE(shop().btn_help.shown);
}

// What each answer of the validation request leads to.
struct answer_case {
    // The HTTP status; 0 stands for a request that got no response at all.
    int status;
    std::string body;
    std::string text;
    // Whether the retry and help buttons must be visible afterwards.
    bool retry, help;
};

TEST_F(shop_test, bazaar_answers) {
    const std::string thanked = "خرید با موفقیت انجام شد", refused = "خرید تایید نشد.دوباره سعی کنید",
                      failed = "خطا، دوباره سعی کنید";
    // Thanks need status 200 and the number 0 as purchaseState; the string "0" is not enough. Any
    // other body with status 200 is refused, with retry and help. Another status counts as a
    // failed request and offers retry alone, even when the body says 0.
    const std::vector<answer_case> cases = {
        {200, R"({"purchaseState": 0})", thanked, false, false},
        {200, R"({"purchaseState": 1})", refused, true, true},
        {200, R"({"purchaseState": -1})", refused, true, true},
        // Not a verdict of the store: never thanked.
        {200, R"({"kind": "androidpublisher#inappPurchase"})", refused, true, true},
        {200, "{}", refused, true, true},
        {200, "[0]", refused, true, true},
        {200, "<html>gateway</html>", refused, true, true},
        {200, "", refused, true, true},
        {200, R"({"purchaseState": "0"})", refused, true, true},
        {404, R"({"purchaseState": 0})", failed, true, false},
        {500, "", failed, true, false},
        {0, "", failed, true, false},
    };
    connected();
    // Set directly instead of buying, so no request is open before the loop and each case uses
    // exactly its own two answers.
    sv->validator.currentPurchase = services::Purchasedata{"donate_small", "o1", ""};
    for (const auto& c : cases) {
        // Closes the alert of the case before, so its buttons cannot pass for the result of this
        // one.
        shop().close_alert_msg();
        shop().retry_chk();
        // Answers are used in the order of the requests: this one goes to the token step, the next
        // to the validation.
        answer_http(200, R"({"access_token": "T"})");
        answer_http(c.status, c.body);
        advance(0);  // the token, then (as time has moved) the verdict
        EXPECT_EQ(msg(), c.text) << c.status << " " << c.body;
        EXPECT_EQ(shop().btn_retry.shown, c.retry) << c.body;
        EXPECT_EQ(shop().btn_help.shown, c.help) << c.body;
    }
}

TEST_F(shop_test, a_token_request_that_fails_or_answers_garbage_offers_a_retry) {
    connected();
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
             {401, R"({"error": "invalid_grant"})"}, {0, ""}, {200, "not json"}, {200, R"({"access_token": 5})"},
             {200, "{}"}}) {
        const auto sent = hp.http.requests.size();
        answer_http(status, body);
        // The first pass has sent nothing yet and starts with a purchase; later passes repeat the
        // check on that same purchase.
        if (sent == 0) paid("donate_small", "o1"); else shop().retry_chk();
        advance(0);
        EXPECT_EQ(msg(), "خطا، دوباره سعی کنید") << body;
        EXPECT_TRUE(shop().btn_retry.shown);
        // One request more per pass, the token request: 0 becomes 1, then 1 becomes 2. A
        // validation request would make it two more.
        EXPECT_EQ(hp.http.requests.size(), sent + 1) << "no validation request after a failed token: " << body;
    }
}

TEST_F(shop_test, myket_answers) {
    // Set before connecting, because the market is chosen when the components start.
    settings.set("market", "myket");
    const std::string thanked = "خرید با موفقیت انجام شد", refused = "خرید تایید نشد.دوباره سعی کنید";
    // Here both false and 0 count as paid. Unlike Bazaar, an error status or no response is
    // treated as a refusal, so help is offered along with retry.
    const std::vector<answer_case> cases = {
        {200, R"({"purchaseState": false, "consumptionState": false, "kind": "k", "developerPayload": "", "purchaseTime": "1"})",
         thanked, false, false},
        {200, R"({"purchaseState": 0})", thanked, false, false},
        {200, R"({"purchaseState": true})", refused, true, true},
        {200, R"({"purchaseState": 1})", refused, true, true},
        {200, "{}", refused, true, true},
        {200, R"({"consumptionState": false})", refused, true, true},
        {200, "null", refused, true, true},
        {200, "garbage", refused, true, true},
        {403, R"({"purchaseState": false})", refused, true, true},
        {0, "", refused, true, true},
    };
    connected();
    paid("donate_big", "tok-1");
    // There is no token step: the first request is already the validation, with the access token
    // in a header and the order as the last part of the path.
    ASSERT_EQ(hp.http.requests.size(), 1u);
    EXPECT_EQ(last_url(), "https://myket.test/api/applications/ir.ravi.app/purchases/products/donate_big/tokens/tok-1");
    EXPECT_EQ(hp.http.requests[0]["headers"], nlohmann::json::parse(R"({"X-Access-Token": "MyKeT-tOkEn-9001"})"));
    EXPECT_EQ(msg(), "در حال تایید خرید...");
    bool first = true;
    for (const auto& c : cases) {
        // The purchase above has already sent the request that the first case answers. Retrying
        // there too would leave two requests open and shift the answers by one case.
        if (!first) shop().retry_chk();
        first = false;
        answer_http(c.status, c.body);
        advance(0);
        EXPECT_EQ(msg(), c.text) << c.status << " " << c.body;
        EXPECT_EQ(shop().btn_retry.shown, c.retry) << c.body;
        EXPECT_EQ(shop().btn_help.shown, c.help) << c.body;
    }
}

TEST_F(shop_test, googleplay_validates_nothing) {
    settings.set("market", "googleplay");
    connected();
    paid("donate_small", "o1");
    // The purchase is still completed with the store, but no web request follows.
    EXPECT_TRUE(hp.http.requests.empty());
    EXPECT_EQ(svc.store.requests.back()["op"], "complete");
}

TEST_F(shop_test, retry_without_a_purchase_in_this_run) {
    connected();
    ASSERT_TRUE(done(ui->click("shop_mngr.btn_close_donate")));
    // With no current purchase there is nothing to check again, so the message comes without a
    // retry button and nothing is sent.
    shop().retry_chk();
    EXPECT_EQ(msg(), "خریدی برای تایید یافت نشد!");
    EXPECT_TRUE(shop().panel_alert.shown);
    EXPECT_FALSE(shop().btn_retry.shown);
    EXPECT_TRUE(hp.http.requests.empty());
}

TEST_F(shop_test, a_validation_that_is_never_answered_fails_after_the_timeout) {
    connected();
    // No answer is queued for the token request, so only the timeout can end it.
    paid("donate_small", "o1");
    // The app stays usable while it waits.
    ASSERT_TRUE(done(ui->click("shop_mngr.btn_close_alert")));
    ASSERT_TRUE(done(ui->click("shop_mngr.btn_close_donate")));
    ASSERT_TRUE(done(ui->click("btn_open_users")));
    ui->click("btn_home_users");
    // The limit is 15000 ms: at 14999 the alert is still closed, and the next millisecond opens it
    // again, even though the user had closed it and moved on.
    advance(14999);
    EXPECT_FALSE(shop().panel_alert.shown);
    advance(1);
    EXPECT_TRUE(shop().panel_alert.shown);
    EXPECT_EQ(msg(), "خطا، دوباره سعی کنید");
    EXPECT_TRUE(shop().btn_retry.shown);
    // The retry runs the whole validation again.
    ASSERT_TRUE(done(ui->click("shop_mngr.btn_retry")));
    EXPECT_EQ(hp.http.requests.size(), 2u);
    // The same body means that the retry starts over at the token step.
    EXPECT_EQ(hp.http.requests[1]["body"], hp.http.requests[0]["body"]);
}

TEST_F(shop_test, two_validations_side_by_side_the_later_answer_wins) {
    connected();
    paid("donate_small", "o1");  // token request 1
    shop().retry_chk();          // token request 2
    // The answers go to the token requests in the order they were sent, and each token leads to
    // its own validation request, so requests 2 and 3 carry A and B.
    answer_http(200, R"({"access_token": "A"})");
    answer_http(200, R"({"access_token": "B"})");
    advance(0);
    ASSERT_EQ(hp.http.requests.size(), 4u);
    EXPECT_NE(hp.http.requests[2]["url"].get<std::string>().find("access_token=A"), std::string::npos);
    EXPECT_NE(hp.http.requests[3]["url"].get<std::string>().find("access_token=B"), std::string::npos);
    // The first one answered is thanked, the later one refused: the later stands.
    answer_http(200, R"({"purchaseState": 0})");
    // A retry does not cancel the check already running. Both write to the same alert, so
    // whichever answer comes last decides its text and buttons.
    answer_http(200, R"({"purchaseState": 1})");
    advance(0);
    EXPECT_EQ(msg(), "خرید تایید نشد.دوباره سعی کنید");
    EXPECT_TRUE(shop().btn_retry.shown);
}

TEST_F(shop_test, a_new_purchase_replaces_the_current_one) {
    settings.set("market", "myket");
    connected();
    paid("donate_small", "o1");
    // The alert from the first purchase is closed first, since the helper asserts that its tap on
    // the list gets through.
    ASSERT_TRUE(done(ui->click("shop_mngr.btn_close_alert")));
    paid("donate_big", "o2");
    // Asserted because the next line dereferences it.
    ASSERT_TRUE(sv->validator.currentPurchase);
    EXPECT_EQ(sv->validator.currentPurchase->OrderId, "o2");
    // The retry takes product and order from the current purchase, so its address must name the
    // second one.
    shop().retry_chk();
    EXPECT_NE(last_url().find("/donate_big/tokens/o2"), std::string::npos);
}

TEST_F(shop_test, a_failed_purchase_shows_nothing) {
    connected();
    // With a false first value the last field holds the reason for the failure; for a success it
    // holds the order.
    svc.store.queue_purchase({false, "donate_small", "UserCancelled"});
    ui->tap("shop_mngr.myskus", 0);
    advance(0);
    EXPECT_FALSE(shop().panel_alert.shown);
    EXPECT_TRUE(hp.http.requests.empty());
}

TEST_F(shop_test, one_message_at_a_time_and_the_operations_without_a_caller) {
    start(false);
    const std::vector<std::pair<void (services::shop_mngr::*)(), std::string>> ops = {
        {&services::shop_mngr::purchase_ok, "خرید موفق بود"},
        {&services::shop_mngr::purchase_failed, "شکست خرید!"},
        {&services::shop_mngr::reward_failed, "خرید تایید نشد.دوباره سعی کنید"},
    };
    // The alert is not closed in between, so each text has to replace the one before it.
    for (const auto& [op, text] : ops) {
        (shop().*op)();
        EXPECT_EQ(msg(), text);
    }
    // Switched on by hand to show that the reward turns it off. The help button is already on from
    // reward_failed, the last operation in the table.
    shop().btn_retry.shown = true;
    shop().set_reward_with_id(3);
    EXPECT_EQ(msg(), "خرید با موفقیت انجام شد");
    EXPECT_FALSE(shop().btn_retry.shown);
    EXPECT_TRUE(shop().btn_help.shown);  // set_reward_with_id leaves help as it was
    shop().close_alert_msg();
    EXPECT_FALSE(shop().panel_alert.shown);
    EXPECT_FALSE(shop().btn_help.shown);
}

TEST_F(shop_test, the_links_open_the_addresses_of_the_settings) {
    connected();
    // The device records opened addresses in order, so these buttons and the expected list must
    // keep the same sequence.
    for (const char* b : {"shop_mngr.btn_help_buy", "shop_mngr.btn_othergame", "shop_mngr.btn_telegram"})
        ASSERT_TRUE(done(ui->click(b))) << b;
    EXPECT_EQ(hp.device.opened,
              (std::vector<std::string>{"https://maker.test/help", "https://maker.test/apps", "https://t.me/maker"}));
}

TEST_F(shop_test, missing_settings_turn_off_what_needs_them_with_a_line_naming_each) {
    settings = {};
    // The market is put back so that the Bazaar settings are the ones found missing; each must be
    // named in exactly one line.
    settings.set("market", "cafebazar");
    start(false);
    for (const char* key : {"products", "link_help_buy", "link_other_apps", "link_telegram", "bazaar_host",
                            "client_id_cafebazar", "client_secret_cafebazar", "cafebazar_token"})
        EXPECT_EQ(lines_naming(key), 1u) << key;
    EXPECT_TRUE(shop().myskus.rows.empty());
    shop().help_buy();
    EXPECT_TRUE(hp.device.opened.empty());
    // The validation request cannot be built: the retry button, nothing sent.
    svc.store.queue_connect({true, {}, ""});
    advance(0);
    svc.store.queue_purchase({true, "p", "o"});
    // Called directly, because without products the list has no row to tap. The empty but
    // successful connection above is what lets the purchase go ahead.
    shop().buy("p");
    advance(0);
    EXPECT_EQ(msg(), "در حال تایید خرید...");
    EXPECT_TRUE(shop().btn_retry.shown);
    EXPECT_TRUE(hp.http.requests.empty());
}

TEST_F(shop_test, a_bad_product_list_is_named_not_quoted) {
    // One good entry, one of unknown type and one that is not an object. The good one keeps its
    // row; the others are reported by position counted from 0, without their content.
    settings.set("products", R"([{"id": "ok", "type": "consumable"}, {"id": "x", "type": "gift"}, 7])");
    start(false);
    ASSERT_EQ(shop().myskus.rows.size(), 1u);
    EXPECT_TRUE(logged("shop_mngr: setting products, entry 1 has no id or no known type; left out"));
    EXPECT_TRUE(logged("shop_mngr: setting products, entry 2 has no id or no known type; left out"));
}

}  // namespace
}  // namespace ravi::test
