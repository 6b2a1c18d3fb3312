// Panel files: the window's size, colour and gauge lines read and checked.
// Pure parsing, shared with the fuzz targets.
#include <algorithm>
#include <cctype>
#include <fstream>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/panel.h"

namespace bench {
namespace {

// Strips spaces, tabs and carriage returns from both ends; text that is all blanks gives "".
std::string trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// Each char goes through unsigned char, because std::tolower is undefined for negative values
// other than EOF.
std::string lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Splits at every comma and trims each part. Empty parts are kept and there is always at least
// one: "a, ,b" gives "a", "", "b", and "" gives one empty part.
std::vector<std::string> fields(const std::string& value) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t comma; (comma = value.find(',', start)) != std::string::npos;
       start = comma + 1)
    parts.push_back(trim(value.substr(start, comma - start)));
  parts.push_back(trim(value.substr(start)));
  return parts;
}

// parse_number reports text that is not a number. The range is inclusive at both ends, and the
// error names both bounds.
int number(const std::string& text, const std::string& where, int low,
           int high) {
  int value = parse_number(text, where);
  if (value < low || value > high)
    throw BenchError(where +
                     format(": %d is outside %d to %d", value, low, high));
  return value;
}

// True only for "gauge" followed by at least one digit and nothing else, such as gauge00; "gauge"
// and "gauge0a" fail. Callers pass the key already lower-cased.
bool is_gauge_key(const std::string& key) {
  return key.size() > 5 && key.rfind("gauge", 0) == 0 &&
         std::all_of(key.begin() + 5, key.end(),
                     [](char c) { return std::isdigit(c); });
}

// The same test for "window" followed by digits; it is called with lower-cased names, so
// [Window01] matches.
bool is_window_section(const std::string& section) {
  return section.size() > 6 && section.rfind("window", 0) == 0 &&
         std::all_of(section.begin() + 6, section.end(),
                     [](char c) { return std::isdigit(c); });
}

// Caps the panel size and gauge sizes at 1..8192, and lets positions run from -8192 to 8192.
constexpr int MAX_PANEL_SIDE = 8192;

}  // namespace

// A given width keeps the proportions, rounded to nearest: a 300x100 gauge placed at width 200
// gets height (100*200+150)/300 = 67. A height given alone leaves the gauge's own width.
void placed_size(const PanelPlace& place, int w, int h, int* width,
                 int* height) {
  *width = place.width ? place.width : w;
  *height = place.height  ? place.height
            : place.width ? (h * *width + w / 2) / w
                          : h;
}

// Opens the file and hands it to the stream overload, which can also parse text held in memory.
PanelLayout read_panel(const std::string& path, std::string window) {
  std::ifstream in(path);
  if (!in) throw BenchError(path + ": cannot open the panel file");
  return read_panel(in, path, window);
}

