// A Windows command line, argument by argument: the bench starts itself and
// other programs this way, and the bench's tests start the bench.
#pragma once

#include <string>

namespace os {

// One argument quoted so that the C runtime's parser gives it back as is:
// quoted when it is empty or holds a space, tab or quote; backslashes are
// doubled only before a quote and at the closing quote, where the parser
// reads them as escapes.
inline std::string quoted_argument(const std::string& arg) {
  if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos)
    return arg;
  std::string text = "\"";
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    text += c;
  }
  text.append(2 * backslashes, '\\');
  return text + "\"";
}

}  // namespace os
