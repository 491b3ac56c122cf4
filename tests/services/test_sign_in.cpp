// The sign-in gate on the scripted sign-in service.
#include "tests/services/services_fixture.h"

namespace ravi::test {
namespace {

using services::sign_in_outcome;

// Sets just the fields that the gate stores and reports.
sign_in_outcome success(std::string email, std::string name) {
    sign_in_outcome o;
    o.what = sign_in_outcome::kind::success;
    o.email = std::move(email);
    o.display_name = std::move(name);
    return o;
}

struct sign_in_test : services_fixture {
    services::google_singin& gate() { return sv->google; }
};

TEST_F(sign_in_test, gate_shows_on_android_until_signed_up_and_never_elsewhere) {
    struct row {
        bool android;
        std::optional<int> singup;
        bool shown;
    };
    // On Android only a stored 1 keeps the gate away: a missing key, 0 and 2 all show it.
    // Elsewhere it stays hidden whatever is stored.
    for (const row& r : {row{true, std::nullopt, true}, row{true, 0, true}, row{true, 2, true}, row{true, 1, false},
                         row{false, std::nullopt, false}, row{false, 1, false}}) {
        // Each row gets its own platform, so no stored value carries over. The components are
        // built from these objects and declared after them, so they are destroyed first.
        headless::headless_platform p;
        game_ctrl game(p.view);
        headless::scripted_services s;
        p.device.android = r.android;
        // An empty optional leaves the key out of the store, which is a different case from a
        // stored 0. It is written before start, where the gate reads it.
        if (r.singup) p.store.set_int("singup", *r.singup);
        services::components c(p.view, game.sched, s.view, settings);
        c.start();
        EXPECT_EQ(c.google.panel_must_signin.shown, r.shown) << r.android << " " << r.singup.value_or(-1);
        // Starting only decides whether the gate shows; no attempt is made until the user asks.
        EXPECT_TRUE(s.sign_in.requests.empty());
    }
}

TEST_F(sign_in_test, the_gate_covers_the_whole_app) {
    start();
    ASSERT_TRUE(gate().panel_must_signin.shown);
    // The sign-in button must be the only control that can be touched, so the click on the users
    // button below has no effect.
    EXPECT_EQ(ui->touchable(), nlohmann::json::parse(R"([{"click": "google_singin.btn_singin"}])"));
    EXPECT_FALSE(done(ui->click("btn_open_users")));
}

TEST_F(sign_in_test, no_network_starts_no_attempt) {
    start();
    // Dropped after start, since the network is checked at the press. The gate and its button
    // stay, so the user can try again.
    hp.device.online = false;
    ASSERT_TRUE(done(ui->click("google_singin.btn_singin")));
    EXPECT_EQ(gate().txt_alert.text, "اینترنت را بررسی کنید");
    EXPECT_TRUE(svc.sign_in.requests.empty());
    EXPECT_TRUE(gate().panel_must_signin.shown);
    EXPECT_TRUE(gate().btn_singin.shown);
}

TEST_F(sign_in_test, success_stores_the_account_hides_the_gate_and_reports_once) {
    start();
    // These go into the report: the id as system, and model and memory joined as phone_model, here
    // "Galaxy A5-3712".
    hp.device.id = "dev-42";
    hp.device.model_name = "Galaxy A5";
    hp.device.memory = 3712;
    // The email and name contain &, = and blanks, which would break the query if unescaped. The
    // store must keep them raw, and the report must encode them.
    svc.sign_in.queue(success("x&y=z w@mail.test", "سارا & Co = 1"));
    ui->click("google_singin.btn_singin");
    EXPECT_EQ(gate().txt_alert.text, "در حال اتصال به گوگل....لطفا تا اتمام زمان اتصال صبر کنید");
    ASSERT_EQ(svc.sign_in.requests.size(), 1u);
    EXPECT_EQ(svc.sign_in.requests[0], nlohmann::json::parse(R"({"op": "interactive", "config": {
        "web_client_id": "123456789012-0a1b2c3d4e5f6g7h8i9j0k1l2m3n4o5p.apps.googleusercontent.com",
        "request_id_token": true, "use_games": false, "request_email": true, "request_profile": true}})"));
    EXPECT_TRUE(gate().panel_must_signin.shown);  // nothing before the answer

    // The account is stored and flushed, and the gate hidden, before anything is sent, so signing
    // in does not depend on the report.
    advance(0);
    EXPECT_FALSE(gate().panel_must_signin.shown);
    EXPECT_EQ(hp.store.get_int("singup"), 1);
    EXPECT_EQ(hp.store.get_string("email"), "x&y=z w@mail.test");
    EXPECT_EQ(hp.store.get_string("name"), "سارا & Co = 1");
    EXPECT_TRUE(hp.store.flushed);
    EXPECT_TRUE(hp.http.requests.empty());

