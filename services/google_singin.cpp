/*
 * Keeps a sign-in gate up on Android until the device has signed up once. start() shows the gate
 * unless the stored singup flag is 1; the sign-in calls fill one shared configuration and all end
 * in OnAuthenticationFinished(). Success stores the account's email and name with the flag, and
 * set_data() reports the sign-up to the service a second later, reading them back from the store.
 */
#include "services/google_singin.h"

namespace ravi::services {

google_singin::google_singin(platform& p, scheduler& s, sign_in_service& svc, const deploy_settings& settings)
    : webClientId(settings.get_or("web_client_id", "")),
      keyc(settings.get_or("service_key", "")),
      service_host(settings.get_or("service_host", "")),
      plat_(p),
      sched_(s),
      svc_(svc) {
    configuration.web_client_id = webClientId;
    configuration.request_id_token = true;
}

// set_data() uses this object after its wait, and the scheduler is not owned here, so a task still
// waiting must be stopped before the members go.
google_singin::~google_singin() {
    for (task_id t : data_tasks_) sched_.stop(t);
}

void google_singin::start() {
    if (!plat_.device.is_android()) return;  // the gate never shows anywhere else
    // A missing setting turns off what needs it, and says so once, by name.
    if (webClientId.empty()) {
        gate_usable_ = false;
        plat_.log.write("google_singin: setting web_client_id is missing; the sign-in gate is off");
    }
    if (service_host.empty()) plat_.log.write("google_singin: setting service_host is missing; no sign-up report");
    if (keyc.empty()) plat_.log.write("google_singin: setting service_key is missing; no sign-up report");
    if (gate_usable_ && plat_.store.get_int("singup") != 1) {
        panel_must_signin.shown = true;
        // A damaged flag cannot say that this device signed up: the gate asks again, and says why.
        const stored_kind k = plat_.store.kind("singup");
        // An absent key is a new device and gets the gate without a message, and so does an
        // integer other than 1, such as 0. A string under this key brings both the gate and the
        // message.
        if (k != stored_kind::none && k != stored_kind::integer)
            show_alert("اطلاعات ورود ذخیره شده خوانا نبود؛ لطفا دوباره وارد شوید");
    }
}

bool google_singin::chkping() const { return plat_.device.network_reachable(); }

void google_singin::show_alert(const std::string& msg) { txt_alert.text = msg; }

void google_singin::OnSignIn() {
    if (!chkping()) {
        show_alert("اینترنت را بررسی کنید");
        return;
    }
    show_alert("در حال اتصال به گوگل....لطفا تا اتمام زمان اتصال صبر کنید");
    // The configuration outlives the call, so what a games sign-in changed has to be set back
    // here.
    configuration.use_games = false;
    configuration.request_email = true;
    configuration.request_id_token = true;
    configuration.request_profile = true;
    svc_.configure(configuration);
    svc_.sign_in(sign_in_mode::interactive, [this](const sign_in_outcome& o) { OnAuthenticationFinished(o); });
}

// Sets only the two fields that OnGamesSignIn() changes; request_email and request_profile keep
// what an earlier OnSignIn() gave them. The result takes the same path as an interactive sign-in.
void google_singin::OnSignInSilently() {
    configuration.use_games = false;
    configuration.request_id_token = true;
    svc_.configure(configuration);
    svc_.sign_in(sign_in_mode::silent, [this](const sign_in_outcome& o) { OnAuthenticationFinished(o); });
}

void google_singin::OnGamesSignIn() {
    configuration.use_games = true;
    configuration.request_id_token = false;
    svc_.configure(configuration);
    svc_.sign_in(sign_in_mode::interactive, [this](const sign_in_outcome& o) { OnAuthenticationFinished(o); });
}

// The stored singup flag is not touched, so signing out does not bring the gate back at the next
// start.
void google_singin::OnSignOut() { svc_.sign_out(); }

void google_singin::OnDisconnect() { svc_.disconnect(); }

void google_singin::OnAuthenticationFinished(const sign_in_outcome& o) {
    switch (o.what) {
        case sign_in_outcome::kind::failed:
            if (!o.errors.empty()) {
                const auto& e = o.errors.front();
                show_alert(e.code_name + " " + e.message + "خطا:");
                plat_.log.write("sign-in failed: " + e.code_name + " " + e.message);
            } else {
                show_alert(o.failure_text + "مشکل در اتصال:");
            }
            // Offers the button again for another try; the gate stays as it was.
            btn_singin.shown = true;
            return;
        case sign_in_outcome::kind::cancelled:
            show_alert("اتصال به حساب کاربری لغو شد...");
            btn_singin.shown = true;
            return;
        case sign_in_outcome::kind::success:
            panel_must_signin.shown = false;
            // Stored before the report is started, since chkuserhast() takes email and name from
            // the store.
            plat_.store.set_string("email", o.email);
            plat_.store.set_string("name", o.display_name);
            plat_.store.set_int("singup", 1);
            if (!plat_.store.flush())
                plat_.log.write("google_singin: the sign-up flag could not be stored; the gate shows again next start");
            // The handle is kept so that the destructor can stop the task during its wait.
            data_tasks_.push_back(sched_.start(set_data()));
            return;
    }
}

task google_singin::set_data() {
    co_await sched_.wait(1000);
    show_alert("با موفقیت انجام شد");
    btn_singin.shown = false;
    panel_must_signin.shown = false;
    chkuserhast();
}

void google_singin::chkuser() { chkuserhast(); }

void google_singin::chkuserhast() {
    if (service_host.empty() || keyc.empty()) return;  // said once at start
    // A model X with 4096 MB of memory is sent as X-4096.
    const std::string phone_model = plat_.device.model() + "-" + std::to_string(plat_.device.memory_mb());
    const http_client::params query = {
        {"stuff", "chkuser"},
        {"sckey", keyc},
        {"system", plat_.device.device_id()},
        {"usernameplayer", plat_.store.get_string("email")},
        {"displayname", plat_.store.get_string("name")},
        {"phone_model", phone_model},
    };
    // Neither the answer nor a failure changes anything: the device stays signed up.
    plat_.http.get("https://" + service_host + "/velmora.php", query, {}, [](const http_response&) {});
}

}  // namespace ravi::services
