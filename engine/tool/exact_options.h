#pragma once
// The options of the tool's deep solver (engine/fast/exact_solve.h) on the command line:
// --threads N (default: every core of the machine), --hash MB (the table) and --time SECONDS
// (a limit, after which the answer says it is not complete).

#include "engine/fast/exact_solve.h"
#include "engine/tool/arguments.h"

namespace flipdom::tool {

// Beyond this many empty squares a solve may run for days: it is only started with a limit.
constexpr int UnlimitedReach = 36;

// The options of a command's Arguments that it reads: "--threads", "--hash" and "--time".
fast::ExactOptions exactOptionsOf(const Arguments& args);

// BadInput, naming `what`, when solves of `empties` empty squares are asked for without a time
// limit beyond UnlimitedReach.
void requireTimeFor(int empties, const fast::ExactOptions& options, std::string_view what);

} // namespace flipdom::tool
