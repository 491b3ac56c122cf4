#pragma once
// The game's invariants: what every operation leaves true, in every state a
// person or a script can reach. The driver dumps the broken ones (item
// `invariants`); Debug builds check them after every driver command and every
// action of the control table; the random walk checks them after every step.

#include <string>
#include <vector>

namespace ravi {

class game_ctrl;

// The invariants that do not hold right now, as short English texts; empty when all hold.
std::vector<std::string> broken_invariants(const game_ctrl& g);

}  // namespace ravi
