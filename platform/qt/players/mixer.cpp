/*
 * Sums the channels' clips into one stream of samples. mix() works in blocks: add() sums each
 * sounding voice into 32-bit accumulators and moves its position on, and the totals are clamped
 * only afterwards. A voice that ends drops its clip, so a later mix() may find nothing audible and
 * return 0.
 */
#include "platform/qt/players/mixer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ravi::sound {

void mixer::play(channel ch, clip_ptr clip) {
    voice& v = at(ch);
    // A clip without samples becomes null because add() could not advance through it: n would stay
    // 0 and a looping voice would never leave the loop.
    v.clip = clip && !clip->samples.empty() ? std::move(clip) : nullptr;
    v.pos = 0;
}

void mixer::set_muted(channel ch, bool muted) { at(ch).muted = muted; }

void mixer::set_looping(channel ch, bool loops) { at(ch).loops = loops; }

bool mixer::audible() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const voice& v) { return v.sounds(); });
}

void mixer::add(voice& v, int32_t* acc, size_t frames) {
    const std::vector<int16_t>& s = v.clip->samples;
    size_t done = 0;
    while (done < frames) {
        // A looping voice at 90 of 100 samples fills 30 frames in two passes, 10 and then 20, and
        // ends at position 20.
        const size_t n = std::min(frames - done, s.size() - v.pos);
        for (size_t i = 0; i < n; ++i) acc[done + i] += s[v.pos + i];
        done += n;
        v.pos += n;
        if (v.pos < s.size()) continue;
        v.pos = 0;
        if (!v.loops) {
            v.clip.reset();  // ended: nothing holds its samples for it any more
            return;
        }
    }
}

size_t mixer::mix(int16_t* out, size_t frames) {
    if (!audible()) return 0;
    constexpr size_t block = 512;
    int32_t acc[block];
    for (size_t at_frame = 0; at_frame < frames; at_frame += block) {
        const size_t n = std::min(block, frames - at_frame);
        std::fill_n(acc, n, 0);
        for (voice& v : voices_)
            if (v.sounds()) add(v, acc, n);
        for (size_t i = 0; i < n; ++i)
            out[at_frame + i] = static_cast<int16_t>(std::clamp<int32_t>(
                acc[i], std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
    }
    return frames;
}

}  // namespace ravi::sound
