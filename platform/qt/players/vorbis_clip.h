#pragma once
// An Ogg Vorbis clip decoded whole, from bytes in memory, into the mixer's
// samples. Stereo is folded to mono; a clip at another rate than the
// mixer's is refused (the shipped clips are all made at its rate).

#include <cstddef>
#include <string>

#include "platform/qt/players/mixer.h"

namespace ravi::sound {

// The clip, or empty with *why set.
clip_ptr decode_vorbis(const char* data, size_t size, std::string* why);

}  // namespace ravi::sound
