#pragma once
// Advertising: a rewarded video, an interstitial, a standard banner and a
// native banner served by the advertising SDK. Each placement is requested
// (the SDK answers with a response identifier, kept per placement) and then
// shown. Nothing here touches the game; the rewarded video earns a thank-you.

#include <string>

#include "core/controls.h"
#include "core/platform.h"
#include "services/service_api.h"
#include "services/settings.h"

namespace ravi::services {

class ads_work {
public:
    ads_work(platform& p, ad_sdk& sdk, const deploy_settings& settings);
    ads_work(const ads_work&) = delete;
    ads_work& operator=(const ads_work&) = delete;

    void start();  // initialises the SDK

    void Request_reward_video();
    void Show_reward_video();
    void give_reward();
    void Request_Interstitial();
    void Show_Interstitial();
    void Request_standard_banner();
    void Show_standard_banner();
    void Hide_standard_banner();
    void Display_standard_banner();
    void Destroy_standard_banner();
    void Request_native_banner();
    void Show_native_banner();
    void show_alert_msg(const std::string& msg);
    void close_alert_msg() { panel_msg.shown = false; }  // the message panel's close button

    // Settings.
    std::string AdsKey;
    std::string ZoneID_reawrd_video, ZoneID_Interstitial, ZoneID_standard_banner, ZoneID_native_banner;

    // The last ad the SDK delivered per placement: shared by every instance, for the run.
    static inline std::string _responseId_reward_video;
    static inline std::string _responseId_Interstitial;
    static inline std::string _responseId_standard_banner;
    static inline std::string _responseId_native_banner;
    static void forget_responses();  // a fresh run (tests)

    image adImage_native_banner{false, ""};
    label adHeadline_native_banner;
    label adCallToAction_native_banner;
    label adBody_native_banner;
    panel native_banner;  // holds the four views; shown once an ad fills them
    panel panel_msg;
    bool has_panel_msg = true;  // a screen may come without the message panel
    label txt_alert_msg;
    button btn_reward_video{false, true};  // shown when the rewarded video can be asked for
    panel standard_banner;                 // where the standard banner sits, shown while it is

private:
    bool can_request(const std::string& zone) const { return sdk_ready_ && !zone.empty(); }
    void log_(const std::string& line) { plat_.log.write(line); }
    platform& plat_;
    ad_sdk& sdk_;
    bool sdk_ready_ = false;  // has a key: the SDK was asked to initialise
};

}  // namespace ravi::services
