#pragma once
// What one run of the driver holds: the headless platform, the controller
// and its control table once started, and how far each recorder was dumped.

#include <memory>
#include <stdexcept>
#include <string>

#include "core/game_ctrl.h"
#include "platform/headless/headless.h"
#include "platform/headless/scripted_services.h"
#include "services/components.h"
#include "services/settings.h"
#include "ui/bindings.h"

namespace ravi::drive {

// Answers the game's draws from the scripted source. A queued value outside
// a draw's range becomes an error of the current line instead of an exception:
// a draw made inside a scheduler task could not carry one out.
class guarded_random : public random_source {
public:
    explicit guarded_random(headless::scripted_random& r) : r_(r) {}
    int32_t range(int32_t lo, int32_t hi) override {
        try {
            return r_.range(lo, hi);
        } catch (const std::out_of_range& e) {
            if (failure.empty()) failure = e.what();
            return lo;  // in range, so the game stays sound until the line is reported
        }
    }
    std::string failure;

private:
    headless::scripted_random& r_;
};

struct session {
    headless::headless_platform hp;
    guarded_random rnd{hp.random};
    platform view{hp.store, hp.sound, hp.clock, rnd, hp.screen, hp.device, hp.log, hp.http, &hp.clipboard};
    std::unique_ptr<game_ctrl> g;
    // The sign-in gate, the shop and advertising on scripted services.
    headless::scripted_services svc;
    services::deploy_settings settings;
    std::unique_ptr<services::components> sv;
    std::unique_ptr<bindings> ui;
    // How much of each recorder earlier dumps have handed out.
    size_t sounds_seen = 0, draws_seen = 0, log_seen = 0, http_seen = 0;
    size_t sign_in_seen = 0, store_seen = 0, ads_seen = 0, urls_seen = 0;

    session() { services::ads_work::forget_responses(); }
    ~session() {
        // The services lean on the controller's scheduler: they go first.
        ui.reset();
        sv.reset();
    }

    game_ctrl& game() { return *g; }
};

// A command that cannot run (code 1) or a malformed line (code 2).
struct failure {
    int code;
    std::string what;
};
[[noreturn]] inline void fail(std::string what) { throw failure{1, std::move(what)}; }
[[noreturn]] inline void malformed(std::string what) { throw failure{2, std::move(what)}; }

}  // namespace ravi::drive
