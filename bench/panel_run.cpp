// panel-run SCRIPT: the live window without a window. A line script clicks,
// holds and hovers at panel coordinates, runs simulated time, sets
// variables, draws the panel and checks what it shows; the systems model
// answers every key event as it does in `bench live`.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/help.h"
#include "bench/panel_session.h"
#include "bench/script.h"

namespace bench {
namespace {

// This help is appended to unknown-command, argument-count and "expect what?" errors.
constexpr const char* PANEL_RUN_HELP =
    "panel-run lines (before the first action: panel FILE | systems FILE | "
    "modules DIR | window NAME):\n"
    "  state NAME | click X Y | hold X Y SECONDS | hover X Y | wait SECONDS\n"
    "  set VARIABLE VALUE | event NAME | view day|night\n"
    "  render OUT.png [areas] [X Y W H]\n"
    "  expect VARIABLE [OP] VALUE\n"
    "  expect pixel X Y R G B [TOLERANCE] | expect pixel X Y bright|dark\n"
    "  expect tooltip TEXT | expect cursor N | expect area EVENT|none\n"
    "VARIABLE: a name from the systems file or an id; OP: = != < > <= >=";

// The default allowance per channel for expect pixel.
constexpr int DEFAULT_TOLERANCE = 24;
// A pixel is bright when the mean of its channels is at least 140 and dark when it is below 90, so
// means from 90 to 139 pass neither test.
constexpr int BRIGHT_MEAN = 140, DARK_MEAN = 90;  // of red, green and blue
// The upper bound for hold and wait durations, in simulated seconds.
constexpr double MAX_SECONDS = 3600;

// A path starting with '/' or '\\', or with ':' as its second character as in "C:x", counts as
// absolute; beside joins any other path to the script's folder.
bool absolute(const std::string& path) {
  return !path.empty() && (path[0] == '/' || path[0] == '\\' ||
                           (path.size() > 1 && path[1] == ':'));
}

// Runs a script line by line. File lines only fill files_. The first action line builds the
// session, with command-line files taking precedence, and any file line after that is an error.
// The class keeps the last hover for the tooltip, cursor and area checks, and the day or night
// view for render and pixel checks.
class PanelRun {
 public:
  PanelRun(const std::string& script, const SessionFiles& given)
      : script_(script), given_(given) {}

  // Runs one line; false when an expectation failed.
  bool line(const std::vector<std::string>& words, const std::string& where) {
    // The helpers read their arguments from words_ and prefix every message with where_.
    words_ = words;
    where_ = where;
    const std::string& verb = words[0];
    if (verb == "panel" || verb == "systems" || verb == "modules" ||
        verb == "window") {
      count(1, 1);
      // Once the session exists, its files are fixed.
      if (session_) fail("'" + verb + "' comes before the first action");
      // window names a section, not a file, so it is not resolved beside the script.
      std::string path = verb == "window" ? words[1] : beside(words[1]);
      (verb == "panel"     ? files_.panel
       : verb == "systems" ? files_.systems
       : verb == "modules" ? files_.modules
                           : files_.window) = path;
      return true;
    }
    // The first action line creates the session, which fails when no panel was given.
    PanelSession& s = session();
    if (verb == "state") {
      count(1, 1);
      s.reset(words[1]);
      say("state " + words[1]);
    } else if (verb == "click") {
      count(2, 2);
      press(s, point(1), "click");
      // Advancing by zero seconds lets the systems answer the press without simulated time
      // passing.
      s.advance(0);
    } else if (verb == "hold") {
      count(3, 3);
      hold(s, point(1), seconds(words[3]));
    } else if (verb == "hover") {
      count(2, 2);
      auto [x, y] = point(1);
      // The tooltip, cursor and area checks test this last hover, not the last click.
      hover_ = s.hover(x, y);
      say(format("hover %d,%d: %s", x, y, describe(hover_).c_str()));
    } else if (verb == "wait") {
      count(1, 1);
      s.advance(seconds(words[1]));
      say(format("wait %s: %.2f s simulated", words[1].c_str(),
                 s.systems().seconds()));
    } else if (verb == "set") {
      count(2, 2);
      // The value must be a finite number, and the variable may be given as a name or as an id.
      s.variables().values[variable(words[1])] = number(words[2]);
      s.advance(0);
      say("set " + words[1] + " " + words[2]);
    } else if (verb == "event") {
      count(1, 1);
      const EventDef* event = s.model().find_event(words[1]);
      // fail throws, so event is non-null after this line.
      if (event == nullptr) fail("no event '" + words[1] + "' in the model");
      say("event " + s.systems().apply(*event).describe());
    } else if (verb == "view") {
      count(1, 1);
      if (words[1] != "day" && words[1] != "night")
        fail("view day or view night");
      // The view affects only later render and expect pixel lines.
      night_ = words[1] == "night";
    } else if (verb == "render") {
      render(s);
    } else if (verb == "expect") {
      return expect(s);
    } else {
      fail("unknown command '" + verb + "'\n" + PANEL_RUN_HELP);
    }
    return true;
  }

