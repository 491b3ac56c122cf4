#include "platform/qt/qt_audio.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QLibrary>
#include <QTimer>

#include "platform/qt/audio_backend.h"
#include "platform/qt/qt_log.h"

namespace ravi::qt {

namespace {
size_t at(channel ch) { return static_cast<size_t>(ch); }
}  // namespace

qt_audio::qt_audio(QObject* parent) : QObject(parent) {}

qt_audio::~qt_audio() = default;  // the module stays open: its code must outlive the players

QUrl qt_audio::clip_url(channel ch, int clip) {
    const char* bank = "snd_";
    if (ch == channel::src_effect) bank = "eff_";
    if (ch == channel::src_bg) bank = "loop_";
    return QUrl(QStringLiteral("qrc:/content/sounds/%1%2.ogg").arg(QLatin1String(bank)).arg(clip));
}

QStringList qt_audio::module_candidates() {
    const QString name = QStringLiteral("ravi_audio");
    QStringList out;
    const QString own = qEnvironmentVariable("RAVI_AUDIO_MODULE_DIR");
    if (!own.isEmpty()) out << own + QLatin1Char('/') + name;
    if (QCoreApplication::instance()) {
        const QString bin = QCoreApplication::applicationDirPath();
        out << bin + QLatin1Char('/') + name;  // the build tree: beside the program
#ifdef RAVI_AUDIO_INSTALL_DIR
        out << bin + QLatin1Char('/') + QStringLiteral(RAVI_AUDIO_INSTALL_DIR) + QLatin1Char('/') + name;
#endif
    }
    out << name;
    return out;
}

audio_backend* qt_audio::players() {
    if (backend_ || tried_) return backend_.get();
    tried_ = true;
    QStringList why;
    for (const QString& file : module_candidates()) {
        QLibrary lib(file);
        auto make = reinterpret_cast<make_audio_backend>(lib.resolve(make_audio_backend_symbol));
        if (!make) {
            why << lib.errorString();
            continue;
        }
        backend_.reset(make());
        for (size_t i = 0; i < voices_.size(); ++i)
            if (voices_[i].muted) backend_->set_muted(static_cast<channel>(i), true);
        return backend_.get();
    }
    qCWarning(ravi_log) << "audio: no sound players, the game stays silent:" << why.join(QStringLiteral("; "));
    return nullptr;
}

void qt_audio::set_clip(channel ch, int clip) { voices_[at(ch)].clip = clip; }

void qt_audio::start(channel ch, int clip) {
    if (clip < 0) return;
    if (!backend_ && !tried_) {
        // Opening the players (Qt Multimedia, the sound server's
        // connection) takes a few milliseconds: the first sound starts a
        // moment after the screen it comes with has been drawn, not before
        // it. Sounds asked for until then start together, each channel's
        // latest.
        voices_[at(ch)].waiting = clip;
        if (!first_sound_) {
            first_sound_ = true;
            QTimer::singleShot(first_sound_delay_ms, this, [this] {
                auto* p = players();
                for (size_t i = 0; i < voices_.size(); ++i) {
                    const int waiting = std::exchange(voices_[i].waiting, -1);
                    if (p && waiting >= 0) p->play(static_cast<channel>(i), clip_url(static_cast<channel>(i), waiting));
                }
            });
        }
        return;
    }
    if (auto* p = players()) p->play(ch, clip_url(ch, clip));
}

void qt_audio::play(channel ch) {
    voice& v = voices_[at(ch)];
    if (v.delay) v.delay->stop();  // a later clip on the channel replaces a delayed one
    start(ch, v.clip);
}

void qt_audio::play_delayed(channel ch, double seconds) {
    voice& v = voices_[at(ch)];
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
    voices_[at(ch)].muted = muted;
    if (backend_) backend_->set_muted(ch, muted);  // muted, not stopped: it holds its place
}

}  // namespace ravi::qt
