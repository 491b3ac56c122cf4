// The Qt platform: the store on disk, the scheduler host's timer, and the
// clips and pictures the game can name being in the resources.
#include <optional>

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "core/game_ctrl.h"
#include "platform/headless/headless.h"
#include "platform/qt/qt_audio.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_store.h"
#include "platform/qt/sched_host.h"
#include "ui/game_bridge.h"
#include "ui/picture_provider.h"

#if defined(Q_OS_LINUX)
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#endif

namespace {

using ravi::qt::qt_store;

struct store_test : ::testing::Test {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("store.json")); }
};

TEST_F(store_test, values_keep_their_kind_across_a_restart) {
    {
        qt_store s(path());
        s.set_int("setting", 1);
        s.set_int("neg", -7);
        s.set_string("players", "[\"Ali\",\"سارا\"]");
        s.set_string("digits", "5");
        s.flush();
    }
    const qt_store s(path());
    struct row { const char* key; bool has; int32_t as_int; std::string as_string; };
    const row rows[] = {
        {"setting", true, 1, ""},
        {"neg", true, -7, ""},
        {"players", true, 0, "[\"Ali\",\"سارا\"]"},
        {"digits", true, 0, "5"},  // a string of digits is still a string
        {"never", false, 0, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(s.has_key(r.key), r.has);
        EXPECT_EQ(s.get_int(r.key), r.as_int);
        EXPECT_EQ(s.get_string(r.key), r.as_string);
    }
}

TEST_F(store_test, writes_reach_the_disk_on_flush_and_on_close) {
    std::optional<qt_store> s(std::in_place, path());
    s->set_int("a", 1);
    EXPECT_FALSE(QFile::exists(path()));
    s->flush();
    EXPECT_TRUE(QFile::exists(path()));
    s->set_int("b", 2);  // no flush: closing the store must still keep it
    EXPECT_FALSE(qt_store(path()).has_key("b"));
    s.reset();
    EXPECT_EQ(qt_store(path()).get_int("b"), 2);
    // Only the file itself is left behind, no temporary of the atomic save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("store.json")});
}

TEST_F(store_test, unreadable_or_wrongly_typed_content_reads_as_nothing) {
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\"setting\": \"1\", \"half\": 1.5, \"big\": 1e12, \"list\": [1]}");
    }
    {
        const qt_store s(path());
        for (const char* k : {"setting", "half", "big", "list"}) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(s.has_key(k));
            EXPECT_EQ(s.get_int(k), 0);
            EXPECT_EQ(s.get_string(k), k == std::string("setting") ? "1" : "");
        }
    }
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("{\"setting\": 1, \"pla");  // cut off mid-write by something else
    }
    qt_store s(path());
    EXPECT_FALSE(s.has_key("setting"));
    // The broken file is kept aside, not overwritten by the next save.
    EXPECT_TRUE(QFile::exists(path() + QStringLiteral(".bad")));
    EXPECT_TRUE(s.set_aside());  // the app tells the user at start
    s.set_int("setting", 1);
    s.flush();
    EXPECT_EQ(qt_store(path()).get_int("setting"), 1);
}

TEST_F(store_test, a_removed_key_is_gone_after_a_restart) {
    {
        qt_store s(path());
        s.set_string("game_saved", "{}");
        s.set_int("setting", 1);
        s.flush();
        s.remove_key("game_saved");
        s.remove_key("never_written");
        s.flush();
    }
    const qt_store s(path());
    EXPECT_FALSE(s.has_key("game_saved"));
    EXPECT_EQ(s.get_int("setting"), 1);
}

#if defined(Q_OS_LINUX)
// One link of getifaddrs()'s list, made by hand.
struct fake_link {
    unsigned flags;
    const char* address;  // nullptr: a link without an address
    sockaddr_storage storage{};
};

