// The bench's commands, each taking its own arguments (after the command
// word) and returning the process exit status. Bad input throws BenchError.
#pragma once

#include <string>
#include <vector>

#include "bench/gauge_host.h"

namespace bench {

using Args = std::vector<std::string>;

int info_command(const Args& args);
int validate_command(const Args& args, const Args& forwarded);
int validate_one(const std::string& path);
int render_command(const Args& args);
int click_command(const Args& args);
int run_command(const Args& args);
int panel_command(const Args& args);
int panel_run_command(const Args& args);
int live_command(const Args& args);

// Command-line helpers shared by the commands.
struct ArgReader {
  Args rest;
  std::string command;
  bool flag(const std::string& name);
  // The value after `name`, or `fallback` when absent.
  std::string value(const std::string& name, const std::string& fallback = "");
  std::vector<std::string> values(const std::string& name);
  // The remaining words, exactly `count` of them, else a usage error.
  Args positional(size_t count, const std::string& usage);
};

// Applies "ID=VALUE" to the variables; throws naming `where` when malformed.
void set_variable(Variables& variables, const std::string& assignment,
                  const std::string& where);
int parse_number(const std::string& text, const std::string& what);
// Repeats (updates, a held click): a whole number from 1 to MAX_REPEATS.
inline constexpr int MAX_REPEATS = 10000;
int parse_count(const std::string& text, const std::string& what);

}  // namespace bench