    // The report waits 1000 ms after the success: nothing at 999, one request a millisecond later,
    // together with the success text.
    advance(999);
    EXPECT_TRUE(hp.http.requests.empty());
    advance(1);
    EXPECT_EQ(gate().txt_alert.text, "با موفقیت انجام شد");
    EXPECT_FALSE(gate().btn_singin.shown);
    ASSERT_EQ(hp.http.requests.size(), 1u);
    EXPECT_EQ(hp.http.requests[0]["method"], "GET");
    EXPECT_EQ(last_url(),
              "https://maker.test/velmora.php?stuff=chkuser&sckey=SeRvIcE-kEy-4711&system=dev-42"
              "&usernameplayer=x%26y%3Dz%20w%40mail.test"
              "&displayname=%D8%B3%D8%A7%D8%B1%D8%A7%20%26%20Co%20%3D%201&phone_model=Galaxy%20A5-3712");
    advance(60000);
    EXPECT_EQ(hp.http.requests.size(), 1u);  // no retry
}

TEST_F(sign_in_test, a_report_that_cannot_reach_the_service_leaves_the_app_usable) {
    start();
    svc.sign_in.queue(success("a@b.test", "A"));
    // Status 0 means no response. It is queued early and used when the report goes out.
    answer_http(0, "");
    ui->click("google_singin.btn_singin");
    advance(0);
    // The first step reaches the moment of the report, and the next round delivers its failure.
    advance(1000);
    advance(0);
    EXPECT_EQ(hp.http.requests.size(), 1u);
    EXPECT_EQ(hp.store.get_int("singup"), 1);
    EXPECT_FALSE(gate().panel_must_signin.shown);
    EXPECT_TRUE(done(ui->click("btn_open_users")));
    EXPECT_TRUE(g.list_panel[main_panel::roster].shown);
}

TEST_F(sign_in_test, failed_and_cancelled_attempts_leave_the_button_and_the_latest_text) {
    start();
    struct row {
        sign_in_outcome outcome;
        std::string text;
    };
    sign_in_outcome err;
    err.errors.push_back({"NETWORK_ERROR", "timeout"});
    // Only the first error is shown and logged; this second one must not appear.
    err.errors.push_back({"SECOND", "ignored"});
    // Neither this outcome nor the one above sets its kind, so the default counts as a failure.
    // With an empty error list, the failure text is used instead.
    sign_in_outcome bare;
    bare.failure_text = "Sign in failed";
    sign_in_outcome cancel;
    cancel.what = sign_in_outcome::kind::cancelled;
    // In the failure texts the detail comes first and the fixed Persian label follows it directly.
    // The rows share one gate, so each text must replace the last.
    for (const row& r : {row{err, "NETWORK_ERROR timeoutخطا:"}, row{bare, "Sign in failedمشکل در اتصال:"},
                         row{cancel, "اتصال به حساب کاربری لغو شد..."}}) {
        svc.sign_in.queue(r.outcome);
        ASSERT_TRUE(done(ui->click("google_singin.btn_singin")));
        advance(0);
        EXPECT_EQ(gate().txt_alert.text, r.text);
        EXPECT_TRUE(gate().btn_singin.shown);
        EXPECT_TRUE(gate().panel_must_signin.shown);
        // A failed or cancelled attempt writes nothing, so the gate would show again at the next
        // start.
        EXPECT_FALSE(hp.store.has_key("singup"));
    }
    EXPECT_TRUE(logged("sign-in failed: NETWORK_ERROR timeout"));
    // And the next press can still succeed.
    svc.sign_in.queue(success("a@b.test", "A"));
    ui->click("google_singin.btn_singin");
    advance(0);
    EXPECT_FALSE(gate().panel_must_signin.shown);
}

TEST_F(sign_in_test, silent_and_games_sign_in_change_only_their_flags) {
    start(false);
    gate().OnGamesSignIn();
    gate().OnSignInSilently();
    gate().OnSignOut();
    gate().OnDisconnect();
    const auto& r = svc.sign_in.requests;
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0]["op"], "games");
    EXPECT_EQ(r[0]["config"]["use_games"], true);
    EXPECT_EQ(r[0]["config"]["request_id_token"], false);
    EXPECT_EQ(r[0]["config"]["request_email"], false);
    // The silent attempt comes after the games one on purpose: it must go back to the usual flags
    // and not inherit use_games or the missing id token.
    EXPECT_EQ(r[1]["op"], "silent");
    EXPECT_EQ(r[1]["config"]["use_games"], false);
    EXPECT_EQ(r[1]["config"]["request_id_token"], true);
    EXPECT_EQ(r[2]["op"], "sign_out");
    EXPECT_EQ(r[3]["op"], "disconnect");
    EXPECT_EQ(gate().txt_alert.text, "");  // no status text for these
}

TEST_F(sign_in_test, signing_out_never_brings_the_gate_back) {
    hp.store.set_int("singup", 1);
    start();
    gate().OnSignOut();
    gate().OnDisconnect();
    // Runs the gate's check again after both calls. The stored 1 was not cleared, so it stays
    // hidden.
    gate().start();
    EXPECT_FALSE(gate().panel_must_signin.shown);
    EXPECT_EQ(hp.store.get_int("singup"), 1);
}

TEST_F(sign_in_test, missing_settings_turn_off_what_needs_them_with_a_line_naming_each) {
    settings = {};
    start();
    EXPECT_FALSE(gate().panel_must_signin.shown);  // no sign-in can work: the app stays usable
    for (const char* key : {"web_client_id", "service_host", "service_key"}) EXPECT_EQ(lines_naming(key), 1u) << key;
    svc.sign_in.queue(success("a@b.test", "A"));
    // Called directly, as the hidden gate offers no button to press.
    gate().OnSignIn();
    advance(0);
    // Goes past the report's delay, so an empty request list means the report was dropped and not
    // just pending. The sign-in itself is still stored.
    advance(1000);
    EXPECT_TRUE(hp.http.requests.empty());
    EXPECT_EQ(hp.store.get_int("singup"), 1);
}

}  // namespace
}  // namespace ravi::test
