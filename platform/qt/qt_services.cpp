/*
 * Answers sign-in, purchase and advertising requests with failures, and finds and reads the
 * settings file. The service answers share one helper that queues them on the event loop and then
 * runs the refresh hook, so callers meet the same asynchronous order as with a real service.
 * Reading settings is synchronous and reports problems through note instead of failing.
 */
#include "platform/qt/qt_services.h"

#include <QFile>
#include <QStandardPaths>
#include <QTimer>

namespace ravi::qt {

namespace sv = ravi::services;

namespace {
// A zero timer fires only once control is back in the event loop, so f never runs inside the call
// that asked for it. Destroying context drops a queued answer. The hook is copied now: one set
// later does not apply to answers already queued.
template <class F> void later(QObject* context, const std::function<void()>& after, F f) {
    QTimer::singleShot(0, context, [after, f = std::move(f)]() mutable {
        f();
        if (after) after();
    });
}
}  // namespace

void desktop_sign_in::sign_in(sv::sign_in_mode, callback done) {
    later(&context_, after_event, [done = std::move(done)] {
        sv::sign_in_outcome o;
        o.what = sv::sign_in_outcome::kind::failed;
        o.errors.push_back({"DEVELOPER_ERROR", "no account sign-in on this platform"});
        if (done) done(o);
    });
}

void desktop_store::connect(const std::vector<sv::product_def>&, sv::store_listener& listener) {
    // Kept without ownership for later purchases, so the listener must outlive this object's
    // queued answers.
    listener_ = &listener;
    later(&context_, after_event, [l = &listener] { l->on_connect_failed("PurchasingUnavailable"); });
}

void desktop_store::purchase(const std::string& product, const std::string&) {
    // Before connect there is nobody to tell: the purchase gets no answer and the hook does not
    // run.
    if (!listener_) return;
    later(&context_, after_event, [l = listener_, product] { l->on_purchase_failed(product, "PurchasingUnavailable"); });
}

void desktop_ads::initialize(const std::string&, init_callback done) {
    later(&context_, after_event, [done = std::move(done)] {
        if (done) done(false, "no advertising SDK on this platform");
    });
}

void desktop_ads::request(sv::ad_kind, const std::string& zone, int, answer_callback done) {
    // The zone is captured by value, since the caller's string may be gone when the answer runs.
    later(&context_, after_event, [zone, done = std::move(done)] {
        sv::ad_answer a;
        a.zone = zone;
        a.message = "no advertising SDK on this platform";
        if (done) done(a);
    });
}

void desktop_ads::show(sv::ad_kind, const std::string& response_id, std::vector<int>, event_callback events) {
    later(&context_, after_event, [response_id, events = std::move(events)] {
        sv::ad_event e;
        e.what = sv::ad_event::kind::show_error;
        e.response_id = response_id;
        e.message = "no advertising SDK on this platform";
        if (events) events(e);
    });
}

QString settings_path() {
    const QString env = qEnvironmentVariable("RAVI_SETTINGS");
    // A variable that is set but empty counts as unset.
    if (!env.isEmpty()) return env;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/settings.ini");
}

sv::deploy_settings read_settings(const QString& path, const std::function<void(const std::string&)>& note) {
    QFile f(path);
    // Tested apart from opening, so the note can tell a missing file from an unreadable one. An
    // empty note would throw when called, so callers must pass a real function.
    if (!f.exists()) {
        note("settings: no settings file at " + path.toStdString() + "; every service setting is missing");
        return {};
    }
    if (!f.open(QIODevice::ReadOnly)) {
        note("settings: the settings file at " + path.toStdString() + " cannot be read; every service setting is missing");
        return {};
    }
    auto s = sv::deploy_settings::parse(f.readAll().toStdString());
    // Bad lines are named by number only, which keeps their contents out of the log; neither kind
    // of problem stops the settings from being returned.
    for (int line : s.bad_lines()) note("settings: line " + std::to_string(line) + " is not key = value; skipped");
    for (const auto& k : s.unknown_keys()) note("settings: unknown key " + k + "; ignored");
    return s;
}

}  // namespace ravi::qt
