// The sign-in gate, the donation panel and the rewarded video's message, as
// a person meets them: real views, mouse events, the scripted services.
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/services/services_fixture.h"
#include "ui/headless_view.h"

namespace {

// Drives the sign-in gate, donation panel and rewarded video through a real view while scripted
// services stand in for the outside world. Each test calls start first, then repeats one cycle:
// queue an outcome, touch a control, and call v.advance(0) so the outcome arrives before the
// checks. Touches are mouse clicks at an item's centre, so whatever lies on top receives them.
// Results are read both from the items on screen and from the state in v.g and v.sv.
struct services_view_test : ::testing::Test {
    ravi::headless_view v{ravi::test::full_settings()};

    void start(bool android) {
        QDir().mkpath(QStringLiteral(RAVI_SHOTS_DIR));
        // Set before v.start(), so the view already starts as the chosen platform; only the gate
        // test passes true, and the others begin directly at home.
        v.hp.device.android = android;
        ASSERT_TRUE(v.start()) << v.error().toStdString();
    }
    void shot(const char* name) {
        EXPECT_TRUE(v.shot(QStringLiteral(RAVI_SHOTS_DIR "/%1.png").arg(QLatin1String(name)))) << name;
    }
    QPoint centre(QQuickItem* it) { return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint(); }
    // Failures here are non-fatal: a missing item comes back as null and a hidden one is still
    // returned. Callers that go on to use the item must check it, as touch does.
    QQuickItem* shown(const char* ctl) {
        QCoreApplication::processEvents();
        QQuickItem* it = v.item_for(QLatin1String(ctl));
        EXPECT_NE(it, nullptr) << ctl;
        if (it) {
            EXPECT_TRUE(it->isVisible()) << ctl;
        }
        return it;
    }
    // The item of that objectName, through the visual tree (list rows included).
    static QQuickItem* named(QQuickItem* in, const QString& name) {
        // Depth first, the item itself before its children, so the first match wins if a name
        // occurs twice.
        if (in->objectName() == name) return in;
        for (auto* k : in->childItems())
            if (auto* f = named(k, name)) return f;
        return nullptr;
    }
    QQuickItem* named(const char* name) {
        v.grab();  // lays the lists out
        return named(v.window()->contentItem(), QLatin1String(name));
    }
    void touch_at(QPoint p) { QTest::mouseClick(v.window(), Qt::LeftButton, Qt::NoModifier, p); }
    void touch(const char* ctl) {
        if (QQuickItem* it = shown(ctl)) touch_at(centre(it));
    }
    void connect_store() {
        ravi::headless::scripted_store::connect_outcome o;
        o.ok = true;
        // The two products differ in their last field: donate_big has true, and its buy button is
        // the one expected to be disabled.
        o.products = {{"donate_small", "یک چای", "۱۰٬۰۰۰ تومان", "حمایت کوچک", false},
                      {"donate_big", "حامی همیشگی", "۲۰۰٬۰۰۰ تومان", "یک بار برای همیشه", true}};
        v.svc.store.queue_connect(o);
        v.advance(0);
    }
};

TEST_F(services_view_test, the_gate_covers_everything_until_a_sign_in_succeeds) {
    start(true);
    QQuickItem* gate = shown("google_singin.panel_must_signin");
    ASSERT_NE(gate, nullptr);
    shot("signin_gate");
    // Home's buttons lie under it.
    const QPoint roster = centre(v.item_for(QStringLiteral("btn_open_users")));
    // The same point is touched again after the sign-in, so the gate is the only difference
    // between the roster staying shut here and opening there.
    touch_at(roster);
    EXPECT_FALSE(v.g.list_panel[ravi::main_panel::roster].shown);

    v.svc.sign_in.queue({ravi::services::sign_in_outcome::kind::cancelled, "", "", {}, ""});
    touch("google_singin.btn_singin");
    v.advance(0);
    EXPECT_EQ(v.sv.google.txt_alert.text, "اتصال به حساب کاربری لغو شد...");
    shot("signin_cancelled");

    ravi::services::sign_in_outcome ok;
    ok.what = ravi::services::sign_in_outcome::kind::success;
    ok.email = "a@b.test";
    ok.display_name = "Ali";
    v.svc.sign_in.queue(ok);
    touch("google_singin.btn_singin");
    v.advance(0);
    QCoreApplication::processEvents();
    // Read from the pointer kept at the start, since shown() would report a failure for a hidden
    // item.
    EXPECT_FALSE(gate->isVisible());
    touch_at(roster);
    EXPECT_TRUE(v.g.list_panel[ravi::main_panel::roster].shown);
}

TEST_F(services_view_test, donating_from_home_with_an_owned_product_greyed_out) {
    start(false);
    connect_store();
    touch("btn_open_shop");
    ASSERT_NE(shown("shop_mngr.panel_donate"), nullptr);
    auto* small = named("buy_donate_small");
    auto* big = named("buy_donate_big");
    ASSERT_TRUE(small && big);
    EXPECT_TRUE(small->isEnabled());
    EXPECT_FALSE(big->isEnabled());
    shot("shop");

    // Counted before the touch, so any request the disabled button sent would change the size.
    const size_t asked = v.svc.store.requests.size();
    touch_at(centre(big));
    EXPECT_EQ(v.svc.store.requests.size(), asked);  // an owned product is not bought again
    v.svc.store.queue_purchase({true, "donate_small", "order-1"});
    touch_at(centre(small));
    v.advance(0);
    // The store has already been asked to complete the purchase while the message still says it is
    // being verified.
    EXPECT_EQ(v.svc.store.requests.back()["op"], "complete");
    ASSERT_NE(shown("shop_mngr.panel_alert"), nullptr);
    EXPECT_EQ(v.sv.shop.txt_msg_alert.text, "در حال تایید خرید...");

    // Bazaar's token, then its refusal: retry and help.
    v.hp.http.queue_answer({200, R"({"access_token": "T"})", ""});
    v.hp.http.queue_answer({200, R"({"purchaseState": 1})", ""});
    // One advance carries both answers, used in queued order: first the token, then the purchase
    // state that leads to the refusal.
    v.advance(0);
    EXPECT_EQ(v.sv.shop.txt_msg_alert.text, "خرید تایید نشد.دوباره سعی کنید");
    // The returned item is not needed; the call itself checks that the button exists and is
    // visible.
    shown("shop_mngr.btn_retry");
    shown("shop_mngr.btn_help");
    shot("shop_refused");
    touch("shop_mngr.btn_help");
    EXPECT_EQ(v.hp.device.opened, std::vector<std::string>{"https://maker.test/help"});
    touch("shop_mngr.btn_close_alert");
    touch("shop_mngr.btn_close_donate");
    EXPECT_TRUE(v.g.list_panel[ravi::main_panel::home].shown);
    EXPECT_FALSE(v.sv.shop.panel_donate.shown);
}

TEST_F(services_view_test, a_rewarded_video_ends_with_the_thanks) {
    start(false);
    touch("btn_open_shop");
    touch("ads_work.btn_reward_video");
    ASSERT_NE(shown("ads_work.panel_msg"), nullptr);
    EXPECT_EQ(v.sv.ads.txt_alert_msg.text, "در حال دریافت اطلاعات ویدیو...");
    v.svc.ads.queue_answer(true, "r1");
    v.advance(0);
    ravi::services::ad_event e;
    e.what = ravi::services::ad_event::kind::opened;
    v.svc.ads.queue_event(e);
    e.what = ravi::services::ad_event::kind::rewarded;
    // Opened and rewarded are both queued before the single advance, so the message checked next
    // is the one left after the whole sequence.
    v.svc.ads.queue_event(e);
    v.advance(0);
    EXPECT_EQ(v.sv.ads.txt_alert_msg.text, "جایزه داده شد");
    shot("reward_video");
    touch("ads_work.btn_close_msg");
    EXPECT_FALSE(v.sv.ads.panel_msg.shown);
}

}  // namespace
