// Advertising on the scripted SDK.
#include "tests/services/services_fixture.h"

namespace ravi::test {
namespace {

using services::ad_event;
using services::ads_work;

// Only the kind and message are filled in; content keeps its default, so the native banner test
// sets it by hand.
ad_event event(ad_event::kind k, std::string message = {}) {
    ad_event e;
    e.what = k;
    e.message = std::move(message);
    return e;
}

struct ads_test : services_fixture {
    // Goes through sv on each call because some tests reset sv and start again; a reference kept
    // across that would dangle.
    ads_work& ads() { return sv->ads; }
    const std::string& msg() { return sv->ads.txt_alert_msg.text; }
    // The rewarded video's zone. The interstitial, standard banner and native banner tests expect
    // the same id ending in 02, 03 and 04.
    static constexpr const char* zone = "5f0a1b2c3d4e5f6a7b8c9d01";
};

TEST_F(ads_test, start_initialises_the_sdk_and_logs_its_outcome) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        // Queued before start, so the outcome is ready when the SDK is asked to initialise; the
        // boolean decides success and the text is the network name or the error.
        svc.ads.queue_init({ok, ok ? "TestAdNetwork" : "bad key"});
        start(false);
        // Reads from the back of the list, so entries left by the first pass do not matter. The
        // order checked is init, then consent, then log_level last.
        EXPECT_EQ(svc.ads.requests.back(), nlohmann::json::parse(R"({"op": "log_level", "level": 3})"));
        EXPECT_EQ(svc.ads.requests[svc.ads.requests.size() - 2], nlohmann::json::parse(R"({"op": "consent", "value": true})"));
        EXPECT_EQ(svc.ads.requests[svc.ads.requests.size() - 3]["op"], "init");
        // The outcome is delivered only when the scheduler runs, so the log lines are checked
        // after this.
        advance(0);
        EXPECT_TRUE(logged(ok ? "TestAdNetwork Initialized Successfully." : "bad key"));
        EXPECT_FALSE(ads().panel_msg.shown);
    }
}

TEST_F(ads_test, a_rewarded_video_watched_to_the_end) {
    start(false);
    ui->click("btn_open_shop");
    ASSERT_TRUE(done(ui->click("ads_work.btn_reward_video")));
    EXPECT_EQ(msg(), "در حال دریافت اطلاعات ویدیو...");
    EXPECT_TRUE(ads().panel_msg.shown);
    EXPECT_EQ(svc.ads.requests.back(),
              nlohmann::json::parse(R"({"op": "request", "kind": "reward_video", "zone": "5f0a1b2c3d4e5f6a7b8c9d01"})"));
    // Unlike the interstitial and the banners, the rewarded video is shown as soon as its answer
    // arrives: the last request becomes a show without a call from the test.
    svc.ads.queue_answer(true, "resp-1");
    advance(0);
    EXPECT_EQ(ads_work::_responseId_reward_video, "resp-1");
    EXPECT_TRUE(logged("on response resp-1"));
    EXPECT_EQ(msg(), "شَروع پخش ویدیو...");
    EXPECT_EQ(svc.ads.requests.back(),
              nlohmann::json::parse(R"({"op": "show", "kind": "reward_video", "response_id": "resp-1"})"));
    // Opening already sets the "not watched to the end" text. Closing early then needs no text of
    // its own, and a reward has to replace it.
    svc.ads.queue_event(event(ad_event::kind::opened));
    advance(0);
    EXPECT_EQ(msg(), "ویدیو کامل دیده نشد!");
    EXPECT_TRUE(logged(std::string("onOpenAd ") + zone));
    // The reward comes before the close, so this also checks that closing leaves the reward text
    // in place.
    svc.ads.queue_event(event(ad_event::kind::rewarded));
    svc.ads.queue_event(event(ad_event::kind::closed));
    advance(0);
    EXPECT_EQ(msg(), "جایزه داده شد");
    EXPECT_TRUE(logged(std::string("onReward ") + zone));
    EXPECT_TRUE(logged(std::string("onCloseAd ") + zone));
}