PanelLayout read_panel(std::istream& in, const std::string& path,
                       std::string window) {
  PanelLayout layout{.file = path};
  bool inside = false, found = false;
  std::string text;
  // Lines count from 1 and appear in every message.
  for (int line = 1; get_line(in, text); ++line) {
    // An over-long line is rejected before any other work on it.
    if (text.size() > MAX_LINE)
      throw BenchError(line_too_long(path + " line " + std::to_string(line)));
    // The byte-order mark is stripped only at the start of the first line.
    if (line == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0)
      text.erase(0, 3);  // a UTF-8 byte-order mark, as Notepad writes
    // A comment runs from ';' or '//' to the line's end.
    if (size_t note = std::min(text.find(';'), text.find("//"));
        note != std::string::npos)
      text.erase(note);
    // The comment is cut at whichever of ';' or '//' comes first, because npos is the largest
    // size_t and so loses the min. The rest is trimmed after the cut.
    text = trim(text);
    std::string where = path + " line " + std::to_string(line);
    // Blank and comment-only lines are skipped but still counted.
    if (text.empty()) continue;
    if (text[0] == '[') {
      if (text.back() != ']') throw BenchError(where + ": unclosed section");
      // The name between the brackets is not trimmed, so "[ Window01 ]" neither matches a given
      // window nor counts as a window section.
      std::string section = text.substr(1, text.size() - 2);
      // Without a name, the file's first window.
      if (window.empty() && !found && is_window_section(lower(section)))
        window = section;
      // inside is set afresh at every section header, so keys count only under the chosen window,
      // compared case-insensitively. A later section with the same name is read again: its places
      // are appended and its sizes overwrite.
      inside = !window.empty() && lower(section) == lower(window);
      // Once the window has been seen, found stays true, which also stops a later WindowNN from
      // being adopted.
      found = found || inside;
      continue;
    }
    // The key ends at the first '=', so a value may itself contain '='.
    size_t equals = text.find('=');
    if (equals == std::string::npos)
      throw BenchError(where + ": expected KEY=VALUE or [Section]");
    // A malformed line is an error in every section, but well-formed keys outside the window are
    // ignored.
    if (!inside) continue;
    std::string key = lower(trim(text.substr(0, equals)));
    std::string value = trim(text.substr(equals + 1));
    // file and file_1024 use the whole value, so commas in a file name survive this split.
    std::vector<std::string> parts = fields(value);
    if (key == "size_mm") {
      if (parts.size() != 2) throw BenchError(where + ": size_mm=WIDTH,HEIGHT");
      // A later size_mm line overwrites an earlier one.
      layout.width = number(parts[0], where + ": size_mm", 1, MAX_PANEL_SIDE);
      layout.height = number(parts[1], where + ": size_mm", 1, MAX_PANEL_SIDE);
    } else if (key == "background_color") {
      if (parts.size() != 3)
        throw BenchError(where + ": background_color=RED,GREEN,BLUE");
      // The colour is always opaque.
      layout.background = {uint8_t(number(parts[0], where, 0, 255)),
                           uint8_t(number(parts[1], where, 0, 255)),
                           uint8_t(number(parts[2], where, 0, 255)), 255};
    } else if (key == "file" || key == "file_1024") {
      // The bench draws as on a screen 1024 pixels wide or more, where the
      // host takes file_1024 over file.
      if (key == "file_1024" || layout.background_file.file.empty())
        layout.background_file = {value, line};
    } else if (is_gauge_key(key)) {
      // The first field must hold a '!' with text on both sides: "a!" and "!b" both fail.
      size_t bang = parts[0].find('!');
      if (parts.size() < 3 || parts.size() > 5 || bang == std::string::npos ||
          bang == 0 || bang + 1 == parts[0].size())
        throw BenchError(where + ": " + key +
                         "=MODULE!GAUGE, X, Y[, WIDTH[, HEIGHT]]");
      // x and y may be negative, so a gauge can start off the panel's left or top edge.
      PanelPlace place{
          .line = line,
          .module = parts[0].substr(0, bang),
          .gauge = parts[0].substr(bang + 1),
          .x = number(parts[1], where + ": x", -MAX_PANEL_SIDE, MAX_PANEL_SIDE),
          .y =
              number(parts[2], where + ": y", -MAX_PANEL_SIDE, MAX_PANEL_SIDE)};
      // An explicit width must be at least 1; 0 means the gauge's own size only when the field is
      // left out.
      if (parts.size() > 3)
        place.width = number(parts[3], where + ": width", 1, MAX_PANEL_SIDE);
      if (parts.size() > 4)
        place.height = number(parts[4], where + ": height", 1, MAX_PANEL_SIDE);
      // File order is kept, and it becomes the drawing order.
      layout.places.push_back(place);
    }
    // Other keys (position, visible, ident, ...) do not change the picture.
  }
  // An empty window here means no name was given and no [WindowNN] section was found.
  if (!found)
    throw BenchError(path + (window.empty() ? ": no [WindowNN] section"
                                            : ": no [" + window + "] section"));
  // A width of 0 can only mean no size_mm line, because number never accepts 0 for it; height is
  // always set together with width.
  if (layout.width == 0)
    throw BenchError(path + ": [" + window + "] has no size_mm line");
  return layout;
}

}  // namespace bench
