/*
 * Runs four ad placements through the SDK in two steps: a request brings back a response id, and
 * showing the ad passes that id on. start() has to come first, since until it finds a key
 * can_request() turns requests away without a word. The rewarded video goes from answer to
 * playback by itself, while the other placements wait for a separate show call. The ids are
 * static, so an ad requested by one instance can be shown by another.
 */
#include "services/ads_work.h"

namespace ravi::services {

ads_work::ads_work(platform& p, ad_sdk& sdk, const deploy_settings& settings)
    : AdsKey(settings.get_or("ads_key", "")),
      ZoneID_reawrd_video(settings.get_or("zone_reward_video", "")),
      ZoneID_Interstitial(settings.get_or("zone_interstitial", "")),
      ZoneID_standard_banner(settings.get_or("zone_standard_banner", "")),
      ZoneID_native_banner(settings.get_or("zone_native_banner", "")),
      plat_(p),
      sdk_(sdk) {}

// Clears the ids shared by all instances, after which the show calls log that no ad was delivered
// and the other banner calls return at once. The SDK is not told, and panels already shown stay as
// they are.
void ads_work::forget_responses() {
    _responseId_reward_video.clear();
    _responseId_Interstitial.clear();
    _responseId_standard_banner.clear();
    _responseId_native_banner.clear();
}

void ads_work::start() {
    // A missing setting turns off what needs it, and says so once, by name.
    if (AdsKey.empty()) {
        log_("ads_work: setting ads_key is missing; no advertising");
    } else {
        // Set before the SDK has answered: requests are let through once initialisation was asked
        // for, and a failed one is logged without turning this back.
        sdk_ready_ = true;
        sdk_.initialize(AdsKey, [this](bool ok, const std::string& text) {
            log_(ok ? text + " Initialized Successfully." : text);
        });
        sdk_.set_consent(true);  // the app does not ask the user
        sdk_.set_log_level(3);
    }
    const std::pair<const std::string*, const char*> zones[] = {
        {&ZoneID_reawrd_video, "zone_reward_video"},
        {&ZoneID_Interstitial, "zone_interstitial"},
        {&ZoneID_standard_banner, "zone_standard_banner"},
        {&ZoneID_native_banner, "zone_native_banner"}};
    // Without a key the message above already covers all placements, so the zones are named one by
    // one only when there is a key.
    if (sdk_ready_)
        for (const auto& [zone, key] : zones)
            if (zone->empty()) log_(std::string("ads_work: setting ") + key + " is missing; that placement is off");
    // Has to follow the key check, because can_request() reads sdk_ready_; with no key or no zone
    // the button stays hidden.
    btn_reward_video.shown = can_request(ZoneID_reawrd_video);
}

void ads_work::show_alert_msg(const std::string& msg) {
    if (has_panel_msg) panel_msg.shown = true;
    txt_alert_msg.text = msg;
}

// ---- rewarded video ----

void ads_work::Request_reward_video() {
    if (!can_request(ZoneID_reawrd_video)) return;
    show_alert_msg("در حال دریافت اطلاعات ویدیو...");
    sdk_.request(ad_kind::reward_video, ZoneID_reawrd_video, 0, [this](const ad_answer& a) {
        if (!a.ok) {
            log_("Error " + a.message);
            show_alert_msg("خطا: " + a.message);
            return;
        }
        log_("on response " + a.response_id);
        // Stored before the call below, which reads the id from here and not from the answer. A
        // failed request returns earlier and leaves a previous id in place.
        _responseId_reward_video = a.response_id;
        Show_reward_video();
    });
}

void ads_work::Show_reward_video() {
    if (_responseId_reward_video.empty()) {
        log_("Show_reward_video: no ad delivered yet");
        return;
    }
    show_alert_msg("شَروع پخش ویدیو...");
    sdk_.show(ad_kind::reward_video, _responseId_reward_video, {}, [this](const ad_event& e) {
        switch (e.what) {
            case ad_event::kind::opened:
                // Put up as soon as the video opens, so that closing it early leaves this text
                // standing; the closed event only logs. A reward overwrites it, and give_reward()
                // then replaces the waiting text at once.
                show_alert_msg("ویدیو کامل دیده نشد!");
                log_("onOpenAd " + e.zone);
                break;
            case ad_event::kind::rewarded:
                log_("onReward " + e.zone);
                show_alert_msg("در حال دریافت جایزه...");
                give_reward();
                break;
            case ad_event::kind::closed: log_("onCloseAd " + e.zone); break;
            case ad_event::kind::show_error:
                show_alert_msg("خطا: " + e.message);
                log_("onError " + e.message);
                break;
        }
    });
}

void ads_work::give_reward() { show_alert_msg("جایزه داده شد"); }

// ---- interstitial and banners: the log only ----

namespace {
// The logger is copied into the returned callback, because the SDK may call it after the show
// method has returned. A reward is passed over, since these placements give none.
template <class Log> ad_sdk::event_callback logged_events(Log log) {
    return [log](const ad_event& e) {
        switch (e.what) {
            case ad_event::kind::opened: log("onOpenAd " + e.zone); break;
            case ad_event::kind::closed: log("onCloseAd " + e.zone); break;
            case ad_event::kind::show_error: log("onError " + e.message); break;
            case ad_event::kind::rewarded: break;
        }
    };
}
}  // namespace

void ads_work::Request_Interstitial() {
    if (!can_request(ZoneID_Interstitial)) return;
    sdk_.request(ad_kind::interstitial, ZoneID_Interstitial, 0, [this](const ad_answer& a) {
        if (!a.ok) return log_("Error " + a.message);
        log_("on response " + a.response_id);
        // Kept for a later Show_Interstitial(); nothing is shown here.
        _responseId_Interstitial = a.response_id;
    });
}

void ads_work::Show_Interstitial() {
    if (_responseId_Interstitial.empty()) return log_("Show_Interstitial: no ad delivered yet");
    sdk_.show(ad_kind::interstitial, _responseId_Interstitial, {}, logged_events([this](const std::string& l) { log_(l); }));
}

void ads_work::Request_standard_banner() {
    if (!can_request(ZoneID_standard_banner)) return;
    sdk_.request(ad_kind::standard_banner, ZoneID_standard_banner, 1, [this](const ad_answer& a) {
        if (!a.ok) return log_("Error " + a.message);
        log_("on response " + a.response_id);
        _responseId_standard_banner = a.response_id;
    });
}

void ads_work::Show_standard_banner() {
    if (_responseId_standard_banner.empty()) return log_("Show_standard_banner: no ad delivered yet");
    sdk_.show(ad_kind::standard_banner, _responseId_standard_banner, {2, 5}, [this](const ad_event& e) {
        // The panel follows the opened event and not the show call, so a show error leaves it as
        // it was. The event then goes through the common logger, built and called on the spot.
        if (e.what == ad_event::kind::opened) standard_banner.shown = true;
        logged_events([this](const std::string& l) { log_(l); })(e);
    });
}

// With no banner delivered there is nothing to hide, redisplay or destroy.
void ads_work::Hide_standard_banner() {
    if (_responseId_standard_banner.empty()) return;
    sdk_.hide_banner(_responseId_standard_banner);
    standard_banner.shown = false;
}

void ads_work::Display_standard_banner() {
    if (_responseId_standard_banner.empty()) return;
    sdk_.display_banner(_responseId_standard_banner);
    standard_banner.shown = true;
}

void ads_work::Destroy_standard_banner() {
    if (_responseId_standard_banner.empty()) return;
    sdk_.destroy_banner(_responseId_standard_banner);
    standard_banner.shown = false;
}

void ads_work::Request_native_banner() {
    if (!can_request(ZoneID_native_banner)) return;
    sdk_.request(ad_kind::native_banner, ZoneID_native_banner, 0, [this](const ad_answer& a) {
        if (!a.ok) return log_("Error " + a.message);
        log_("On Response " + a.response_id);
        _responseId_native_banner = a.response_id;
    });
}

void ads_work::Show_native_banner() {
    if (_responseId_native_banner.empty()) return log_("Show_native_banner: no ad delivered yet");
    // A copy, because a later request can replace the shared id while this ad's events are still
    // coming; the views must be registered under the ad that filled them.
    const std::string id = _responseId_native_banner;
    sdk_.show(ad_kind::native_banner, id, {}, [this, id](const ad_event& e) {
        if (e.what == ad_event::kind::show_error) return log_("onError " + e.message);
        if (e.what != ad_event::kind::opened) return;
        log_("onOpenAd " + e.zone);
        adHeadline_native_banner.text = e.content.title;
        adCallToAction_native_banner.text = e.content.call_to_action;
        adBody_native_banner.text = e.content.description;
        adImage_native_banner.pic = e.content.image;
        adImage_native_banner.shown = true;
        native_banner.shown = true;
        // Comes last, once the views hold this ad's content and their panel is shown.
        sdk_.register_native_views(id);
    });
}

}  // namespace ravi::services
