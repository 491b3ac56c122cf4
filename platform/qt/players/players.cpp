// The sound players on Qt Multimedia: one QMediaPlayer and QAudioOutput per
// channel, made on the channel's first clip. Built as the module that
// qt_audio opens on the first sound.
#include <array>
#include <memory>

#include <QAudioOutput>
#include <QLoggingCategory>
#include <QMediaPlayer>

#include "platform/qt/audio_backend.h"

namespace {

Q_LOGGING_CATEGORY(audio_log, "ravi")

using ravi::channel;

class players final : public ravi::qt::audio_backend {
public:
    void play(channel ch, const QUrl& clip) override {
        voice& v = ensure(ch);
        if (v.player->source() != clip) {
            v.player->setSource(clip);
        } else {
            v.player->stop();  // the same clip again starts over
            v.player->setPosition(0);
        }
        // A muted channel holds its clip paused: nobody hears it, and a
        // playing pipeline wakes the process many times a second.
        if (v.muted) v.held = true;
        else v.player->play();
    }

    void set_muted(channel ch, bool muted) override {
        voice& v = voices_[static_cast<size_t>(ch)];
        v.muted = muted;
        if (v.output) v.output->setMuted(muted);
        if (!v.player) return;
        if (muted && v.player->playbackState() == QMediaPlayer::PlayingState) {
            v.player->pause();
            v.held = true;
        } else if (!muted && v.held) {
            v.held = false;
            v.player->play();  // on from where it was held
        }
    }

private:
    // The player is declared last, so it goes before the output it plays to.
    struct voice {
        std::unique_ptr<QAudioOutput> output;
        std::unique_ptr<QMediaPlayer> player;
        bool muted = false;
        bool held = false;  // paused by the mute, to go on when unmuted
    };

    voice& ensure(channel ch) {
        voice& v = voices_[static_cast<size_t>(ch)];
        if (v.player) return v;
        v.output = std::make_unique<QAudioOutput>();
        v.output->setMuted(v.muted);
        v.player = std::make_unique<QMediaPlayer>();
        v.player->setAudioOutput(v.output.get());
        // Whether the background loops is a property of its channel.
        if (ch == channel::src_bg) v.player->setLoops(QMediaPlayer::Infinite);
        QObject::connect(v.player.get(), &QMediaPlayer::errorOccurred, v.player.get(),
                         [p = v.player.get()](QMediaPlayer::Error, const QString& what) {
                             qCWarning(audio_log) << "audio:" << p->source().toString() << what;
                         });
        return v;
    }

    std::array<voice, ravi::channel_count> voices_;
};

}  // namespace

extern "C" Q_DECL_EXPORT ravi::qt::audio_backend* ravi_make_audio_backend() { return new players(); }
