/*
 * Gives service tests a full set of made-up settings and a fixture in which the components run
 * without network, real time or a screen. A test queues HTTP answers, calls start() to build the
 * components and bindings on the controller's scheduler, then moves the time on with advance().
 * What happened is read back from the recorded requests and log lines. The settings function also
 * serves tests that use real HTTP, which replace the hosts with their own server's.
 */
#pragma once
// The service components on the scripted services of the headless platform,
// beside a controller, with the control table; for the services' tests.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_ctrl.h"
#include "platform/headless/headless.h"
#include "platform/headless/scripted_services.h"
#include "services/components.h"
#include "services/settings.h"
#include "tests/done.h"
#include "ui/bindings.h"

namespace ravi::test {

// Every setting, with values that are easy to find again.
inline services::deploy_settings full_settings() {
    services::deploy_settings s;
    const std::pair<const char*, const char*> values[] = {
        {"web_client_id", "123456789012-0a1b2c3d4e5f6g7h8i9j0k1l2m3n4o5p.apps.googleusercontent.com"},
        {"service_host", "maker.test"},
        {"service_key", "SeRvIcE-kEy-4711"},
        {"market", "cafebazar"},
        {"products", R"([{"id": "donate_small", "type": "consumable"}, {"id": "donate_big", "type": "nonconsumable"}])"},
        {"package_name", "ir.ravi.app"},
        {"bazaar_host", "bazaar.test"},
        {"myket_host", "myket.test"},
        {"client_id_cafebazar", "ClIeNt-Id-0815"},
        {"client_secret_cafebazar", "ClIeNt-SeCrEt-2342"},
        {"cafebazar_token", "ReFrEsH-tOkEn-1337"},
        {"myket_token", "MyKeT-tOkEn-9001"},
        {"link_help_buy", "https://maker.test/help"},
        {"link_other_apps", "https://maker.test/apps"},
        {"link_telegram", "https://t.me/maker"},
        {"ads_key", "adskeyadskeyadskeyadskeyadskeyadskeyadskeyadskeyadskeyadskeyadskeyad"},
        {"zone_reward_video", "5f0a1b2c3d4e5f6a7b8c9d01"},
        {"zone_interstitial", "5f0a1b2c3d4e5f6a7b8c9d02"},
        {"zone_standard_banner", "5f0a1b2c3d4e5f6a7b8c9d03"},
        {"zone_native_banner", "5f0a1b2c3d4e5f6a7b8c9d04"},
    };
    for (const auto& [k, v] : values) s.set(k, v);
    return s;
}

// The order of the members matters. The controller is built from hp, and the components from the
// controller's scheduler; destruction runs the other way, so the bindings go before the components
// they point to.
struct services_fixture : ::testing::Test {
    headless::headless_platform hp;
    game_ctrl g{hp.view};
    headless::scripted_services svc;
    services::deploy_settings settings = full_settings();
    std::unique_ptr<services::components> sv;
    std::unique_ptr<bindings> ui;

    // This state belongs to the class rather than to an object, so without the call one test's ad
    // responses could show up in the next.
    void SetUp() override { services::ads_work::forget_responses(); }

    // The screen comes up: the controller, then the components.
    void start(bool android = true) {
        // The platform flag and the timeout are set before anything is built, so the components
        // and controller meet them from their first step.
        hp.device.android = android;
        hp.http.timeout_ms = settings.http_timeout_ms();
        sv = std::make_unique<services::components>(hp.view, g.sched, svc.view, settings);
        // The bindings get a bare pointer, so the components have to exist first and stay alive as
        // long as the bindings do.
        ui = std::make_unique<bindings>(g, sv.get());
        g.start_up();
        sv->start();
    }
    // Moves the scheduler, the headless platform and the scripted services on together, so timers
    // and scripted events share one time.
    void advance(int64_t ms) { headless::advance(g.sched, hp, &svc, ms); }

    // Queue the answer before the request that should receive it. Status 0 stands for a connection
    // that failed and gets an error text; a status such as 404 is a real answer and leaves the
    // error empty.
    void answer_http(int status, const std::string& body) {
        http_response r;
        r.status = status;
        r.body = body;
        if (status == 0) r.error = "connection error";
        hp.http.queue_answer(r);
    }
    // Empty when nothing was requested, since back() on an empty list is undefined.
    std::string last_url() const { return hp.http.requests.empty() ? "" : hp.http.requests.back()["url"].get<std::string>(); }
    // Matches a whole line exactly, whereas lines_naming() counts the lines that contain the key
    // anywhere.
    bool logged(const std::string& line) const {
        return std::find(hp.log.lines.begin(), hp.log.lines.end(), line) != hp.log.lines.end();
    }
    size_t lines_naming(const std::string& key) const {
        return static_cast<size_t>(std::count_if(hp.log.lines.begin(), hp.log.lines.end(),
                                                 [&](const std::string& l) { return l.find(key) != std::string::npos; }));
    }
};

}  // namespace ravi::test
