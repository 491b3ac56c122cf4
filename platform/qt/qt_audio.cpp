#include "platform/qt/qt_audio.h"

#include <algorithm>

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTimer>

#include "platform/qt/qt_log.h"

namespace ravi::qt {

namespace {
size_t at(channel ch) { return static_cast<size_t>(ch); }
}  // namespace

qt_audio::qt_audio(QObject* parent) : QObject(parent) {}

qt_audio::~qt_audio() = default;  // players and outputs are children of this object

QUrl qt_audio::clip_url(channel ch, int clip) {
    const char* bank = "snd_";
    if (ch == channel::src_effect) bank = "eff_";
    if (ch == channel::src_bg) bank = "loop_";
    return QUrl(QStringLiteral("qrc:/content/sounds/%1%2.ogg").arg(QLatin1String(bank)).arg(clip));
}

qt_audio::voice& qt_audio::ensure(channel ch) {
    voice& v = voices_[at(ch)];
    if (v.player) return v;
    v.player = new QMediaPlayer(this);
    v.output = new QAudioOutput(this);
    v.output->setMuted(v.muted);
    v.player->setAudioOutput(v.output);
    // Whether the background loops is a property of its channel.
    if (ch == channel::src_bg) v.player->setLoops(QMediaPlayer::Infinite);
    connect(v.player, &QMediaPlayer::errorOccurred, this, [p = v.player](QMediaPlayer::Error, const QString& what) {
        qCWarning(ravi_log) << "audio:" << p->source().toString() << what;
    });
    return v;
}

void qt_audio::set_clip(channel ch, int clip) { voices_[at(ch)].clip = clip; }

void qt_audio::start(channel ch, int clip) {
    if (clip < 0) return;
    voice& v = ensure(ch);
    const QUrl url = clip_url(ch, clip);
    if (v.player->source() != url) {
        v.player->setSource(url);
    } else {
        v.player->stop();  // the same clip again starts over
        v.player->setPosition(0);
    }
    v.player->play();
}

void qt_audio::play(channel ch) {
    voice& v = voices_[at(ch)];
    if (v.delay) v.delay->stop();  // a later clip on the channel replaces a delayed one
    start(ch, v.clip);
}

void qt_audio::play_delayed(channel ch, double seconds) {
    voice& v = ensure(ch);
    if (!v.delay) {
        v.delay = new QTimer(this);
        v.delay->setSingleShot(true);
        v.delay->setTimerType(Qt::PreciseTimer);
    }
    v.delay->disconnect();
    const int clip = v.clip;
    connect(v.delay, &QTimer::timeout, this, [this, ch, clip] { start(ch, clip); });
    v.delay->start(static_cast<int>(std::max(0.0, seconds) * 1000.0));
}

void qt_audio::set_muted(channel ch, bool muted) {
    voice& v = voices_[at(ch)];
    v.muted = muted;
    if (v.output) v.output->setMuted(muted);  // muted, not stopped: it plays on silently
}

}  // namespace ravi::qt
