// What a broken network does to the HTTP client: a peer that hangs up at
// once, one that cuts the body short, one that speaks no HTTP, one that sends
// a flood. Each ends in one answer, on time: a failure (which every service
// turns into its own message, as its tests on the scripted client show), or
// the body whole.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <gtest/gtest.h>

#include "platform/qt/qt_http.h"
#include "spin_until.h"

namespace {

// Answers every connection with `bytes`, then hangs up.
struct raw_server {
    QTcpServer server;
    QByteArray bytes;
    explicit raw_server(QByteArray b) : bytes(std::move(b)) {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                // Once the request is in, so the client is surely reading.
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    s->readAll();
                    if (!bytes.isEmpty()) s->write(bytes);
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/x"; }
};

using ravi::test::spin_until;

// One GET, the event loop run until its answer (10 s at most); `answers` counts what came.
ravi::http_response get_once(ravi::qt::qt_http& http, const std::string& url, int& answers) {
    ravi::http_response r;
    http.get(url, {}, {}, [&](const ravi::http_response& a) {
        r = a;
        ++answers;
    });
    spin_until([&] { return answers > 0; }, 10000);
    return r;
}

TEST(network_faults, every_broken_answer_ends_in_one_failure_within_the_timeout) {
    const std::pair<const char*, QByteArray> rows[] = {
        {"hangs up without a word", QByteArray()},
        {"cuts the body short", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n{\"purchaseState\": 0"},
        {"speaks no HTTP", "SSH-2.0-OpenSSH_9.2\r\n"},
        {"breaks off mid-header", "HTTP/1.1 200 OK\r\nContent-Le"},
        {"a chunk longer than what follows", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFF\r\nab"},
    };
    ravi::qt::qt_http http;
    http.set_timeout_ms(3000);
    for (const auto& [what, bytes] : rows) {
        SCOPED_TRACE(what);
        raw_server peer(bytes);
        ASSERT_TRUE(peer.server.isListening());
        int answers = 0;
        const ravi::http_response r = get_once(http, peer.url(), answers);
        ASSERT_EQ(answers, 1);
        EXPECT_TRUE(r.failed());
        EXPECT_FALSE(r.error.empty());
        EXPECT_NE(r.error, "timeout");  // found out, not waited out
        spin_until([] { return false; }, 50);  // nothing more comes
        EXPECT_EQ(answers, 1);
    }
}

TEST(network_faults, a_flood_of_garbage_arrives_whole_as_a_body_for_the_service_to_refuse) {
    QByteArray flood(4 * 1024 * 1024, '<');
    raw_server peer("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(flood.size()) + "\r\n\r\n" + flood);
    ravi::qt::qt_http http;
    int answers = 0;
    const ravi::http_response r = get_once(http, peer.url(), answers);
    ASSERT_EQ(answers, 1);
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.body.size(), static_cast<size_t>(flood.size()));
}

}  // namespace
