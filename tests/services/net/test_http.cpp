// The HTTP client on QNetworkAccessManager, against local servers.
#include <QElapsedTimer>

#include "tests/services/net/net_fixture.h"

namespace ravi::test {
namespace {

// Values must survive characters that have a meaning in a URL, and keep the order in which the
// caller gave them.
TEST(http_client, get_sends_every_query_value_escaped_in_order_with_its_headers) {
    local_server server;
    ASSERT_TRUE(server.valid());
    server.answer({200, "سلام & hello"});
    qt::qt_http http;
    answer_box box;
    http.get("http://" + server.host() + "/velmora.php",
             {{"stuff", "chkuser"}, {"b", "a&b=c d"}, {"a", "علی"}, {"plus", "1+1/2?#%"}},
             {{"X-Access-Token", "tok"}}, box.take());
    ASSERT_TRUE(box.wait());
    EXPECT_FALSE(box.r.failed());
    EXPECT_EQ(box.r.status, 200);
    EXPECT_EQ(box.r.body, "سلام & hello");
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    // A space becomes %20 rather than a plus, and a real plus becomes %2B, so the two can't be
    // confused. Letters outside ASCII go out as UTF-8 bytes: the three letters of the Persian name
    // become D8 B9, D9 84 and DB 8C.
    EXPECT_EQ(seen[0].target,
              "/velmora.php?stuff=chkuser&b=a%26b%3Dc%20d&a=%D8%B9%D9%84%DB%8C&plus=1%2B1%2F2%3F%23%25");
    EXPECT_EQ(seen[0].header("X-Access-Token"), "tok");
}

TEST(http_client, post_sends_a_form) {
    local_server server;
    server.answer({200, R"({"access_token": "x"})"});
    qt::qt_http http;
    answer_box box;
    http.post_form("http://" + server.host() + "/devapi/v2/auth/token/",
                   {{"grant_type", "refresh_token"}, {"client_secret", "s&t = u"}}, {}, box.take());
    ASSERT_TRUE(box.wait());
    EXPECT_EQ(box.r.body, R"({"access_token": "x"})");
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].target, "/devapi/v2/auth/token/");
    // The form body is escaped by the same rules as a query, so the ampersand and equals sign
    // inside the secret can't start a new field.
    EXPECT_EQ(seen[0].body, "grant_type=refresh_token&client_secret=s%26t%20%3D%20u");
    EXPECT_EQ(seen[0].header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST(http_client, error_statuses_and_no_server_count_as_failed) {
    local_server server;
    qt::qt_http http;
    for (int status : {400, 401, 404, 500, 503}) {
        server.answer({status, "nope"});
        // A fresh box for each status, since a box that has already arrived would end the wait at
        // once. The box must outlive its request: the callback writes through a pointer to it.
        answer_box box;
        http.get("http://" + server.host() + "/x", {}, {}, box.take());
        ASSERT_TRUE(box.wait());
        EXPECT_TRUE(box.r.failed()) << status;
        EXPECT_EQ(box.r.status, status);
    }
    // A port nobody listens on.
    int closed;
    {
        // Binding picks a free port and leaving the block closes it again, which yields a port
        // number with no listener behind it.
        local_server gone;
        closed = gone.port();
    }
    answer_box box;
    http.get("http://127.0.0.1:" + std::to_string(closed) + "/x", {}, {}, box.take());
    ASSERT_TRUE(box.wait());
    EXPECT_TRUE(box.r.failed());
    // Status 0 means no HTTP answer came at all, which sets a refused connection apart from an
    // error page such as the 404 above.
    EXPECT_EQ(box.r.status, 0);
    EXPECT_FALSE(box.r.error.empty());
}

TEST(http_client, answers_come_later_never_inside_the_call) {
    local_server server;
    server.answer({200, "ok"});
    qt::qt_http http;
    answer_box box;
    http.get("http://" + server.host() + "/x", {}, {}, box.take());
    // The event loop has not run since the request, so a callback that had already fired must have
    // been called from inside get().
    EXPECT_FALSE(box.arrived);
    ASSERT_TRUE(box.wait());
}

TEST(http_client, a_request_past_its_timeout_counts_as_failed) {
    local_server server;
    // The third value holds the answer back: the server records the request, then its handler
    // blocks until release().
    server.answer({200, "too late", true});
    qt::qt_http http;
    http.set_timeout_ms(700);
    answer_box box;
    QElapsedTimer t;
    t.start();
    http.get("http://" + server.host() + "/slow", {}, {}, box.take());
    EXPECT_LT(t.elapsed(), 200);  // the caller never waits
    ASSERT_TRUE(box.wait(5000));
    // The limits are loose on purpose. The timeout is 700 ms, so 500 leaves room for timer slack,
    // and the 5000 above leaves room for a slow machine.
    EXPECT_GE(t.elapsed(), 500);
    EXPECT_TRUE(box.r.failed());
    EXPECT_EQ(box.r.status, 0);
    EXPECT_EQ(box.r.error, "timeout");
    EXPECT_EQ(box.r.body, "");
    server.release();
}

TEST(http_client, a_redirect_is_followed_only_on_the_same_host) {
    local_server server, elsewhere;
    // A success here makes a followed redirect visible: the request would come back with status
    // 200 and the failure check below would catch it.
    elsewhere.fallback = {200, "taken"};
    // The answers are used up in order: /a gets the relative redirect, the follow-up to /moved
    // gets "here", and /b gets the redirect to the second server.
    server.answer({302, "", false, 0, "/moved?x=1"});
    server.answer({200, "here"});
    server.answer({302, "", false, 0, "http://" + elsewhere.host() + "/steal"});
    qt::qt_http http;
    answer_box same, other;
    http.get("http://" + server.host() + "/a", {}, {{"X-Access-Token", "tok"}}, same.take());
    ASSERT_TRUE(same.wait());
    EXPECT_EQ(same.r.body, "here");
    EXPECT_EQ(server.requests().back().target, "/moved?x=1");
    http.get("http://" + server.host() + "/b", {}, {{"X-Access-Token", "tok"}}, other.take());
    ASSERT_TRUE(other.wait());
    EXPECT_TRUE(other.r.failed());
    EXPECT_TRUE(elsewhere.requests().empty());  // the token never left for the other host
}

TEST(http_client, the_default_timeout_is_fifteen_seconds) {
    qt::qt_http http;
    EXPECT_EQ(http.timeout_ms(), 15000);
}

TEST(http_client, tls_is_verified_and_trusts_only_the_system_and_the_ca_file) {
    const auto& c = certificates();
    ASSERT_TRUE(c.ok) << "openssl could not make the test certificates";
    local_server server(c.server_cert, c.server_key);
    ASSERT_TRUE(server.valid());
    server.fallback = {200, "secure"};
    const std::string url = "https://" + server.host() + "/v";

    struct row {
        const char* what;
        std::string ca;  // "" for none
        bool ok;
    };
    // The two refused rows come first. Their handshakes fail before any request is sent, so the
    // server has recorded nothing when the third row succeeds.
    for (const row& r : {row{"no CA file: the test CA is unknown", "", false}, row{"another CA", c.other_ca, false},
                         row{"the CA that signed it", c.ca, true}}) {
        // A new client for each row, so that a CA trusted in one row can't carry over into the
        // next.
        qt::qt_http http;
        if (!r.ca.empty()) {
            ASSERT_TRUE(http.trust_ca_file(QString::fromStdString(r.ca)));
        }
        answer_box box;
        http.get(url, {{"q", "1"}}, {}, box.take());
        ASSERT_TRUE(box.wait()) << r.what;
        // The check works both ways: a row fails if a bad chain is accepted and also if the good
        // one is refused.
        EXPECT_EQ(!box.r.failed(), r.ok) << r.what << ": " << box.r.error;
        if (r.ok) {
            EXPECT_EQ(box.r.body, "secure");
        } else {
            EXPECT_EQ(box.r.status, 0) << r.what;
        }
    }
    // Only the trusted request reached a handler.
    EXPECT_EQ(server.requests().size(), 1u);

    // The right name on a certificate nobody vouches for.
    local_server self(c.untrusted_cert, c.untrusted_key);
    qt::qt_http http;
    // The client trusts the test CA, which did not sign this certificate. As the name matches the
    // address, only the missing chain of trust can make the request fail.
    ASSERT_TRUE(http.trust_ca_file(QString::fromStdString(c.ca)));
    answer_box box;
    http.get("https://" + self.host() + "/v", {}, {}, box.take());
    ASSERT_TRUE(box.wait());
    EXPECT_TRUE(box.r.failed());
    EXPECT_TRUE(self.requests().empty());
}

TEST(http_client, a_ca_file_without_certificates_is_refused) {
    qt::qt_http http;
    EXPECT_FALSE(http.trust_ca_file(QStringLiteral("/nonexistent/ca.pem")));
}

}  // namespace
}  // namespace ravi::test
