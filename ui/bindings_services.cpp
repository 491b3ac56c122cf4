// The service components in the control table: over the game's panels, the
// place of the banner, the donation panel, its message panel, the rewarded
// video's message panel and, on top of everything, the sign-in gate.
#include "services/components.h"
#include "ui/bindings.h"

namespace ravi {

void bindings::add_services(services::components& sv) {
    using K = control_kind;
    auto& shop = sv.shop;
    auto& ads = sv.ads;
    auto& gate = sv.google;

    add("ads_work.standard_banner", &ads.standard_banner, K::panel, -1);

    // Home's shop button opens the donation panel.
    if (const int i = index_of("btn_open_shop"); i >= 0)
        entries_[static_cast<size_t>(i)].action = [&shop] { shop.show_donate_panel(); };

    const int donate = add("shop_mngr.panel_donate", &shop.panel_donate, K::panel, -1, {}, {}, true);
    add("shop_mngr.myskus", &shop.myskus, K::container, donate);
    add("ads_work.btn_reward_video", &ads.btn_reward_video, K::button, donate, [&ads] { ads.Request_reward_video(); });
    const int native = add("ads_work.native_banner", &ads.native_banner, K::panel, donate);
    add("ads_work.adImage_native_banner", &ads.adImage_native_banner, K::image, native);
    add("ads_work.adHeadline_native_banner", &ads.adHeadline_native_banner, K::label, native);
    add("ads_work.adCallToAction_native_banner", &ads.adCallToAction_native_banner, K::label, native);
    add("ads_work.adBody_native_banner", &ads.adBody_native_banner, K::label, native);
    add("shop_mngr.btn_help_buy", plain(), K::button, donate, [&shop] { shop.help_buy(); });
    add("shop_mngr.btn_othergame", plain(), K::button, donate, [&shop] { shop.othergame(); });
    add("shop_mngr.btn_telegram", plain(), K::button, donate, [&shop] { shop.open_telegram(); });
    add("shop_mngr.btn_close_donate", plain(), K::button, donate, [&shop] { shop.close_donate_panel(); });

    const int alert = add("shop_mngr.panel_alert", &shop.panel_alert, K::panel, -1, {}, {}, true);
    add("shop_mngr.txt_msg_alert", &shop.txt_msg_alert, K::label, alert);
    add("shop_mngr.btn_retry", &shop.btn_retry, K::button, alert, [&shop] { shop.retry_chk(); });
    add("shop_mngr.btn_help", &shop.btn_help, K::button, alert, [&shop] { shop.help_buy(); });
    add("shop_mngr.btn_close_alert", plain(), K::button, alert, [&shop] { shop.close_alert_msg(); });

    const int msg = add("ads_work.panel_msg", &ads.panel_msg, K::panel, -1, {}, {}, true);
    add("ads_work.txt_alert_msg", &ads.txt_alert_msg, K::label, msg);
    add("ads_work.btn_close_msg", plain(), K::button, msg, [&ads] { ads.close_alert_msg(); });

    // The gate covers the whole app while it is shown.
    const int signin = add("google_singin.panel_must_signin", &gate.panel_must_signin, K::panel, -1, {}, {}, true);
    add("google_singin.txt_alert", &gate.txt_alert, K::label, signin);
    add("google_singin.btn_singin", &gate.btn_singin, K::button, signin, [&gate] { gate.OnSignIn(); });
}

}  // namespace ravi
