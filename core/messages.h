#pragma once
// Alert texts that more than one subsystem shows, each written once. A text
// that only one file shows stays in that file.

namespace ravi::msg {

inline constexpr const char* nothing_stored = "اطلاعاتی برای بارگزاری وجود ندارد";
// Follows "<player> <seat name>": his shield took the vote or the shot.
inline constexpr const char* shield_held = " شهر هست و جایی نمیره";

}  // namespace ravi::msg
