#pragma once
// The four sound channels mixed into one stream of 16-bit mono samples that
// the players write to the sound output. Plain C++, so it is driven and
// checked without a sound device. Not thread-safe: the players use it from
// their one thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/platform.h"

namespace ravi::sound {

// A decoded clip: 16-bit mono samples at mixer::rate.
struct pcm {
    std::vector<int16_t> samples;
    size_t bytes() const { return samples.size() * sizeof(int16_t); }
};
using clip_ptr = std::shared_ptr<const pcm>;

class mixer {
public:
    static constexpr int rate = 22050;  // the rate the clips are made at

    // The clip plays on the channel from its start, cutting what the channel
    // played; an empty clip only cuts.
    void play(channel ch, clip_ptr clip);
    // A muted channel adds nothing and holds where it is, to go on from
    // there when unmuted.
    void set_muted(channel ch, bool muted);
    // A looping channel starts its clip again at the end instead of ending.
    void set_looping(channel ch, bool loops);

    // Whether any unmuted channel has something left to play.
    bool audible() const;
    // Fills out with the next frames of the mix: all of them while anything
    // is audible (silence where a clip ended part way), none when nothing
    // is. The sum of the channels is clamped to the 16-bit range.
    size_t mix(int16_t* out, size_t frames);

    // The clip a channel holds, muted or not; empty once it ended (so its
    // samples can go).
    const clip_ptr& clip(channel ch) const { return at(ch).clip; }
    size_t position(channel ch) const { return at(ch).pos; }

private:
    struct voice {
        clip_ptr clip;
        size_t pos = 0;
        bool muted = false;
        bool loops = false;
        bool sounds() const { return clip && !muted; }
    };
    voice& at(channel ch) { return voices_[static_cast<size_t>(ch)]; }
    const voice& at(channel ch) const { return voices_[static_cast<size_t>(ch)]; }
    static void add(voice& v, int32_t* acc, size_t frames);
    std::array<voice, channel_count> voices_{};
};

}  // namespace ravi::sound
