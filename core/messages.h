#pragma once
// Alert texts that more than one subsystem shows, each written once. A text
// that only one file shows stays in that file.

namespace ravi::msg {

inline constexpr const char* nothing_stored = "اطلاعاتی برای بارگزاری وجود ندارد";
// Follows "<player> <seat name>": his shield took the vote or the shot.
inline constexpr const char* shield_held = " شهر هست و جایی نمیره";

// The store could not write to the phone; everything stays in memory.
inline constexpr const char* not_stored =
    "اطلاعات روی گوشی ذخیره نشد؛ شاید حافظه پر باشد یا پوشه ی برنامه قابل نوشتن نباشد. بازی بدون ذخیره ادامه دارد";

}  // namespace ravi::msg
