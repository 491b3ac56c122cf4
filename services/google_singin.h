#pragma once
// The sign-in gate: on Android, a panel covers the app until an account
// sign-in succeeds once on the device; then the account is stored, the device
// is marked signed up for good, and a sign-up report goes to the maker's web
// service. Shares nothing with the game but the screen.

#include <string>
#include <vector>

#include "core/controls.h"
#include "core/platform.h"
#include "core/scheduler.h"
#include "services/service_api.h"
#include "services/settings.h"

namespace ravi::services {

class google_singin {
public:
    google_singin(platform& p, scheduler& s, sign_in_service& svc, const deploy_settings& settings);
    ~google_singin();
    google_singin(const google_singin&) = delete;
    google_singin& operator=(const google_singin&) = delete;

    void start();  // shows the gate if needed

    void OnSignIn();  // btn_singin
    void OnSignInSilently();
    void OnGamesSignIn();
    void OnSignOut();
    void OnDisconnect();
    void OnAuthenticationFinished(const sign_in_outcome& outcome);
    task set_data();
    void chkuser();
    void chkuserhast();  // sends the report; the answer is not read
    bool chkping() const;
    void show_alert(const std::string& msg);

    // Settings; kept here and handed only to the services that need them.
    std::string webClientId;
    std::string keyc;
    std::string service_host;

    sign_in_config configuration;
    panel panel_must_signin;
    button btn_singin;
    label txt_alert;

private:
    platform& plat_;
    scheduler& sched_;
    sign_in_service& svc_;
    bool gate_usable_ = true;  // false without a web client identifier
    std::vector<task_id> data_tasks_;
};

}  // namespace ravi::services
