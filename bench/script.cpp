// run SCRIPT: a line-based script that drives one gauge at a time through
// the host's life cycle and prints the trace of every call.
#include <fstream>
#include <memory>
#include <sstream>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/help.h"
#include "bench/render.h"

namespace bench {
namespace {

constexpr const char* SCRIPT_HELP =
    "script lines: load MODULE | set ID VALUE | update [N] | click X Y [HOLD] "
    "| render OUT.png [night] [areas] | kill   (# starts a comment)";

// A path counts as absolute when it starts with a slash or backslash, or has a colon second, as in
// "C:gauge.dll".
bool absolute(const std::string& path) {
  return !path.empty() && (path[0] == '/' || path[0] == '\\' ||
                           (path.size() > 1 && path[1] == ':'));
}

// Paths in a script are relative to the script's own folder.
std::string beside(const std::string& script, const std::string& path) {
  // The last slash of either kind ends the script's folder: script "tests/a.txt" and path "g.dll"
  // give "tests/g.dll". A script named without a folder leaves the path as given.
  size_t slash = script.find_last_of("/\\");
  if (absolute(path) || slash == std::string::npos) return path;
  return script.substr(0, slash + 1) + path;
}

// Plays a script's lines in order and holds at most one gauge at a time. variables_ is one store
// for the whole run, handed to each host in turn, so it outlives every gauge.
class ScriptRun {
 public:
  explicit ScriptRun(const std::string& script) : script_(script) {
    trace_.on = true;
  }

  void line(const std::vector<std::string>& words, const std::string& where) {
    const std::string& verb = words[0];
    // Counts the arguments after the verb, which is why the word count is compared with low + 1
    // and high + 1; the message reads "1" or "1 to 2".
    auto count = [&](size_t low, size_t high) {
      if (words.size() < low + 1 || words.size() > high + 1)
        throw BenchError(where + ": '" + verb + "' takes " +
                         (low == high ? std::to_string(low)
                                      : std::to_string(low) + " to " +
                                            std::to_string(high)) +
                         " arguments\n" + SCRIPT_HELP);
    };
    if (verb == "load") {
      count(1, 1);
      // A second load without a kill is refused, since host_ and module_ hold a single gauge.
      if (host_) throw BenchError(where + ": a gauge is loaded; kill it first");
      std::string path = beside(script_, words[1]);
      trace_.say(0, "load " + path);
      module_ = std::make_unique<GaugeModule>(path);
      // The host takes the module by reference, so module_ is made first and has to outlive it.
      host_ = std::make_unique<GaugeHost>(*module_, variables_, trace_);
      host_->start();
      return;
    }
    if (verb == "set") {
      count(1, 2);
      // Two arguments are joined as ID=VALUE; a single one is passed as written.
      set_variable(variables_,
                   words.size() == 3 ? words[1] + "=" + words[2] : words[1],
                   where);
      trace_.say(0, "set " + (words.size() == 3 ? words[1] + "=" + words[2]
                                                : words[1]));
      return;
    }
    // Unknown verbs are reported before the loaded check, and every known verb other than load and
    // set needs a loaded gauge.
    if (verb != "update" && verb != "click" && verb != "render" &&
        verb != "kill")
      throw BenchError(where + ": unknown command '" + verb + "'\n" +
                       SCRIPT_HELP);
    if (!host_) throw BenchError(where + ": '" + verb + "' before 'load'");
    if (verb == "update") {
      count(0, 1);
      // A count of 0 or below runs no update.
      int times = words.size() > 1 ? parse_number(words[1], where) : 1;
      for (int i = 0; i < times; ++i) host_->update();
    } else if (verb == "click") {
      count(2, 3);
      int hold = words.size() > 3 ? parse_number(words[3], where) : 1;
      if (hold < 1) throw BenchError(where + ": hold for at least 1");
      host_->click(parse_number(words[1], where), parse_number(words[2], where),
                   hold);
    } else if (verb == "render") {
      count(1, 3);
      RenderOptions options;
      for (size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "night")
          options.night = true;
        else if (words[i] == "areas")
          options.areas = true;
        else
          throw BenchError(where + ": unknown render option '" + words[i] +
                           "' (night, areas)");
      }
      // The output path, like a module's, is taken from the script's folder.
      std::string out = beside(script_, words[1]);
      write_png(render_gauge(*host_, options), out);
      trace_.say(0, "render " + out);
    } else {
      count(0, 0);
      kill();
    }
  }

  // Resets the host before the module it was built on; also called when the script ends.
  void kill() {
    host_.reset();  // pre-kill, module deinit
    module_.reset();
    trace_.say(0, "unload");
  }

  bool loaded() const { return host_ != nullptr; }

 private:
  std::string script_;
  Trace trace_;
  Variables variables_;
  std::unique_ptr<GaugeModule> module_;
  std::unique_ptr<GaugeHost> host_;
};

}  // namespace

// Each line runs as soon as it is read, so the lines before a faulty one have already taken effect
// when the error is thrown.
int run_command(const Args& args) {
  ArgReader reader{args, "run"};
  std::string path = reader.positional(1, usage_of("run"))[0];
  std::ifstream in(path);
  if (!in) throw BenchError(path + ": cannot open the script");
  ScriptRun run(path);
  std::string text;
  // The count takes in every line read, blank and comment lines too, so messages match the file.
  for (int number = 1; std::getline(in, text); ++number) {
    if (size_t hash = text.find('#'); hash != std::string::npos)
      text.erase(hash);
    std::istringstream split(text);
    std::vector<std::string> words;
    for (std::string word; split >> word;) words.push_back(word);
    if (words.empty()) continue;
    std::string where = path + " line " + std::to_string(number);
    try {
      run.line(words, where);
    } catch (const BenchError& error) {
      std::string message = error.what();
      // An error whose text already starts with this line's place passes on unchanged; any other
      // gets that place added in front, so no message names the line twice.
      if (message.rfind(where, 0) == 0) throw;
      throw BenchError(where + ": " + message);
    }
  }
  if (run.loaded()) run.kill();  // the script's end removes the gauge
  return 0;
}

}  // namespace bench
