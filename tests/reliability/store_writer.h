#pragma once
// What the store writer stores as generation `gen`: big enough that a kill
// often lands in the middle of writing it, and telling its generation.
#include <cstdint>
#include <string>

namespace ravi::test {

inline std::string generation_text(int32_t gen) {
    std::string text(256 * 1024, static_cast<char>('a' + gen % 26));
    return text + std::to_string(gen);
}

}  // namespace ravi::test
