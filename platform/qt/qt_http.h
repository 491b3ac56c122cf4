#pragma once
// The HTTP client on QNetworkAccessManager. Certificates are always
// verified: trust comes from the system, plus the certificate authorities of
// a CA file when the settings name one (for tests). A request that takes
// longer than the transfer timeout counts as failed. Nothing it logs carries
// an address: a query may hold a key.

#include <functional>
#include <memory>

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>

#include "core/platform.h"

class QNetworkAccessManager;
class QNetworkRequest;

namespace ravi::qt {

class qt_http : public http_client {
public:
    qt_http();
    ~qt_http() override;
    qt_http(const qt_http&) = delete;
    qt_http& operator=(const qt_http&) = delete;

    void get(const std::string& url, const params& query, const headers& hdrs, callback done) override;
    void post_form(const std::string& url, const params& form, const headers& hdrs, callback done) override;

    void set_timeout_ms(int64_t ms) { timeout_ms_ = ms > 0 ? ms : 15000; }
    int64_t timeout_ms() const { return timeout_ms_; }
    // Adds the PEM certificates of the file to the trusted ones; false when it holds none.
    bool trust_ca_file(const QString& path);

    // Runs after each answer was handed out (the views refresh there).
    std::function<void()> after_answer;

private:
    void send(const std::string& url, const headers& hdrs, const std::string* form_body, callback done);
    std::unique_ptr<QNetworkAccessManager> nam_;  // made with the first request
    QList<QSslCertificate> extra_cas_;
    int64_t timeout_ms_ = 15000;
    QObject context_;  // answers still on their way die with the client
};

}  // namespace ravi::qt