TEST_F(ads_test, rewarded_video_outcomes) {
    struct row {
        std::vector<ad_event> events;
        std::string text;
    };
    // The first row closes without a reward and keeps the text set on opening. The other two end
    // in an error, before and after opening, and both show the prefix followed by the SDK's
    // message.
    for (const row& r : {row{{event(ad_event::kind::opened), event(ad_event::kind::closed)}, "ویدیو کامل دیده نشد!"},
                         row{{event(ad_event::kind::show_error, "no fill")}, "خطا: no fill"},
                         row{{event(ad_event::kind::opened), event(ad_event::kind::show_error, "broken")}, "خطا: broken"}}) {
        // The setup is run again by hand and the old components dropped, so a row does not start
        // with the panel and label of the row before it.
        SetUp();
        sv.reset();
        start(false);
        ads().Request_reward_video();
        svc.ads.queue_answer(true, "r");
        for (const auto& e : r.events) svc.ads.queue_event(e);
        // Two rounds leave room first for the answer, which triggers the show, and then for the
        // events of that show.
        advance(0);
        advance(0);
        EXPECT_EQ(msg(), r.text);
    }
    // "broken" belongs to the last row, so this can be checked after the loop.
    EXPECT_TRUE(logged("onError broken"));
}

TEST_F(ads_test, a_request_error_replaces_the_waiting_text) {
    start(false);
    ads().Request_reward_video();
    svc.ads.queue_answer(false, "No ad available");
    advance(0);
    EXPECT_EQ(msg(), "خطا: No ad available");
    EXPECT_TRUE(logged("Error No ad available"));
    // The id is a static member and outlives a single ads_work, so a value left over from an
    // earlier test would fail this check.
    EXPECT_EQ(ads_work::_responseId_reward_video, "");
}

TEST_F(ads_test, without_a_message_panel_the_texts_still_reach_the_label) {
    start(false);
    // Switches off only the panel; the label is written independently of it.
    ads().has_panel_msg = false;
    ads().Request_reward_video();
    EXPECT_FALSE(ads().panel_msg.shown);
    EXPECT_EQ(msg(), "در حال دریافت اطلاعات ویدیو...");
}

TEST_F(ads_test, two_requests_before_a_show_keep_the_second_answer_and_shows_use_it) {
    start(false);
    ads().Request_Interstitial();
    ads().Request_Interstitial();
    // Two requests are pending and the answers are taken in order. Both write the same field, so
    // "first" is overwritten by "second" within one round.
    svc.ads.queue_answer(true, "first");
    svc.ads.queue_answer(true, "second");
    advance(0);
    EXPECT_EQ(ads_work::_responseId_Interstitial, "second");
    // An interstitial waits for this explicit call and uses the id held at that moment.
    ads().Show_Interstitial();
    EXPECT_EQ(svc.ads.requests.back()["response_id"], "second");
    svc.ads.queue_event(event(ad_event::kind::opened));
    svc.ads.queue_event(event(ad_event::kind::closed));
    advance(0);
    EXPECT_TRUE(logged("onOpenAd 5f0a1b2c3d4e5f6a7b8c9d02"));
    EXPECT_TRUE(logged("onCloseAd 5f0a1b2c3d4e5f6a7b8c9d02"));
    EXPECT_FALSE(ads().panel_msg.shown);  // only the rewarded video talks to the user
}

