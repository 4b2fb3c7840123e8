#pragma once
// The options of the tool's deep solver (engine/fast/exact_solve.h) on the command line:
// --threads N (default: every core of the machine), --hash MB (the table) and --time SECONDS
// (a limit, after which the answer says it is not complete).

#include "engine/fast/exact_solve.h"
#include "engine/tool/arguments.h"

namespace flipdom::tool {

// The options of a command's Arguments that it reads: "--threads", "--hash" and "--time".
fast::ExactOptions exactOptionsOf(const Arguments& args);

} // namespace flipdom::tool
