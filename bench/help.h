// What each command takes and does, for `bench help`, `COMMAND --help` and
// the usage line of a command-line error: written once, here.
#pragma once

#include <string>

namespace bench {

// "bench render MODULE [--set ID=VALUE]... -o OUT.png" and so on.
std::string usage_of(const std::string& command);
// The usage line followed by what the command does and its options; empty
// for a command the bench does not have.
std::string help_of(const std::string& command);
// Every command's usage, for `bench help` and a bad command line.
std::string overview();

}  // namespace bench
