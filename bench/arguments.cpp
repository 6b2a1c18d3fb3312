// Words from command lines and scripts: options, whole numbers, counts and
// variable assignments. Pure parsing, shared with the fuzz targets.
#include <algorithm>
#include <climits>

#include "bench/commands.h"
#include "bench/error.h"

namespace bench {

// Removes only the first occurrence, so a repeated flag leaves a copy behind for positional to
// reject as an unknown option.
bool ArgReader::flag(const std::string& name) {
  auto found = std::find(rest.begin(), rest.end(), name);
  if (found == rest.end()) return false;
  rest.erase(found);
  return true;
}

std::string ArgReader::value(const std::string& name,
                             const std::string& fallback) {
  std::vector<std::string> all = values(name);
  // Reading through values strips every pair first, so a repeated option is reported here rather
  // than left in the words.
  if (all.size() > 1) throw BenchError(command + ": " + name + " given twice");
  return all.empty() ? fallback : all[0];
}

std::vector<std::string> ArgReader::values(const std::string& name) {
  std::vector<std::string> found;
  // The index moves on only past non-matching words; after an erase the next word has shifted to i
  // and is checked in turn.
  for (size_t i = 0; i < rest.size();) {
    if (rest[i] != name) {
      ++i;
      continue;
    }
    // An option given as the last word has no value and is an error.
    if (i + 1 == rest.size())
      throw BenchError(command + ": " + name + " needs a value");
    found.push_back(rest[i + 1]);
    rest.erase(rest.begin() + i, rest.begin() + i + 2);
  }
  return found;
}

Args ArgReader::positional(size_t count, const std::string& usage) {
  // Options must be read with flag, value and values before this. Any word still left that starts
  // with '-' followed by a non-digit is an unknown option, while "-5" and a lone "-" count as
  // arguments, so negative coordinates pass.
  for (const std::string& word : rest)
    if (word.size() > 1 && word[0] == '-' &&
        !(word[1] >= '0' && word[1] <= '9'))
      throw BenchError(command + ": unknown option " + quote(word) +
                       "\nusage: " + usage);
  if (rest.size() != count)
    throw BenchError(command + ": expected " + std::to_string(count) +
                     " argument" + (count == 1 ? "" : "s") +
                     "\nusage: " + usage);
  return rest;
}

int parse_number(const std::string& text, const std::string& what) {
  long long value = 0;
  // The text is parsed as long long and then range-checked, so a value such as 3000000000 is
  // refused instead of wrapping.
  if (!parse_int(text, &value) || value < INT_MIN || value > INT_MAX)
    throw BenchError(what + ": " + quote(text) + " is not a whole number");
  return int(value);
}

int parse_count(const std::string& text, const std::string& what) {
  int count = parse_number(text, what);
  if (count < 1 || count > MAX_REPEATS)
    throw BenchError(what +
                     format(": %d is outside 1 to %d", count, MAX_REPEATS));
  return count;
}

void set_variable(Variables& variables, const std::string& assignment,
                  const std::string& where) {
  // Splits at the first '=', so the value text is everything after it.
  size_t equals = assignment.find('=');
  long long id = 0;
  double value = 0;
  if (equals == std::string::npos)
    throw BenchError(where + ": " + quote(assignment) + " is not ID=VALUE");
  std::string id_text = assignment.substr(0, equals);
  std::string value_text = assignment.substr(equals + 1);
  // Accepts ids from 0 to 4294967295; negative ids are refused.
  if (!parse_int(id_text, &id) || id < 0 || id > UINT32_MAX)
    throw BenchError(where + ": variable id " + quote(id_text) +
                     " is not an unsigned 32-bit number");
  if (!parse_double(value_text, &value))
    throw BenchError(where + ": value " + quote(value_text) +
                     " is not a number");
  // A later assignment of the same id overwrites an earlier one.
  variables.values[uint32_t(id)] = value;
}

}  // namespace bench