TEST_F(ads_test, the_standard_banner_with_its_codes) {
    start(false);
    ads().Request_standard_banner();
    EXPECT_EQ(svc.ads.requests.back(), nlohmann::json::parse(R"({"op": "request", "kind": "standard_banner",
        "zone": "5f0a1b2c3d4e5f6a7b8c9d03", "size": 1})"));
    svc.ads.queue_answer(true, "b1");
    advance(0);
    ads().Show_standard_banner();
    EXPECT_EQ(svc.ads.requests.back(), nlohmann::json::parse(R"({"op": "show", "kind": "standard_banner",
        "response_id": "b1", "gravity": [2, 5]})"));
    // The visible flag is checked after the opened event, while hiding below takes effect at once,
    // without a scheduler round.
    svc.ads.queue_event(event(ad_event::kind::opened));
    advance(0);
    EXPECT_TRUE(ads().standard_banner.shown);
    ads().Hide_standard_banner();
    EXPECT_FALSE(ads().standard_banner.shown);
    ads().Display_standard_banner();
    ads().Destroy_standard_banner();
    // The last three requests must be hide, display and destroy in call order, still carrying the
    // id b1 but no zone. With n = 8, i = 0, 1 and 2 read indices 5, 6 and 7.
    const auto n = svc.ads.requests.size();
    for (size_t i = 0; i < 3; ++i) {
        const char* op[] = {"hide", "display", "destroy"};
        EXPECT_EQ(svc.ads.requests[n - 3 + i],
                  nlohmann::json({{"op", op[i]}, {"kind", "standard_banner"}, {"response_id", "b1"}}));
    }
}

TEST_F(ads_test, the_native_banner_fills_its_four_views) {
    start(false);
    ads().Request_native_banner();
    svc.ads.queue_answer(true, "n1");
    advance(0);
    EXPECT_TRUE(logged("On Response n1"));
    ads().Show_native_banner();
    ad_event e = event(ad_event::kind::opened);
    // The four strings go by position: headline, call to action, body, image. The image is a
    // picture name, not a text.
    e.content = {"عنوان", "نصب", "متن آگهی", "banner_landscape"};
    svc.ads.queue_event(e);
    advance(0);
    EXPECT_TRUE(logged("onOpenAd 5f0a1b2c3d4e5f6a7b8c9d04"));
    EXPECT_EQ(ads().adHeadline_native_banner.text, "عنوان");
    EXPECT_EQ(ads().adCallToAction_native_banner.text, "نصب");
    EXPECT_EQ(ads().adBody_native_banner.text, "متن آگهی");
    EXPECT_EQ(ads().adImage_native_banner.pic, "banner_landscape");
    // Being the last request, the registration comes after the show.
    EXPECT_EQ(svc.ads.requests.back(), nlohmann::json::parse(R"({"op": "register_views"})"));
}

TEST_F(ads_test, a_show_before_any_ad_was_delivered_shows_nothing) {
    start(false);
    // Counted after start, so the start-up requests are left out and only the calls below could
    // raise it.
    const auto n = svc.ads.requests.size();
    ads().Show_reward_video();
    ads().Show_Interstitial();
    ads().Show_standard_banner();
    ads().Show_native_banner();
    ads().Hide_standard_banner();
    EXPECT_EQ(svc.ads.requests.size(), n);
    EXPECT_FALSE(ads().panel_msg.shown);
}

TEST_F(ads_test, the_kept_answers_are_shared_by_every_instance) {
    start(false);
    // Built on the same SDK but never asked for an ad; it sees the id only because the field is
    // static.
    ads_work other(hp.view, svc.ads, settings);
    ads().Request_native_banner();
    svc.ads.queue_answer(true, "shared");
    advance(0);
    EXPECT_EQ(other._responseId_native_banner, "shared");
}

TEST_F(ads_test, missing_settings_turn_off_what_needs_them_with_a_line_naming_each) {
    // Cleared before start, because the settings are checked, and the missing ones logged, on the
    // way up.
    settings = {};
    start(false);
    EXPECT_EQ(lines_naming("ads_key"), 1u);
    EXPECT_TRUE(svc.ads.requests.empty());
    EXPECT_FALSE(ads().btn_reward_video.shown);
    // Hiding the button is not the only guard: a direct call sends nothing either.
    ads().Request_reward_video();
    EXPECT_TRUE(svc.ads.requests.empty());

    settings = full_settings();
    // An empty value counts as absent. Only this zone is missing now, so the SDK still starts and
    // only interstitial requests are dropped.
    settings.set("zone_interstitial", "");
    sv.reset();
    start(false);
    EXPECT_EQ(lines_naming("zone_interstitial"), 1u);
    const auto n = svc.ads.requests.size();
    ads().Request_Interstitial();
    EXPECT_EQ(svc.ads.requests.size(), n);
}

}  // namespace
}  // namespace ravi::test
