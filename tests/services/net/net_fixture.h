#pragma once
// The Qt HTTP client, a local server, and a way to let the event loop run
// until an answer has come.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include "platform/qt/qt_http.h"
#include "tests/services/net/certificates.h"
#include "tests/services/net/local_server.h"
#include "tests/spin_until.h"

namespace ravi::test {

// Made once: openssl runs for the whole suite, not for each test.
inline const test_certificates& certificates() {
    static const test_certificates certs;
    return certs;
}

struct answer_box {
    bool arrived = false;
    http_response r;
    http_client::callback take() {
        return [this](const http_response& a) {
            r = a;
            arrived = true;
        };
    }
    bool wait(int ms = 10000) { return spin_until([this] { return arrived; }, ms); }
};

}  // namespace ravi::test
