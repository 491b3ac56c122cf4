/*
 * Sends GET and form POST requests and hands each finished reply to its callback as a plain
 * response. The two public calls only prepare the address or the body; send builds the request,
 * its TLS settings and the reply handler. Nothing blocks: callbacks run later from the event loop.
 * TLS settings are built per request, so a CA file added later affects only requests sent after
 * it.
 */
#include "platform/qt/qt_http.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>

namespace ravi::qt {

qt_http::qt_http() = default;
// context_ goes first (declared last): no answer reaches a callback while the replies are torn down.
qt_http::~qt_http() = default;

// FixedString takes the path literally, so wildcard characters in it match nothing else. Repeated
// calls add to the list, and a failed one leaves it unchanged.
bool qt_http::trust_ca_file(const QString& path) {
    const auto certs = QSslCertificate::fromPath(path, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    if (certs.isEmpty()) return false;
    extra_cas_ += certs;
    return true;
}

void qt_http::get(const std::string& url, const params& query, const headers& hdrs, callback done) {
    std::string full = url;
    // An address that already has a query is extended: "/a?x=1" with y=2 becomes "/a?x=1&y=2".
    if (!query.empty()) full += (url.find('?') == std::string::npos ? "?" : "&") + encode_params(query);
    send(full, hdrs, nullptr, std::move(done));
}

void qt_http::post_form(const std::string& url, const params& form, const headers& hdrs, callback done) {
    const std::string body = encode_params(form);
    // The pointer to this local is enough, since send copies the body before it returns; a null
    // pointer there selects GET.
    send(url, hdrs, &body, std::move(done));
}

void qt_http::send(const std::string& url, const headers& hdrs, const std::string* form_body, callback done) {
    if (!nam_) nam_ = std::make_unique<QNetworkAccessManager>();
    // Already percent-encoded: taken as it is, so the server sees exactly these bytes.
    const QUrl qurl = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
    QNetworkRequest req(qurl);
    req.setTransferTimeout(static_cast<int>(timeout_ms_));
    // A redirect to another host would carry the request's key or token there.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extra_cas_.isEmpty()) tls.addCaCertificates(extra_cas_);
    req.setSslConfiguration(tls);
    for (const auto& [k, v] : hdrs) req.setRawHeader(QByteArray::fromStdString(k), QByteArray::fromStdString(v));

    QNetworkReply* reply;
    if (form_body) {
        // Set after the caller's headers, so it replaces a Content-Type given among them.
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = nam_->post(req, QByteArray::fromStdString(*form_body));
    } else {
        reply = nam_->get(req);
    }
    QObject::connect(reply, &QNetworkReply::finished, &context_, [this, reply, done = std::move(done)] {
        http_response r;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Status 0 means no HTTP answer arrived, such as after a refused connection.
        r.status = status.isValid() ? status.toInt() : 0;
        r.body = reply->readAll().toStdString();
        if (reply->error() != QNetworkReply::NoError) {
            // The error's name, never its text: Qt's texts quote the address.
            const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
            // Qt reports an expired transfer timeout as a cancelled operation, and nothing here
            // cancels a reply otherwise.
            r.error = reply->error() == QNetworkReply::OperationCanceledError ? "timeout" : (name ? name : "error");
            // A 404 is an error too, but it has a status, so its body is kept for the caller.
            if (r.status == 0) r.body.clear();
        }
        // Deletion is deferred because this runs inside the reply's own signal.
        reply->deleteLater();
        if (done) done(r);
        // Read through this after done has run, so done must not destroy the client.
        if (after_answer) after_answer();
    });
}

}  // namespace ravi::qt
