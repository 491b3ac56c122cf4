// The sign-up report and both validations over TLS to a local server, with
// the Qt HTTP client: what arrives, and what each kind of answer leads to.
#include <QtGlobal>

#include "core/scheduler.h"
#include "platform/headless/headless.h"
#include "platform/headless/scripted_services.h"
#include "platform/qt/qt_log.h"
#include "services/components.h"
#include "tests/services/net/net_fixture.h"
#include "tests/services/services_fixture.h"

namespace ravi::test {
namespace {

// The shop's message texts. The first three are outcomes of a validation; "checking" is shown
// while one is still running, and the tests wait for it to go away.
const std::string thanked = "خرید با موفقیت انجام شد", refused = "خرید تایید نشد.دوباره سعی کنید",
                  failed = "خطا، دوباره سعی کنید", checking = "در حال تایید خرید...";

// Every Qt message of the test, our log lines among them.
std::vector<std::string>* captured = nullptr;
// Qt takes a plain function pointer here, which can't carry a fixture, so the messages reach the
// running test through the global pointer. Outside a test the pointer is null and messages are
// dropped.
void capture(QtMsgType, const QMessageLogContext&, const QString& msg) {
    if (captured) captured->push_back(msg.toStdString());
}

// Runs the real components with Qt's HTTP client and log, while the store, clock, device and the
// rest stay headless. One TLS server plays every remote host. Members are built in the order
// declared, so hp, http and log must stay above the view that is made from them.
struct protocol_test : ::testing::Test {
    headless::headless_platform hp;
    qt::qt_http http;
    qt::qt_log log;
    platform view{hp.store, hp.sound, hp.clock, hp.random, hp.screen, hp.device, log, http};
    scheduler sched{hp.clock};
    headless::scripted_services svc;
    std::unique_ptr<local_server> server;
    services::deploy_settings settings;
    std::unique_ptr<services::components> sv;
    std::vector<std::string> messages;
    QtMessageHandler previous = nullptr;

