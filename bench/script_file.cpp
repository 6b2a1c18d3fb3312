/*
 * Splits a script into lines of words and checks each against the commands a `run` script knows,
 * without loading or running anything. read_script collects every line first and only then checks
 * them, so the first faulty line is reported before any line could run. check_line tests the
 * argument count and parses each value as running it would, discarding the results.
 */
#include <sstream>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/script.h"

namespace bench {
namespace {

void check_line(const std::vector<std::string>& words,
                const std::string& where) {
  const std::string& verb = words[0];
  auto count = [&](size_t low, size_t high) {
    if (words.size() < low + 1 || words.size() > high + 1)
      throw BenchError(
          where + ": '" + verb + "' takes " +
          (low == high ? std::to_string(low)
                       : std::to_string(low) + " to " + std::to_string(high)) +
          " arguments\n" + SCRIPT_HELP);
  };
  if (verb == "load") {
    count(1, 1);
  } else if (verb == "set") {
    count(1, 2);
    // set is tried on a throwaway store, so a bad ID or VALUE fails here and nothing is kept.
    Variables scratch;
    set_variable(scratch,
                 words.size() == 3 ? words[1] + "=" + words[2] : words[1],
                 where);
  } else if (verb == "update") {
    count(0, 1);
    // Counts (update, hold) go through parse_count and coordinates through parse_number; the word
    // added to `where` names the argument that failed.
    if (words.size() > 1) parse_count(words[1], where + ": update");
  } else if (verb == "click") {
    count(2, 3);
    parse_number(words[1], where + ": X");
    parse_number(words[2], where + ": Y");
    if (words.size() > 3) parse_count(words[3], where + ": hold");
  } else if (verb == "render") {
    count(1, 3);
    for (size_t i = 2; i < words.size(); ++i)
      if (words[i] != "night" && words[i] != "areas")
        throw BenchError(where + ": unknown render option " + quote(words[i]) +
                         " (night, areas)");
  } else if (verb == "kill") {
    count(0, 0);
  } else {
    throw BenchError(where + ": unknown command " + quote(verb) + "\n" +
                     SCRIPT_HELP);
  }
}

}  // namespace

std::vector<ScriptLine> read_script_lines(std::istream& in,
                                          const std::string& path) {
  std::vector<ScriptLine> lines;
  std::string text;
  for (int number = 1; get_line(in, text); ++number) {
    // The length is checked on the raw line, byte-order mark and comment included.
    if (text.size() > MAX_LINE)
      throw BenchError(line_too_long(path + " line " + std::to_string(number)));
    if (number == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0)
      text.erase(0, 3);  // a UTF-8 byte-order mark, as Notepad writes
    if (size_t hash = text.find('#'); hash != std::string::npos)
      text.erase(hash);
    std::istringstream split(text);
    std::vector<std::string> words;
    for (std::string word; split >> word;) words.push_back(word);
    // Blank and comment-only lines are dropped but still counted, so later lines keep their
    // numbers in the file.
    if (words.empty()) continue;
    lines.push_back(
        {path + " line " + std::to_string(number), std::move(words)});
  }
  return lines;
}

std::vector<ScriptLine> read_script(std::istream& in, const std::string& path) {
  std::vector<ScriptLine> lines = read_script_lines(in, path);
  for (const ScriptLine& line : lines) check_line(line.words, line.where);
  return lines;
}

}  // namespace bench