 private:
  // Every error carries where_, so it names the script line.
  [[noreturn]] void fail(const std::string& what) const {
    throw BenchError(where_ + ": " + what);
  }

  void say(const std::string& text) const {
    std::printf("%s: %s\n", where_.c_str(), text.c_str());
  }

  // low and high count the words after the verb, so words_ is one longer: click needs exactly 3
  // words.
  void count(size_t low, size_t high) const {
    if (words_.size() < low + 1 || words_.size() > high + 1)
      fail("wrong number of arguments to '" + words_[0] + "'\n" +
           PANEL_RUN_HELP);
  }

  // A relative path resolves against the script's folder, so "out.png" in "tests/a.run" becomes
  // "tests/out.png". When the script path has no slash, the path is left as it is.
  std::string beside(const std::string& path) const {
    size_t slash = script_.find_last_of("/\\");
    if (absolute(path) || slash == std::string::npos) return path;
    return script_.substr(0, slash + 1) + path;
  }

  // Built lazily, because the file lines before the first action must all be read first.
  PanelSession& session() {
    if (!session_) {
      SessionFiles files = files_;
      if (!given_.panel.empty()) files.panel = given_.panel;
      if (!given_.systems.empty()) files.systems = given_.systems;
      if (!given_.modules.empty()) files.modules = given_.modules;
      if (!given_.window.empty()) files.window = given_.window;
      if (files.panel.empty())
        fail("no panel: a 'panel FILE' line or --panel comes first");
      session_ = std::make_unique<PanelSession>(files);
    }
    return *session_;
  }

  int integer(size_t at) const { return parse_number(words_[at], where_); }

  std::pair<int, int> point(size_t at) const {
    return {integer(at), integer(at + 1)};
  }

  // Rejects NaN and infinity as well as text that is not a number.
  double number(const std::string& word) const {
    double value = 0;
    if (!parse_double(word, &value) || !std::isfinite(value))
      fail("'" + word + "' is not a number");
    return value;
  }

  double seconds(const std::string& word) const {
    double value = number(word);
    if (value < 0 || value > MAX_SECONDS)
      fail(format("seconds run from 0 to %g", MAX_SECONDS));
    return value;
  }

  // Asking for a variable may create the session, because it goes through session().
  uint32_t variable(const std::string& word) {
    std::optional<uint32_t> storage = session().model().storage_of(word);
    if (!storage) fail("'" + word + "' is neither a variable name nor an id");
    return *storage;
  }

  static std::string describe(const Hover& h) {
    if (h.gauge.empty()) return "no gauge";
    std::string text = h.gauge + ", tooltip \"" + h.tooltip + "\"";
    if (h.area)
      text += format(", area %d (%s), cursor %d%s", h.area, h.event.c_str(),
                     h.cursor, h.repeats ? ", repeats while held" : "");
    return text;
  }

  // Prints one line listing each change the press made, or "no click area" when there were none.
  void press(PanelSession& s, std::pair<int, int> at, const char* what) {
    std::string text = format("%s %d,%d:", what, at.first, at.second);
    std::vector<Systems::Change> changes = s.press(at.first, at.second);
    if (changes.empty()) text += " no click area";
    for (const Systems::Change& change : changes)
      text += " " + change.describe();
    say(text);
  }

