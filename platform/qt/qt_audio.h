#pragma once
// The four sound channels on Qt Multimedia. The players are in a module of
// their own that is opened on the first sound, so start-up neither loads nor
// initialises Multimedia; until then the channels only keep their clip and
// whether they are muted. Clips come from the resources: voice clips (src,
// src2) content/sounds/snd_N.ogg, effects eff_N.ogg, background loops
// loop_N.ogg.

#include <array>
#include <memory>

#include <QObject>
#include <QStringList>
#include <QUrl>

#include "core/platform.h"

class QTimer;

namespace ravi::qt {

class audio_backend;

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
    // Where the players' module is looked for, in order. A bare name last,
    // for the system's own library path (a phone's app libraries).
    static QStringList module_candidates();
    // Whether the players' module has been opened (after the first sound).
    bool players_loaded() const { return backend_ != nullptr; }

private:
    struct voice {
        QTimer* delay = nullptr;
        int clip = -1;
        bool muted = false;
        int waiting = -1;  // the clip to start once the players are open
    };
    static constexpr int first_sound_delay_ms = 50;
    bool first_sound_ = false;
    audio_backend* players();
    void start(channel ch, int clip);
    std::array<voice, channel_count> voices_{};
    std::unique_ptr<audio_backend> backend_;
    bool tried_ = false;  // a module that failed to open is not looked for again
};

}  // namespace ravi::qt
