// No secret setting reaches the log, an alert, a text on screen or the store,
// while every protocol runs to each of its ends.
#include "tests/services/services_fixture.h"

namespace ravi::test {
namespace {

struct secrets_test : services_fixture {
    // Every text the app wrote where a person or a file could see it.
    std::vector<std::string> written() {
        std::vector<std::string> out = hp.log.lines;
        for (const auto& a : g.alerts.rows) out.push_back(a.txt_msg_alert.text);
        for (const auto& c : ui->controls()) out.push_back(ui->dump_control(ui->index_of(c.name)).dump());
        out.push_back(hp.store.dump().dump());
        return out;
    }
    void expect_no_secret(const char* where) {
        const auto secrets = settings.secret_values();
        ASSERT_FALSE(secrets.empty());
        for (const auto& text : written())
            for (const auto& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << where << ": " << text;
    }
};

TEST_F(secrets_test, every_protocol_to_every_end) {
    for (const char* market : {"cafebazar", "myket"}) {
        SCOPED_TRACE(market);
        settings.set("market", market);
        svc.ads.queue_init({false, "init failed"});
        hp.store.values.clear();
        start();
        // Sign-in failures, then success and the report, answered and not.
        services::sign_in_outcome err;
        err.errors.push_back({"DEVELOPER_ERROR", "bad client"});
        svc.sign_in.queue(err);
        sv->google.OnSignIn();
        advance(0);
        services::sign_in_outcome ok;
        ok.what = services::sign_in_outcome::kind::success;
        ok.email = "a@b.test";
        ok.display_name = "A";
        svc.sign_in.queue(ok);
        sv->google.OnSignIn();
        advance(0);
        advance(1000);
        answer_http(500, "boom");
        advance(0);
        expect_no_secret("sign-in");

        svc.store.queue_connect({true, {{"donate_small", "t", "p", "d", false}}, ""});
        advance(0);
        // Validation: each kind of answer.
        const std::vector<std::pair<int, std::string>> answers = {
            {0, ""}, {401, "denied"}, {200, "garbage"}, {200, "{}"}, {200, R"({"purchaseState": 1})"},
            {200, R"({"purchaseState": 0})"}, {200, R"({"purchaseState": false})"}};
        svc.store.queue_purchase({true, "donate_small", "o1"});
        sv->shop.buy("donate_small");
        advance(0);
        for (const auto& [status, body] : answers) {
            answer_http(200, R"({"access_token": "AcCeSs-ToKeN-77"})");  // Bazaar's token step, or Myket's verdict
            answer_http(status, body);
            advance(0);
            advance(0);
            sv->shop.retry_chk();
        }
        advance(20000);  // and one that never comes back
        expect_no_secret("validation");

        sv->ads.Request_reward_video();
        svc.ads.queue_answer(false, "no fill");
        advance(0);
        expect_no_secret("ads");
        for (const auto& text : written()) EXPECT_EQ(text.find("AcCeSs-ToKeN-77"), std::string::npos) << text;
        sv.reset();
        ui.reset();
    }
}

}  // namespace
}  // namespace ravi::test