bool reach(std::vector<fake_link> links) {
    std::vector<ifaddrs> list(links.size());
    for (size_t i = 0; i < links.size(); ++i) {
        list[i] = ifaddrs{};
        list[i].ifa_flags = links[i].flags;
        list[i].ifa_next = i + 1 < links.size() ? &list[i + 1] : nullptr;
        if (!links[i].address) continue;
        auto* v4 = reinterpret_cast<sockaddr_in*>(&links[i].storage);
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&links[i].storage);
        if (inet_pton(AF_INET, links[i].address, &v4->sin_addr) == 1) v4->sin_family = AF_INET;
        else if (inet_pton(AF_INET6, links[i].address, &v6->sin6_addr) == 1) v6->sin6_family = AF_INET6;
        list[i].ifa_addr = reinterpret_cast<sockaddr*>(&links[i].storage);
    }
    return ravi::qt::links_reach_a_network(list.empty() ? nullptr : list.data());
}

TEST(network, a_configured_address_on_a_live_link_is_a_network) {
    constexpr unsigned live = IFF_UP | IFF_RUNNING;
    struct row { const char* what; std::vector<fake_link> links; bool reachable; };
    const std::vector<row> rows = {
        {"no links at all", {}, false},
        {"loopback only", {{live | IFF_LOOPBACK, "127.0.0.1"}, {live | IFF_LOOPBACK, "::1"}}, false},
        {"a local network", {{live | IFF_LOOPBACK, "127.0.0.1"}, {live, "192.168.1.5"}}, true},
        {"carrier data over IPv6", {{live, "2001:db8::7"}}, true},
        {"a link that is down", {{IFF_UP, "192.168.1.5"}, {0, "10.0.0.2"}}, false},
        {"link-local addresses only", {{live, "fe80::1"}, {live, "169.254.3.4"}}, false},
        {"a live link without an address", {{live, nullptr}}, false},
    };
    for (const auto& r : rows) EXPECT_EQ(reach(r.links), r.reachable) << r.what;
}
#endif