  // The host calls a repeating area's action again at every frame while the
  // button is held, another area's once.
  void hold(PanelSession& s, std::pair<int, int> at, double duration) {
    // The hover at the same point is read before pressing, to learn whether the area repeats.
    bool repeats = s.hover(at.first, at.second).repeats;
    // The frame count is the duration divided by HOST_FRAME_SECONDS, rounded to nearest and at
    // least 1, so "hold X Y 0" still presses once.
    int frames = std::max(1, int(std::lround(duration / HOST_FRAME_SECONDS)));
    int calls = 0;
    for (int i = 0; i < frames; ++i) {
      // The first frame always presses; later frames press again only for a repeating area.
      if (i == 0 || repeats) {
        s.press(at.first, at.second);
        ++calls;
      }
      // Each frame advances one host frame, so the hold runs for frames times HOST_FRAME_SECONDS
      // of simulated time.
      s.advance(HOST_FRAME_SECONDS);
    }
    say(format("hold %d,%d for %d frames: %d call%s", at.first, at.second,
               frames, calls, calls == 1 ? "" : "s"));
  }

  void render(PanelSession& s) {
    // count is called only to reject a bare "render", because the trailing arguments vary.
    if (words_.size() < 2) count(1, 1);
    RenderOptions options{.night = night_};
    // words_[1] is the output file; the options start at the third word.
    size_t at = 2;
    if (at < words_.size() && words_[at] == "areas") {
      options.areas = true;
      ++at;
    }
    // The frame is copied so that a crop can replace it.
    Image picture = s.frame(options);
    if (at != words_.size()) {
      // After the optional "areas", there must be either nothing or exactly four numbers.
      if (words_.size() - at != 4) fail("render OUT.png [areas] [X Y W H]");
      int x = integer(at), y = integer(at + 1);
      int w = integer(at + 2), h = integer(at + 3);
      // The crop must lie fully inside the panel: 10 10 20 20 fails on a 25-wide panel, because
      // 10+20 > 25.
      if (x < 0 || y < 0 || w < 1 || h < 1 || x + w > picture.width ||
          y + h > picture.height)
        fail(format("%d,%d %dx%d is not inside the %dx%d panel", x, y, w, h,
                    picture.width, picture.height));
      Image part(w, h);
      for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
          part.at(col, row) = picture.at(x + col, y + row);
      picture = std::move(part);
    }
    std::string out = beside(words_[1]);
    write_png(picture, out);
    say(format("render %s (%dx%d)", out.c_str(), picture.width,
               picture.height));
  }

  bool expect(PanelSession& s) {
    // At least two words must follow "expect".
    if (words_.size() < 3) fail(std::string("expect what?\n") + PANEL_RUN_HELP);
    const std::string& what = words_[1];
    std::string rest;
    // The words from the third on are joined with single spaces, so a tooltip with runs of spaces
    // cannot match exactly.
    for (size_t i = 2; i < words_.size(); ++i)
      rest += (i > 2 ? " " : "") + words_[i];
    if (what == "tooltip")
      return check(hover_.tooltip == rest,
                   "tooltip \"" + hover_.tooltip + "\"");
    // A cursor check passes only over a click area; otherwise the reported value is -1.
    if (what == "cursor")
      return check(hover_.area && hover_.cursor == integer(2),
                   format("cursor %d", hover_.area ? hover_.cursor : -1));
    if (what == "area") {
      // expect area takes exactly one word: an event name or none.
      count(2, 2);
      std::string got = hover_.area ? hover_.event : "none";
      return check(got == words_[2], "area " + got);
    }
    if (what == "pixel") return expect_pixel(s);
    // expect VARIABLE [OP] VALUE
    count(2, 3);
    // With three words the comparison defaults to =; with four, the third word picks it.
    Condition c{0, Condition::EQUAL, number(words_.back())};
    if (words_.size() == 4) {
      static const std::pair<const char*, Condition::Op> ops[] = {
          {"=", Condition::EQUAL},    {"!=", Condition::NOT_EQUAL},
          {"<", Condition::LESS},     {">", Condition::GREATER},
          {"<=", Condition::AT_MOST}, {">=", Condition::AT_LEAST}};
      bool known = false;
      for (auto& [text, op] : ops)
        if (words_[2] == text) c.op = op, known = true;
      if (!known) fail("'" + words_[2] + "' is not = != < > <= >=");
    }
    // The name or id is resolved first, and a failure throws before anything is compared.
    double got = s.variables().get(variable(what));
    return check(c.holds(got), format("%s = %g", what.c_str(), got));
  }

