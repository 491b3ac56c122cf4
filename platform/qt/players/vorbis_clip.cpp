/*
 * Turns a complete Ogg Vorbis stream in memory into 16-bit mono samples. The vorbisfile library
 * pulls its input through three callbacks that share one cursor over the caller's bytes, so
 * nothing is copied before decoding. decode_vorbis checks the stream's shape first, then reads
 * block by block until the end, and each refusal leaves through one helper that sets the reason
 * and gives an empty pointer.
 */
#include "platform/qt/players/vorbis_clip.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

// The header's ready-made callbacks read FILE*s; these clips are in memory.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace ravi::sound {

namespace {

struct bytes {
    const char* data;
    size_t size;
    size_t pos = 0;
};

// Follows fread: only whole items are copied, and 0 means the end. With 10 bytes left, size 4 and
// count 3, n is 2 and pos moves by 8. The subtraction cannot wrap, because pos never passes size
// here or in seek_bytes.
size_t read_bytes(void* into, size_t size, size_t count, void* source) {
    auto* b = static_cast<bytes*>(source);
    if (size == 0) return 0;
    const size_t n = std::min(count, (b->size - b->pos) / size);
    std::memcpy(into, b->data + b->pos, n * size);
    b->pos += n * size;
    return n;
}

// A refused seek leaves pos where it was. Landing exactly on size is allowed, as vorbisfile seeks
// to the end to learn the length.
int seek_bytes(void* source, ogg_int64_t offset, int whence) {
    auto* b = static_cast<bytes*>(source);
    ogg_int64_t to = offset;
    if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(b->pos);
    else if (whence == SEEK_END) to += static_cast<ogg_int64_t>(b->size);
    if (to < 0 || to > static_cast<ogg_int64_t>(b->size)) return -1;
    b->pos = static_cast<size_t>(to);
    return 0;
}

long tell_bytes(void* source) { return static_cast<long>(static_cast<bytes*>(source)->pos); }

clip_ptr fail(std::string* why, std::string what) {
    if (why) *why = std::move(what);
    return nullptr;
}

}  // namespace

clip_ptr decode_vorbis(const char* data, size_t size, std::string* why) {
    bytes in{data, size};
    const ov_callbacks calls{read_bytes, seek_bytes, nullptr, tell_bytes};
    OggVorbis_File vf;
    if (ov_open_callbacks(&in, &vf, nullptr, 0, calls) != 0) {
        return fail(why, "not an Ogg Vorbis clip");
    }
    // Frees the decoder's state on every return below. It is declared after in and vf, so it runs
    // while both still exist.
    const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> close(&vf, ov_clear);
    const vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        return fail(why, "a clip of " + std::to_string(info ? info->channels : 0) + " channels");
    }
    if (info->rate != mixer::rate) {
        return fail(why, "a clip at " + std::to_string(info->rate) + " Hz, not " + std::to_string(mixer::rate));
    }
    const int channels = info->channels;
    auto out = std::make_shared<pcm>();
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    // The total counts frames, not values per channel, so it fits the mono result. An error is
    // negative and merely skips the reservation.
    if (total > 0) out->samples.reserve(static_cast<size_t>(total));
    constexpr int big_endian = std::endian::native == std::endian::big;
    int16_t buf[4096];
    for (;;) {
        int section = 0;
        const long got = ov_read(&vf, reinterpret_cast<char*>(buf), sizeof buf, big_endian, 2, 1, &section);
        if (got == OV_HOLE) continue;  // a gap in the stream: go on after it
        if (got < 0) return fail(why, "a damaged clip");
        if (got == 0) break;
        // A chained stream may change its shape part way.
        const vorbis_info* now = ov_info(&vf, section);
        if (!now || now->channels != channels || now->rate != mixer::rate) return fail(why, "a clip that changes its channels or rate");
        // ov_read answers in bytes: 4096 bytes of stereo are 2048 values, or 1024 frames.
        const size_t frames = static_cast<size_t>(got) / sizeof(int16_t) / static_cast<size_t>(channels);
        if (channels == 1) {
            out->samples.insert(out->samples.end(), buf, buf + frames);
        } else {
            // The sum is made in int, so loud pairs do not overflow: 30000 and 20000 give 25000.
            for (size_t i = 0; i < frames; ++i)
                out->samples.push_back(static_cast<int16_t>((buf[2 * i] + buf[2 * i + 1]) / 2));
        }
    }
    if (out->samples.empty()) return fail(why, "an empty clip");
    out->samples.shrink_to_fit();
    return out;
}

}  // namespace ravi::sound