    void SetUp() override {
        ASSERT_TRUE(certificates().ok) << "openssl could not make the test certificates";
        server = std::make_unique<local_server>(certificates().server_cert, certificates().server_key);
        ASSERT_TRUE(server->valid());
        ASSERT_TRUE(http.trust_ca_file(QString::fromStdString(certificates().ca)));
        // Short enough that held answers don't slow the suite much. The waits and time limits in
        // the tests below are chosen around these 1500 ms.
        http.set_timeout_ms(1500);
        captured = &messages;
        previous = qInstallMessageHandler(capture);
        settings = full_settings();
        // All three hosts point to the same server, so a test tells the protocols apart by the
        // path and headers of the recorded requests.
        for (const char* k : {"service_host", "bazaar_host", "myket_host"}) settings.set(k, server->host());
    }
    // GoogleTest calls this even when an assertion in SetUp fails. In that case previous may still
    // be null, which makes Qt go back to its default handler.
    void TearDown() override {
        qInstallMessageHandler(previous);
        captured = nullptr;
        // The components go before the server they talk to.
        sv.reset();
        server.reset();
    }
    // The market is written first because the components are handed the settings when they are
    // built. A later change to the settings needs another start().
    void start(const char* market) {
        settings.set("market", market);
        sv = std::make_unique<services::components>(view, sched, svc.view, settings);
        sv->start();
    }
    const std::string& msg() { return sv->shop.txt_msg_alert.text; }
    // Validates a purchase and waits until the message panel leaves "checking".
    bool validate(const std::string& product, const std::string& order) {
        // Stands in for the purchase the store would have reported, then takes the same path as
        // the retry button. It relies on retry_chk() showing "checking" before it returns;
        // otherwise an old message would end the wait at once. The result is false if the text
        // never changes in time.
        sv->validator.currentPurchase = services::Purchasedata{product, order, ""};
        sv->shop.retry_chk();
        return spin_until([this] { return msg() != checking; });
    }
};

// The report is sent and forgotten: whether it is accepted, refused, answered with rubbish or not
// answered, the stored sign-up mark stays 1 and the player sees neither an alert nor the sign-in
// panel.
TEST_F(protocol_test, the_sign_up_report_arrives_exactly_and_its_answer_changes_nothing) {
    start("cafebazar");
    hp.device.id = "android-id 7";
    hp.device.model_name = "SM-A515F";
    hp.device.memory = 5632;
    hp.store.set_string("email", "r&d=1 x@mail.test");
    hp.store.set_string("name", "مریم ع.");
    hp.store.set_int("singup", 1);
    // The phone model joins the model name and the memory with a dash, here SM-A515F and 5632. The
    // email's ampersand, equals sign, space and at sign are all escaped, so the address stays one
    // value.
    const std::string expected =
        "/velmora.php?stuff=chkuser&sckey=SeRvIcE-kEy-4711&system=android-id%207"
        "&usernameplayer=r%26d%3D1%20x%40mail.test&displayname=%D9%85%D8%B1%DB%8C%D9%85%20%D8%B9.&phone_model=SM-A515F-5632";
    const std::vector<canned_answer> answers = {
        {200, "ok"}, {403, "refused"}, {500, "error"}, {200, "\x01garbage"}, {200, "", true}};
    for (size_t i = 0; i < answers.size(); ++i) {
        server->answer(answers[i]);
        sv->google.chkuserhast();
        // This waits for the request to arrive, not for its answer to be handled; the fixed wait
        // after the loop gives the answers their time.
        ASSERT_TRUE(spin_until([&] { return server->requests().size() == i + 1; }));
        const auto seen = server->requests().back();
        EXPECT_EQ(seen.method, "GET");
        EXPECT_EQ(seen.target, expected);
    }
    // The condition is never true, so this just runs the event loop for 1700 ms, a little longer
    // than the client's timeout of 1500.
    spin_until([] { return false; }, 1700);  // the held one times out
    server->release();
    EXPECT_EQ(hp.store.get_int("singup"), 1);
    EXPECT_EQ(sv->google.txt_alert.text, "");
    EXPECT_FALSE(sv->google.panel_must_signin.shown);
}

// A validation takes two requests here: a POST that trades the refresh token for an access token,
// then a GET that asks about the purchase with it. Each row scripts both answers and names the
// resulting text and buttons.
TEST_F(protocol_test, bazaar_token_and_validation_requests_and_each_answer) {
    start("cafebazar");
    struct row {
        canned_answer token, verdict;
        std::string text;
        bool retry, help;
    };
    const canned_answer token{200, R"({"access_token": "AcCeSs-ToKeN-77", "token_type": "Bearer"})"};
    // Only a purchaseState of 0 earns thanks. A successful answer with another state, no state or
    // no JSON is a refusal, with both retry and help. An error status or a timeout in either step
    // is a failure, which offers retry but no help.
    const std::vector<row> rows = {
        {token, {200, R"({"purchaseState": 0, "consumptionState": 1})"}, thanked, false, false},
        {token, {200, R"({"purchaseState": 1})"}, refused, true, true},
        {token, {200, R"({"kind": "androidpublisher#inappPurchase"})"}, refused, true, true},
        {token, {200, "<html>proxy</html>"}, refused, true, true},
        {token, {404, R"({"error": "not_found"})"}, failed, true, false},
        {token, {200, "", true}, failed, true, false},
        {{401, R"({"error": "invalid_client"})"}, {}, failed, true, false},
        {{200, "garbage"}, {}, failed, true, false},
        {{200, "", true}, {}, failed, true, false},
    };
    for (const auto& r : rows) {
        // The server keeps its records across rows, so this is the index of the row's own first
        // request.
        const size_t before = server->requests().size();
        server->answer(r.token);
        // Queued even where the token step fails and nobody will ask for it. clear_answers() at
        // the end of the row removes it, or the next row would receive it as its token.
        server->answer(r.verdict);
        sv->shop.close_alert_msg();
        ASSERT_TRUE(validate("donate_small", "GPA.33/x")) << r.text;
        EXPECT_EQ(msg(), r.text) << r.token.body << " | " << r.verdict.body;
        EXPECT_EQ(sv->shop.btn_retry.shown, r.retry) << r.verdict.body;
        EXPECT_EQ(sv->shop.btn_help.shown, r.help) << r.verdict.body;
        const auto seen = server->requests();
        ASSERT_GE(seen.size(), before + 1);
        EXPECT_EQ(seen[before].method, "POST");
        EXPECT_EQ(seen[before].target, "/devapi/v2/auth/token/");
        EXPECT_EQ(seen[before].body,
                  "grant_type=refresh_token&client_id=ClIeNt-Id-0815&client_secret=ClIeNt-SeCrEt-2342"
                  "&refresh_token=ReFrEsH-tOkEn-1337");
        if (r.token.status == 200 && r.token.body == token.body) {
            ASSERT_EQ(seen.size(), before + 2);
            EXPECT_EQ(seen[before + 1].method, "GET");
            // The slash in the order id GPA.33/x becomes %2F, so the id stays a single part of the
            // path.
            EXPECT_EQ(seen[before + 1].target,
                      "/devapi/v2/api/validate/ir.ravi.app/inapp/donate_small/purchases/GPA.33%2Fx/"
                      "?access_token=AcCeSs-ToKeN-77");
        } else {
            EXPECT_EQ(seen.size(), before + 1);  // no validation without a token
        }
        // Lets a handler still blocked on a held answer finish before the next row. Its client has
        // timed out by then, so the late answer reaches nobody.
        server->release();
        server->clear_answers();
    }
}

// This market needs one request and no token step, with the token sent in a header. It also has no
// separate failure text: an error status or a timeout reads as a refusal.
TEST_F(protocol_test, myket_validation_request_and_each_answer) {
    start("myket");
    struct row {
        canned_answer verdict;
        std::string text;
    };
    // The state is a boolean here, and only an explicit false in a successful answer means bought.
    // An empty object, an array, or a false that comes with status 500 is refused.
    const std::vector<row> rows = {
        {{200, R"({"consumptionState": false, "purchaseState": false, "kind": "androidpublisher#productPurchase",
                   "developerPayload": "", "purchaseTime": "1700000000000"})"}, thanked},
        {{200, R"({"purchaseState": true})"}, refused},
        {{200, "{}"}, refused},
        {{200, "[]"}, refused},
        {{500, R"({"purchaseState": false})"}, refused},
        {{200, "", true}, refused},
    };
    for (const auto& r : rows) {
        server->answer(r.verdict);
        sv->shop.close_alert_msg();
        ASSERT_TRUE(validate("donate_big", "tok 1"));
        EXPECT_EQ(msg(), r.text) << r.verdict.body;
        EXPECT_EQ(sv->shop.btn_retry.shown, r.text != thanked);
        const auto seen = server->requests().back();
        EXPECT_EQ(seen.method, "GET");
        EXPECT_EQ(seen.target, "/api/applications/ir.ravi.app/purchases/products/donate_big/tokens/tok%201");
        EXPECT_EQ(seen.header("X-Access-Token"), "MyKeT-tOkEn-9001");
        server->release();
    }
}

TEST_F(protocol_test, a_validation_never_answered_ends_in_the_retry_after_the_timeout) {
    start("cafebazar");
    // Holds the first request, the one for the token, so the validation never reaches its second
    // step.
    server->answer({200, "", true});
    QElapsedTimer t;
    t.start();
    sv->validator.currentPurchase = services::Purchasedata{"donate_small", "o1", ""};
    sv->shop.retry_chk();
    EXPECT_LT(t.elapsed(), 300);  // the app goes on at once
    EXPECT_EQ(msg(), checking);
    // Meanwhile the shop still answers.
    sv->shop.close_alert_msg();
    // The panel is opened while the validation is still pending. The failure must arrive all the
    // same, although its alert was closed in the meantime.
    sv->shop.show_donate_panel();
    EXPECT_TRUE(sv->shop.panel_donate.shown);
    ASSERT_TRUE(spin_until([this] { return msg() == failed; }, 5000));
    // The lower bound shows that the client's timeout of 1500 ms ended the wait, not an early
    // error.
    EXPECT_GE(t.elapsed(), 1000);
    EXPECT_TRUE(sv->shop.btn_retry.shown);
    server->release();
}

TEST_F(protocol_test, two_validations_side_by_side_the_later_answer_wins) {
    start("myket");
    // With a route set the queue is not used, so the answers don't depend on which request arrives
    // first. The 500 ms delay is slept outside the server's lock, which lets the second request be
    // answered meanwhile.
    server->route = [](const seen_request& r) {
        // The first purchase's verdict comes late, the second's at once.
        if (r.target.find("/tokens/first") != std::string::npos) return canned_answer{200, R"({"purchaseState": false})", false, 500};
        return canned_answer{200, R"({"purchaseState": true})"};
    };
    sv->validator.currentPurchase = services::Purchasedata{"donate_small", "first", ""};
    sv->shop.retry_chk();
    // Overwrites the current purchase while the first validation is under way. The first must
    // still ask about its own order, or the route would never give the late verdict.
    sv->validator.currentPurchase = services::Purchasedata{"donate_small", "second", ""};
    sv->shop.retry_chk();
    // The order of the waits matters: the refusal of the second purchase shows first and is
    // replaced by the thanks for the first one about half a second later.
    ASSERT_TRUE(spin_until([this] { return msg() == refused; }));
    ASSERT_TRUE(spin_until([this] { return msg() == thanked; }));
    EXPECT_FALSE(sv->shop.btn_retry.shown);
}

// Drives both markets through good, refused, garbled, missing and unreachable answers, then
// searches everything logged, stored or shown for secrets. What validate() returns is ignored, as
// only the texts left behind count.
TEST_F(protocol_test, no_secret_in_any_message_while_every_protocol_runs) {
    settings.set("client_id_cafebazar", "ClIeNt-Id-0815");
    for (const char* market : {"cafebazar", "myket"}) {
        sv.reset();
        start(market);
        hp.store.set_string("email", "a@b.test");
        server->fallback = {500, "ServiceKey=SeRvIcE"};
        sv->google.chkuserhast();
        for (const canned_answer& a : {canned_answer{200, R"({"access_token": "AcCeSs-ToKeN-77"})"},
                                       canned_answer{401, "denied"}, canned_answer{200, "garbage"},
                                       canned_answer{200, R"({"purchaseState": 0})"}}) {
            server->answer(a);
            sv->shop.close_alert_msg();
            validate("donate_small", "o1");
        }
        // And one that never comes back.
        server->answer({200, "", true});
        server->answer({200, "", true});
        sv->shop.close_alert_msg();
        validate("donate_small", "o1");
        server->release();
        // A server that is not there at all.
        settings.set("bazaar_host", "127.0.0.1:1");
        settings.set("myket_host", "127.0.0.1:1");
        sv.reset();
        start(market);
        sv->shop.close_alert_msg();
        validate("donate_small", "o1");
        settings.set("bazaar_host", server->host());
        settings.set("myket_host", server->host());
    }
    // Without this check, a broken message capture would leave nothing to search in and the test
    // would pass for no reason.
    ASSERT_FALSE(messages.empty());
    std::vector<std::string> secrets = settings.secret_values();
    // The access token comes from the server's answer, not from the settings, so it has to be
    // added by hand.
    secrets.push_back("AcCeSs-ToKeN-77");
    std::vector<std::string> texts = messages;
    texts.push_back(hp.store.dump().dump());
    texts.push_back(msg());
    texts.push_back(sv->google.txt_alert.text);
    for (const auto& t : texts)
        for (const auto& s : secrets) EXPECT_EQ(t.find(s), std::string::npos) << t;
}

}  // namespace
}  // namespace ravi::test
