#pragma once
// The desktop has no account sign-in, no app store and no advertising SDK:
// these stand in for them and say so, later on the event loop, as the real
// services would answer. The sign-in gate never shows off Android; the store
// connection fails with a reason and the SDK's initialisation fails, both
// written to the log by the components. Also: where the settings file is.

#include <functional>

#include <QObject>
#include <QString>

#include "services/service_api.h"
#include "services/settings.h"

namespace ravi::qt {

class desktop_sign_in : public services::sign_in_service {
public:
    void configure(const services::sign_in_config&) override {}
    void sign_in(services::sign_in_mode mode, callback done) override;
    void sign_out() override {}
    void disconnect() override {}
    std::function<void()> after_event;

private:
    QObject context_;
};

class desktop_store : public services::store_service {
public:
    void connect(const std::vector<services::product_def>& products, services::store_listener& listener) override;
    void purchase(const std::string& product, const std::string& payload) override;
    void complete(const std::string&, const std::string&) override {}
    std::function<void()> after_event;

private:
    services::store_listener* listener_ = nullptr;
    QObject context_;
};

class desktop_ads : public services::ad_sdk {
public:
    void initialize(const std::string& key, init_callback done) override;
    void set_consent(bool) override {}
    void set_log_level(int) override {}
    void request(services::ad_kind kind, const std::string& zone, int size, answer_callback done) override;
    void show(services::ad_kind kind, const std::string& response_id, std::vector<int> gravity,
              event_callback events) override;
    void hide_banner(const std::string&) override {}
    void display_banner(const std::string&) override {}
    void destroy_banner(const std::string&) override {}
    void register_native_views(const std::string&) override {}
    std::function<void()> after_event;

private:
    QObject context_;
};

struct desktop_services {
    desktop_sign_in sign_in;
    desktop_store store;
    desktop_ads ads;
    services::service_platform view{sign_in, store, ads};
    // The views refresh after every answer.
    void set_after_event(const std::function<void()>& fn) {
        sign_in.after_event = fn;
        store.after_event = fn;
        ads.after_event = fn;
    }
};

// The settings file: $RAVI_SETTINGS when set, else settings.ini in the
// application's config folder.
QString settings_path();
// Reads it; a missing or unreadable file gives no settings. `note` is told
// what happened, in words that hold no value of the file.
services::deploy_settings read_settings(const QString& path, const std::function<void(const std::string&)>& note);

}  // namespace ravi::qt
