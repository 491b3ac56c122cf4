#pragma once
// What qt_audio asks of the sound players. The players live in a module of
// their own (players/, built as libravi_audio) that qt_audio opens on the
// first sound, so that start-up neither loads nor initialises Qt Multimedia.

#include <QUrl>

#include "core/platform.h"

namespace ravi::qt {

class audio_backend {
public:
    virtual ~audio_backend() = default;
    // Plays the clip on the channel from its start, cutting what the channel
    // played; the background channel loops.
    virtual void play(channel ch, const QUrl& clip) = 0;
    virtual void set_muted(channel ch, bool muted) = 0;
};

// The module's one entry point, found by name.
using make_audio_backend = audio_backend* (*)();
inline constexpr const char* make_audio_backend_symbol = "ravi_make_audio_backend";

}  // namespace ravi::qt
