// The desktop's stand-ins for the sign-in service, the store and the ad SDK,
// and where the app finds its settings.
#include <QTemporaryDir>

#include "core/scheduler.h"
#include "platform/headless/headless.h"
#include "platform/qt/qt_services.h"
#include "services/components.h"
#include "tests/services/net/net_fixture.h"
#include "tests/services/services_fixture.h"

namespace ravi::test {
namespace {

// The desktop has no real sign-in, store or ads, so starting the components must neither show the
// sign-in gate nor report anything before the event loop runs. The store and ad failures then
// arrive as separate events, in a fixed order.
TEST(desktop_services, no_gate_the_store_and_the_sdk_fail_later_and_say_so) {
    headless::headless_platform hp;
    scheduler sched{hp.clock};
    qt::desktop_services desktop;
    int refreshes = 0;
    // Runs after each event the desktop services deliver. The count of 2 checked below is one call
    // for the store's failure and one for the SDK's.
    desktop.set_after_event([&refreshes] { ++refreshes; });
    services::components c(hp.view, sched, desktop.view, full_settings());
    c.start();
    EXPECT_FALSE(c.google.panel_must_signin.shown);
    EXPECT_TRUE(hp.log.lines.empty());  // nothing inside the call
    ASSERT_TRUE(spin_until([&] { return hp.log.lines.size() >= 2; }));
    EXPECT_EQ(hp.log.lines, (std::vector<std::string>{"bazar cant connected:PurchasingUnavailable",
                                                      "no advertising SDK on this platform"}));
    EXPECT_FALSE(c.shop.market_ready);
    EXPECT_EQ(refreshes, 2);

    // A sign-in anyway (no caller on a desktop) fails with a reason.
    c.google.OnSignIn();
    // The sign-in alert may hold the error prefix anywhere, while the ad message further down must
    // begin with it: rfind with position 0 can match only at the start.
    ASSERT_TRUE(spin_until([&] { return c.google.btn_singin.shown && c.google.txt_alert.text.find("خطا:") != std::string::npos; }));
    c.ads.Request_reward_video();
    ASSERT_TRUE(spin_until([&] { return c.ads.txt_alert_msg.text.rfind("خطا: ", 0) == 0; }));
}

TEST(desktop_services, the_settings_file_comes_from_the_environment_or_the_config_folder) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("deploy.ini"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("market = myket\nmyket_token = T0k3n\nnot a line\nwhatever = 1\n");
    f.close();

    qputenv("RAVI_SETTINGS", file.toUtf8());
    EXPECT_EQ(qt::settings_path(), file);
    std::vector<std::string> notes;
    const auto s = qt::read_settings(qt::settings_path(), [&notes](const std::string& n) { notes.push_back(n); });
    EXPECT_EQ(s.get("market"), "myket");
    EXPECT_EQ(s.get("myket_token"), "T0k3n");
    EXPECT_EQ(notes, (std::vector<std::string>{"settings: line 3 is not key = value; skipped",
                                               "settings: unknown key whatever; ignored"}));
    // A note may name a line number or a key, but must not repeat a setting's value, since values
    // include tokens.
    for (const auto& n : notes) EXPECT_EQ(n.find("T0k3n"), std::string::npos);

    // The variable belongs to the whole process, so it has to go before the fallback path can be
    // seen.
    qunsetenv("RAVI_SETTINGS");
    EXPECT_TRUE(qt::settings_path().endsWith(QStringLiteral("/settings.ini")));
    notes.clear();
    const auto none = qt::read_settings(dir.filePath(QStringLiteral("missing.ini")),
                                        [&notes](const std::string& n) { notes.push_back(n); });
    EXPECT_FALSE(none.has("market"));
    // A missing file is not fatal: it gives settings without a market and exactly one note.
    EXPECT_EQ(notes.size(), 1u);
}

}  // namespace
}  // namespace ravi::test
