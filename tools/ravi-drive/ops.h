#pragma once
// The operations that `call` runs and that `NAME:[ARGS]` dump items ask.

#include <string>

#include <nlohmann/json.hpp>

#include "tools/ravi-drive/records_json.h"

namespace ravi::drive {

struct session;

// Runs the operation `name` with `args`, the form chosen by the arguments, and
// gives its answer (null for none). With questions_only, only operations that
// answer without changing the game run. Throws failure when it cannot run.
ojson run_op(session& s, const std::string& name, const nlohmann::json& args, bool questions_only);

// One line for each form of each operation and scripted service, for the usage text.
std::string ops_usage();

}  // namespace ravi::drive
