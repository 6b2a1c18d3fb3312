/*
 * Small text helpers for the bench's error messages and file readers: printf-style formatting into
 * a std::string, hex ids, input words quoted with non-printing bytes escaped, a bounded line
 * reader, and number parsers that reject trailing text.
 */
#include "bench/error.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace bench {

std::string format(const char* pattern, ...) {
  va_list args;
  va_start(args, pattern);
  va_list again;
  va_copy(again, args);
  // The first pass only measures the output. It uses up args, so the copy made above feeds the
  // second pass; a negative length from a formatting error gives an empty string.
  int length = std::vsnprintf(nullptr, 0, pattern, args);
  va_end(args);
  std::string text(length > 0 ? length : 0, '\0');
  std::vsnprintf(text.data(), text.size() + 1, pattern, again);
  va_end(again);
  return text;
}

std::string hex(uint32_t value) { return format("0x%X", value); }

std::string quote(const std::string& word) {
  constexpr size_t LONGEST = 40;
  std::string text = "'";
  for (size_t i = 0; i < word.size() && i < LONGEST; ++i) {
    // Bytes below a space or from 0x7F up are written as \xNN, so "a\tb" quotes as 'a\x09b'.
    unsigned char c = static_cast<unsigned char>(word[i]);
    text +=
        c >= ' ' && c < 0x7F ? std::string(1, char(c)) : format("\\x%02X", c);
  }
  text += "'";
  if (word.size() > LONGEST)
    text += format(" (%zu characters, cut short)", word.size());
  return text;
}

std::string line_too_long(const std::string& where) {
  return where + format(": longer than %zu characters", MAX_LINE);
}

bool get_line(std::istream& in, std::string& line) {
  line.clear();
  for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
    if (c == '\n') return true;
    line += char(c);
    // Stops one character past MAX_LINE, so callers see an overlong line as size() > MAX_LINE; the
    // rest of that line stays unread.
    if (line.size() > MAX_LINE) return true;
  }
  return !line.empty();
}

bool parse_double(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

// Decimal, or hexadecimal with 0x, as ids are written.
bool parse_int(const std::string& text, long long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  // Hexadecimal only when something follows the prefix: "0x" alone is read in base 10, stops at
  // the x and fails. errno catches values outside long long.
  bool hexadecimal =
      text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  *value = std::strtoll(text.c_str(), &end, hexadecimal ? 16 : 10);
  return errno == 0 && end == text.c_str() + text.size();
}

}  // namespace bench
