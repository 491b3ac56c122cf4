#pragma once
// The four sound channels on Qt Multimedia. Each channel gets its own
// QMediaPlayer and QAudioOutput, made on its first use so that start-up stays
// cheap. Clips come from the resources: voice clips (src, src2)
// content/sounds/snd_N.ogg, effects eff_N.ogg, background loops loop_N.ogg.

#include <array>

#include <QObject>
#include <QUrl>

#include "core/platform.h"

class QMediaPlayer;
class QAudioOutput;
class QTimer;

namespace ravi::qt {

class qt_audio : public QObject, public audio {
    Q_OBJECT
public:
    explicit qt_audio(QObject* parent = nullptr);
    ~qt_audio() override;

    void set_clip(channel ch, int clip) override;
    void play(channel ch) override;
    void play_delayed(channel ch, double seconds) override;
    void set_muted(channel ch, bool muted) override;

    static QUrl clip_url(channel ch, int clip);

private:
    struct voice {
        QMediaPlayer* player = nullptr;
        QAudioOutput* output = nullptr;
        QTimer* delay = nullptr;
        int clip = -1;
        bool muted = false;
    };
    voice& ensure(channel ch);
    void start(channel ch, int clip);
    std::array<voice, channel_count> voices_{};
};

}  // namespace ravi::qt
