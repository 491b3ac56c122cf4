#pragma once
// Content that ships with the application: the role catalogue and the deck.
// Positions are part of the saved role-set format: append, never insert.

#include <vector>

#include "core/records.h"

namespace ravi {

const std::vector<rol>& catalogue_roles();
const std::vector<last_card_str>& catalogue_cards();
inline constexpr const char* pic_last_card_dif = "card_back";

}  // namespace ravi