TEST(clipboard, the_log_reaches_the_system_clipboard) {
    ravi::qt::qt_clipboard c;
    c.set_text("تیم شهر پیروز شد\nنقش ها");
    ASSERT_NE(QGuiApplication::clipboard(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "تیم شهر پیروز شد\nنقش ها");
}

// The host's timer is checked through its arming; the clock is virtual, so
// nothing here waits.
struct host_test : ::testing::Test {
    ravi::headless::virtual_clock clock;
    ravi::scheduler sched{clock};
    int steps = 0;
    ravi::qt::sched_host host{sched, clock, [this] { ++steps; }};
    int ran = 0;

    ravi::task waiter(int64_t ms) {
        co_await sched.wait(ms);
        ++ran;
    }
};

TEST_F(host_test, arms_for_the_next_due_entry_and_never_while_idle) {
    EXPECT_FALSE(host.armed());
    sched.start(waiter(1000));
    ASSERT_TRUE(host.armed());
    EXPECT_EQ(host.interval_ms(), 1000);

    clock.now = 400;  // woken early: nothing runs, the timer is armed for the rest
    host.fire();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(host.interval_ms(), 600);

    clock.now = 1000;
    host.fire();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(host.armed());
}

TEST_F(host_test, runs_everything_overdue_in_one_wakeup_and_disarms_on_cancel) {
    int calls = 0;
    sched.start_repeating("tick", 100, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(host.interval_ms(), 100);
    clock.now = 350;  // a late wakeup catches up on every missed step
    host.fire();
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(host.interval_ms(), 50);
    sched.cancel("tick");
    EXPECT_FALSE(host.armed());
}

bool mapped(const char* library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// Start-up must not pay for Qt Multimedia: this program links what the app
// links, and the platform, the clips chosen, a mute and a sound still
// waiting load nothing; the first sound opens the players' module, and with
// it Multimedia's low-level output, never a media framework (GStreamer).
// Without a sound device (as here) the game stays silent and goes on.
// (No other test here plays a sound.)
TEST(audio, multimedia_is_loaded_by_the_first_sound_only) {
    QTemporaryDir dir;
    ravi::qt::qt_platform plat(dir.filePath(QStringLiteral("store.json")));
    plat.sound.set_clip(ravi::channel::src_bg, 0);
    plat.sound.set_muted(ravi::channel::src_bg, true);
    plat.sound.set_clip(ravi::channel::src2, 13);
    plat.sound.play_delayed(ravi::channel::src2, 60);
    EXPECT_FALSE(plat.sound.players_loaded());
    EXPECT_FALSE(mapped("libQt6Multimedia"));

    qputenv("RAVI_AUDIO_MODULE_DIR", RAVI_AUDIO_MODULE_BUILD_DIR);
    plat.sound.play(ravi::channel::src_bg);
    // The first sound opens the players a moment later, after the frame it comes with.
    EXPECT_FALSE(plat.sound.players_loaded());
    QDeadlineTimer until(3000);
    while (!plat.sound.players_loaded() && !until.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(plat.sound.players_loaded());
    EXPECT_TRUE(mapped("libQt6Multimedia"));
    // Every channel, muted and not, the same clip again and a clip that is not there.
    using ravi::channel;
    for (channel ch : {channel::src, channel::src2, channel::src_effect, channel::src_bg}) {
        plat.sound.set_clip(ch, 1);
        plat.sound.play(ch);
        plat.sound.play(ch);
    }
    plat.sound.set_muted(channel::src_bg, false);
    plat.sound.set_clip(channel::src_effect, 999);
    plat.sound.play(channel::src_effect);
    plat.sound.set_muted(channel::src, true);
    QDeadlineTimer settle(300);
    while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(mapped("libgst"));
    qunsetenv("RAVI_AUDIO_MODULE_DIR");
}

TEST(resources, every_clip_and_picture_the_game_names_is_embedded) {
    using ravi::channel;
    // The clips travel with the players' module and are there once it is open.
    QLibrary players(QStringLiteral(RAVI_AUDIO_MODULE_BUILD_DIR "/ravi_audio"));
    ASSERT_TRUE(players.load()) << players.errorString().toStdString();
    struct bank { channel ch; int count; };
    for (const bank& b : {bank{channel::src, ravi::snd::count}, bank{channel::src2, ravi::snd::count},
                          bank{channel::src_effect, ravi::effect::count},
                          bank{channel::src_bg, ravi::bg_snd::count}}) {
        for (int i = 0; i < b.count; ++i) {
            const QUrl url = ravi::qt::qt_audio::clip_url(b.ch, i);
            EXPECT_TRUE(QFile::exists(QLatin1Char(':') + url.path())) << url.toString().toStdString();
        }
    }
    std::vector<std::string> pics;
    for (int i = 0; i < 7; ++i) pics.push_back("bg_" + std::to_string(i));
    for (const auto& r : ravi::catalogue_roles()) pics.push_back(r.pic);
    for (const auto& c : ravi::catalogue_cards()) pics.push_back(c.pic);
    pics.push_back(ravi::pic_last_card_dif);
    ravi::headless::headless_platform hp;
    ravi::game_ctrl g(hp.view);
    ravi::bindings table(g);
    ravi::game_bridge bridge(table);
    // Each one is drawn, at the size asked for and in its own proportions.
    ravi::picture_provider provider;
    for (const auto& p : pics) {
        const QUrl url = bridge.picUrl(QString::fromStdString(p));
        ASSERT_EQ(url.scheme(), QStringLiteral("image")) << p;
        ASSERT_EQ(url.host(), QLatin1String(ravi::picture_provider::name)) << p;
        QSize drawn;
        const QImage img = provider.requestImage(url.path().mid(1), &drawn, QSize(120, 120));
        ASSERT_FALSE(img.isNull()) << p;
        EXPECT_EQ(drawn, img.size()) << p;
        EXPECT_TRUE(drawn.width() == 120 || drawn.height() == 120) << p;
        EXPECT_TRUE(drawn.width() >= 120 && drawn.height() >= 120) << p;
    }
}

}  // namespace
