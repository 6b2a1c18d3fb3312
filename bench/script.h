// The line scripts `run` plays: read and checked whole before any line
// runs, so a bad line stops the script before it loads anything. Pure
// parsing, shared with the fuzz targets.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace bench {

inline constexpr const char* SCRIPT_HELP =
    "script lines: load MODULE | set ID VALUE | update [N] | click X Y [HOLD] "
    "| render OUT.png [night] [areas] | kill   (# starts a comment)";

// One line: its place for messages ("script.txt line 3") and its words, the
// first a known command with the arguments it takes.
struct ScriptLine {
  std::string where;
  std::vector<std::string> words;
};

// The words of every line that has any, `#` comments and a UTF-8
// byte-order mark taken off; a line longer than MAX_LINE is an error. Shared
// by `run` and `panel-run` scripts, which check their own commands.
std::vector<ScriptLine> read_script_lines(std::istream& in,
                                          const std::string& path);

// A `run` script: its lines, each a known command with the arguments it
// takes. Throws BenchError naming `path`, the line and the word at fault.
std::vector<ScriptLine> read_script(std::istream& in, const std::string& path);

}  // namespace bench