  // expect pixel X Y R G B [TOLERANCE], or X Y bright|dark: a lit lamp or
  // a chrome lever against an unlit lamp or a black gap, whatever the art's
  // exact colours.
  bool expect_pixel(PanelSession& s) {
    // The shade form has exactly five words.
    bool shade =
        words_.size() == 5 && (words_[4] == "bright" || words_[4] == "dark");
    if (!shade && words_.size() != 7 && words_.size() != 8)
      fail("expect pixel X Y R G B [TOLERANCE] | expect pixel X Y bright|dark");
    // Each pixel check draws a fresh frame in the current view.
    Image picture = s.frame(RenderOptions{.night = night_});
    int x = integer(2), y = integer(3);
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
      fail(format("%d,%d is outside the %dx%d panel", x, y, picture.width,
                  picture.height));
    Rgba p = picture.at(x, y);
    std::string got = format("pixel %d,%d is %d %d %d", x, y, p.r, p.g, p.b);
    if (shade) {
      // The mean is an integer: 200, 150, 100 gives 150, which is bright.
      int mean = (p.r + p.g + p.b) / 3;
      return check(
          words_[4] == "bright" ? mean >= BRIGHT_MEAN : mean < DARK_MEAN, got);
    }
    int want[3] = {integer(4), integer(5), integer(6)};
    // The tolerance applies to each channel: wanting 255 0 0 with 24 passes 240 10 20 but not 220
    // 0 0.
    int tolerance = words_.size() == 8 ? integer(7) : DEFAULT_TOLERANCE;
    int have[3] = {p.r, p.g, p.b};
    bool near = true;
    for (int i = 0; i < 3; ++i)
      near = near && std::abs(have[i] - want[i]) <= tolerance;
    return check(near, got);
  }

  // Echoes the expectation's words. A failure is printed with what was found and returns false
  // instead of throwing, so the script goes on and the failure is counted.
  bool check(bool passed, const std::string& got) const {
    std::string wanted;
    for (size_t i = 1; i < words_.size(); ++i) wanted += " " + words_[i];
    if (passed) {
      say("ok:" + wanted);
      return true;
    }
    std::printf("%s: FAILED: expected%s, but %s\n", where_.c_str(),
                wanted.c_str(), got.c_str());
    return false;
  }

  std::string script_;
  SessionFiles given_, files_;
  // Null until the first action line.
  std::unique_ptr<PanelSession> session_;
  std::vector<std::string> words_;
  std::string where_;
  // The result of the last hover line.
  Hover hover_;
  bool night_ = false;
};

}  // namespace

// Options given on the command line override the script's file lines. A line that throws ends the
// run; a failed expectation only adds to the count.
int panel_run_command(const Args& args) {
  ArgReader reader{args, "panel-run"};
  SessionFiles given{.panel = reader.value("--panel"),
                     .window = reader.value("--window"),
                     .modules = reader.value("--modules"),
                     .systems = reader.value("--systems")};
  std::string path = reader.positional(1, usage_of("panel-run"))[0];
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BenchError(path + ": cannot open the script");
  PanelRun run(path, given);
  int failed = 0;
  for (const ScriptLine& line : read_script_lines(in, path)) {
    try {
      if (!run.line(line.words, line.where)) ++failed;
    } catch (const BenchError& error) {
      std::string message = error.what();
      // A message that already starts with this line's location is rethrown unchanged, so it is
      // not prefixed twice.
      if (message.rfind(line.where, 0) == 0) throw;
      throw BenchError(line.where + ": " + message);
    }
  }
  // Any failed expectation makes the exit status 1; errors leave as exceptions instead.
  if (failed) {
    std::fprintf(stderr, "bench: %d expectation%s failed in %s\n", failed,
                 failed == 1 ? "" : "s", path.c_str());
    return 1;
  }
  return 0;
}

}  // namespace bench
