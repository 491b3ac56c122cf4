// The sound players' mixer and clip decoder, pulled by the test as the sound
// output would pull them: no sound device needed. Then the players with a
// real output, when tests/ui/sound_device.sh gives them a sound server.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QUrl>

#include <gtest/gtest.h>

#include "platform/qt/audio_backend.h"
#include "platform/qt/players/mixer.h"
#include "platform/qt/players/vorbis_clip.h"

namespace {

using ravi::channel;
using ravi::sound::clip_ptr;
using ravi::sound::mixer;
using ravi::sound::pcm;

clip_ptr clip_of(std::vector<int16_t> samples) {
    auto p = std::make_shared<pcm>();
    p->samples = std::move(samples);
    return p;
}

std::vector<int16_t> pull(mixer& m, size_t frames, size_t* got = nullptr) {
    std::vector<int16_t> out(frames, 12345);  // anything the mix leaves unwritten shows
    const size_t n = m.mix(out.data(), frames);
    if (got) *got = n;
    out.resize(n);
    return out;
}

QByteArray clip_file(const char* name) {
    QFile f(QStringLiteral(RAVI_SOUNDS_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(sound_decoder, shipped_clips_decode_whole_at_the_mixers_rate) {
    // The lengths content/sounds/generate.sh cuts them to.
    struct row { const char* file; double seconds; };
    for (const row& r : {row{"eff_0.ogg", 1.3}, row{"eff_1.ogg", 0.45}, row{"eff_2.ogg", 0.22},
                         row{"loop_0.ogg", 9}, row{"loop_1.ogg", 9}}) {
        SCOPED_TRACE(r.file);
        const QByteArray bytes = clip_file(r.file);
        ASSERT_FALSE(bytes.isEmpty());
        std::string why;
        const clip_ptr c = ravi::sound::decode_vorbis(bytes.constData(), size_t(bytes.size()), &why);
        ASSERT_TRUE(c) << why;
        EXPECT_EQ(c->samples.size(), static_cast<size_t>(r.seconds * mixer::rate + 0.5));
        // Levelled a few dB under full scale: loud, never clipped.
        int16_t peak = 0;
        for (int16_t s : c->samples) peak = std::max<int16_t>(peak, s < 0 ? int16_t(-(s + 1)) : s);
        EXPECT_GT(peak, 8000);
        EXPECT_LT(peak, 32000);
    }
}

TEST(sound_decoder, a_damaged_or_foreign_clip_is_refused_or_plays_what_is_whole) {
    const QByteArray good = clip_file("snd_3.ogg");
    ASSERT_GT(good.size(), 16000);
    std::string why;
    const clip_ptr whole = ravi::sound::decode_vorbis(good.constData(), size_t(good.size()), &why);
    ASSERT_TRUE(whole) << why;
    QByteArray flipped = good;  // a page past the headers no longer matches its checksum
    for (qsizetype i = 12000; i < 12400; ++i) flipped[i] = char(flipped[i] ^ 0x5a);
    QByteArray bad_header = good;
    for (qsizetype i = 3000; i < 3400; ++i) bad_header[i] = char(bad_header[i] ^ 0x5a);
    struct row { const char* what; QByteArray bytes; bool decodes; };
    const row rows[] = {
        {"nothing", QByteArray(), false},
        {"not Ogg", QByteArray("RIFF....WAVEfmt not a vorbis clip at all"), false},
        {"only the headers", good.left(300), false},
        {"damaged headers", bad_header, false},
        {"cut short", good.left(good.size() * 3 / 4), true},
        {"a damaged page", flipped, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        why.clear();
        const clip_ptr c = ravi::sound::decode_vorbis(r.bytes.constData(), size_t(r.bytes.size()), &why);
        EXPECT_EQ(c != nullptr, r.decodes);
        EXPECT_EQ(why.empty(), r.decodes) << why;
        // What decodes is the whole clip less what was lost, never more.
        if (c) {
            EXPECT_LT(c->samples.size(), whole->samples.size());
            EXPECT_GT(c->samples.size(), whole->samples.size() / 3);
        }
    }
}

TEST(sound_mixer, channels_add_up_and_the_sum_is_clamped) {
    mixer m;
    EXPECT_FALSE(m.audible());
    size_t got = 99;
    EXPECT_TRUE(pull(m, 8, &got).empty());  // nothing plays: nothing is pulled
    EXPECT_EQ(got, 0u);

    m.play(channel::src, clip_of({1000, 1000, 30000, -30000, 5}));
    m.play(channel::src_effect, clip_of({2000, -500, 30000, -30000}));
    EXPECT_TRUE(m.audible());
    // Past both ends the rest of the pull is silence.
    EXPECT_EQ(pull(m, 7), (std::vector<int16_t>{3000, 500, 32767, -32768, 5, 0, 0}));
    // Both ended: their samples are let go and nothing is audible.
    EXPECT_FALSE(m.clip(channel::src));
    EXPECT_FALSE(m.clip(channel::src_effect));
    EXPECT_FALSE(m.audible());
    EXPECT_TRUE(pull(m, 4).empty());
}

TEST(sound_mixer, a_channels_new_clip_cuts_its_old_one_and_starts_from_its_start) {
    mixer m;
    const clip_ptr first = clip_of({1, 2, 3, 4, 5, 6});
    m.play(channel::src2, first);
    m.play(channel::src, clip_of({100, 100, 100, 100, 100, 100, 100, 100, 100}));
    EXPECT_EQ(pull(m, 3), (std::vector<int16_t>{101, 102, 103}));
    m.play(channel::src2, clip_of({10, 20}));
    EXPECT_EQ(first.use_count(), 1);  // the cut clip is no longer held
    EXPECT_EQ(pull(m, 4), (std::vector<int16_t>{110, 120, 100, 100}));
    // The same clip again starts over.
    const clip_ptr again = clip_of({7, 8, 9});
    m.play(channel::src_effect, again);
    EXPECT_EQ(pull(m, 2), (std::vector<int16_t>{107, 108}));
    m.play(channel::src_effect, again);
    EXPECT_EQ(pull(m, 2), (std::vector<int16_t>{7, 8}));  // src ended meanwhile
    // An empty clip only cuts.
    m.play(channel::src_effect, clip_of({}));
    EXPECT_FALSE(m.audible());
}

TEST(sound_mixer, a_looping_channel_wraps_and_never_ends) {
    mixer m;
    m.set_looping(channel::src_bg, true);
    m.play(channel::src_bg, clip_of({1, 2, 3}));
    m.play(channel::src, clip_of({10, 10}));
    EXPECT_EQ(pull(m, 8), (std::vector<int16_t>{11, 12, 3, 1, 2, 3, 1, 2}));
    EXPECT_EQ(m.position(channel::src_bg), 2u);
    // Across many pulls of odd sizes it stays in step with its own length.
    std::vector<int16_t> all;
    for (size_t n : {1000u, 1u, 511u, 513u, 2u}) {
        const auto part = pull(m, n);
        all.insert(all.end(), part.begin(), part.end());
    }
    for (size_t i = 0; i < all.size(); ++i) ASSERT_EQ(all[i], int16_t((i + 2) % 3 + 1)) << i;
    EXPECT_TRUE(m.audible());
}

TEST(sound_mixer, a_muted_channel_is_silent_holds_its_place_and_goes_on_when_unmuted) {
    mixer m;
    m.set_looping(channel::src_bg, true);
    m.play(channel::src_bg, clip_of({1, 2, 3, 4, 5}));
    EXPECT_EQ(pull(m, 2), (std::vector<int16_t>{1, 2}));
    m.set_muted(channel::src_bg, true);
    // Alone and muted: nothing is audible, nothing is pulled, the clip is kept.
    EXPECT_FALSE(m.audible());
    EXPECT_TRUE(pull(m, 10).empty());
    EXPECT_TRUE(m.clip(channel::src_bg));
    // Beside another channel it adds nothing and does not move on.
    m.play(channel::src, clip_of({100, 100, 100}));
    EXPECT_EQ(pull(m, 4), (std::vector<int16_t>{100, 100, 100, 0}));
    EXPECT_EQ(m.position(channel::src_bg), 2u);
    m.set_muted(channel::src_bg, false);
    EXPECT_EQ(pull(m, 4), (std::vector<int16_t>{3, 4, 5, 1}));

    // A clip started on a muted channel waits at its start.
    m.set_muted(channel::src2, true);
    m.play(channel::src2, clip_of({50, 60}));
    m.set_muted(channel::src_bg, true);
    EXPECT_FALSE(m.audible());
    m.set_muted(channel::src2, false);
    EXPECT_EQ(pull(m, 3), (std::vector<int16_t>{50, 60, 0}));
}

// The sound server's streams from this program: the players' output while it is open.
int open_outputs() {
    QProcess p;
    p.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!p.waitForFinished(5000) || p.exitCode() != 0) return -1;
    return static_cast<int>(p.readAllStandardOutput().count('\n'));
}

bool within(int ms, const std::function<bool()>& done) {
    QDeadlineTimer until(ms);
    while (!done()) {
        if (until.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

QUrl sound(const char* file) { return QUrl(QStringLiteral("qrc:/content/sounds/") + QLatin1String(file)); }

TEST(sound_device, the_output_is_open_only_while_something_audible_plays) {
    if (qEnvironmentVariableIsEmpty("RAVI_SOUND_SERVER")) GTEST_SKIP() << "run by tests/ui/sound_device.sh";
    QLibrary module(QStringLiteral(RAVI_AUDIO_MODULE_BUILD_DIR "/ravi_audio"));
    auto make = reinterpret_cast<ravi::qt::make_audio_backend>(module.resolve(ravi::qt::make_audio_backend_symbol));
    ASSERT_TRUE(make) << module.errorString().toStdString();
    std::unique_ptr<ravi::qt::audio_backend> players(make());
    ASSERT_EQ(open_outputs(), 0);

    // A short effect: the output opens, and closes once the effect has been heard.
    players->play(channel::src_effect, sound("eff_2.ogg"));
    EXPECT_TRUE(within(5000, [] { return open_outputs() == 1; }));
    EXPECT_TRUE(within(5000, [] { return open_outputs() == 0; }));

    // The loop goes on past its end, with one output for every channel.
    players->play(channel::src_bg, sound("loop_0.ogg"));
    players->play(channel::src, sound("snd_7.ogg"));
    players->play(channel::src2, sound("snd_9.ogg"));
    EXPECT_TRUE(within(5000, [] { return open_outputs() == 1; }));
    within(1500, [] { return false; });
    EXPECT_EQ(open_outputs(), 1);

    // Muted, it holds: the output closes at once, and opens again for the unmute.
    players->set_muted(channel::src_bg, true);
    players->set_muted(channel::src, true);
    players->set_muted(channel::src2, true);
    EXPECT_TRUE(within(1000, [] { return open_outputs() == 0; }));
    players->play(channel::src_effect, sound("eff_9.ogg"));  // not there: nothing to hear
    within(500, [] { return false; });
    EXPECT_EQ(open_outputs(), 0);
    players->set_muted(channel::src_bg, false);
    EXPECT_TRUE(within(5000, [] { return open_outputs() == 1; }));

    players.reset();  // gone with its players
    EXPECT_TRUE(within(5000, [] { return open_outputs() == 0; }));
}

}  // namespace
