#pragma once
// The members of each record, row and of the controller, as the list in
// core/saved_fields.inc gives them: fields_of<T>::each(r, f) calls
// f("name", r.name) for every saved member in the list's order, timers_of<T>
// the same for the countdowns, and listed_members() names everything the list
// knows, saved or skipped, so a test can hold it against the headers.

#include <string_view>
#include <vector>

#include "core/game_ctrl.h"

namespace ravi {

template <class T> struct fields_of;
template <class T> struct timers_of;

#define RAVI_RECORD_BEGIN(T)                                                   \
    template <> struct fields_of<T> {                                         \
        template <class R, class F> static void each([[maybe_unused]] R& r, [[maybe_unused]] F&& f) {
#define RAVI_FIELD(m) f(#m, r.m);
#define RAVI_SKIP(m)
#define RAVI_TIMER(m)
#define RAVI_BASE(B) fields_of<B>::each(r, f);
#define RAVI_RECORD_END \
    }                   \
    };
#include "core/saved_fields.inc"
#undef RAVI_RECORD_BEGIN
#undef RAVI_FIELD
#undef RAVI_TIMER
#undef RAVI_BASE

#define RAVI_RECORD_BEGIN(T)                                                   \
    template <> struct timers_of<T> {                                         \
        template <class R, class F> static void each([[maybe_unused]] R& r, [[maybe_unused]] F&& f) {
#define RAVI_FIELD(m)
#define RAVI_TIMER(m) f(#m, r.m);
#define RAVI_BASE(B) timers_of<B>::each(r, f);
#include "core/saved_fields.inc"
#undef RAVI_RECORD_BEGIN
#undef RAVI_FIELD
#undef RAVI_SKIP
#undef RAVI_TIMER
#undef RAVI_BASE
#undef RAVI_RECORD_END

struct listed_record {
    std::string_view type;
    std::vector<std::string_view> members;  // saved, skipped and timers alike
};

inline const std::vector<listed_record>& listed_members() {
    static const std::vector<listed_record> all = {
#define RAVI_RECORD_BEGIN(T) {#T, {
#define RAVI_FIELD(m) #m,
#define RAVI_SKIP(m) #m,
#define RAVI_TIMER(m) #m,
#define RAVI_BASE(B)
#define RAVI_RECORD_END }},
#include "core/saved_fields.inc"
#undef RAVI_RECORD_BEGIN
#undef RAVI_FIELD
#undef RAVI_SKIP
#undef RAVI_TIMER
#undef RAVI_BASE
#undef RAVI_RECORD_END
    };
    return all;
}

}  // namespace ravi
