// run SCRIPT: a line-based script that drives one gauge at a time through
// the host's life cycle and prints the trace of every call.
#include "bench/script.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/help.h"
#include "bench/render.h"

namespace bench {
namespace {

bool absolute(const std::string& path) {
  return !path.empty() && (path[0] == '/' || path[0] == '\\' ||
                           (path.size() > 1 && path[1] == ':'));
}

// Paths in a script are relative to the script's own folder.
std::string beside(const std::string& script, const std::string& path) {
  size_t slash = script.find_last_of("/\\");
  if (absolute(path) || slash == std::string::npos) return path;
  return script.substr(0, slash + 1) + path;
}

class ScriptRun {
 public:
  explicit ScriptRun(const std::string& script) : script_(script) {
    trace_.on = true;
  }

  // Runs one line read by read_script, its words already checked.
  void line(const std::vector<std::string>& words, const std::string& where) {
    const std::string& verb = words[0];
    if (verb == "load") {
      if (host_) throw BenchError(where + ": a gauge is loaded; kill it first");
      std::string path = beside(script_, words[1]);
      trace_.say(0, "load " + path);
      module_ = std::make_unique<GaugeModule>(path);
      host_ = std::make_unique<GaugeHost>(*module_, variables_, trace_);
      host_->start();
      return;
    }
    if (verb == "set") {
      std::string assignment =
          words.size() == 3 ? words[1] + "=" + words[2] : words[1];
      set_variable(variables_, assignment, where);
      trace_.say(0, "set " + assignment);
      return;
    }
    if (!host_) throw BenchError(where + ": '" + verb + "' before 'load'");
    if (verb == "update") {
      int times = words.size() > 1 ? parse_count(words[1], where) : 1;
      for (int i = 0; i < times; ++i) host_->update();
    } else if (verb == "click") {
      int hold = words.size() > 3 ? parse_count(words[3], where) : 1;
      host_->click(parse_number(words[1], where), parse_number(words[2], where),
                   hold);
    } else if (verb == "render") {
      RenderOptions options;
      for (size_t i = 2; i < words.size(); ++i)
        (words[i] == "night" ? options.night : options.areas) = true;
      std::string out = beside(script_, words[1]);
      write_png(render_gauge(*host_, options), out);
      trace_.say(0, "render " + out);
    } else {
      kill();
    }
  }

  void kill() {
    host_->stop();  // pre-kill, module deinit
    host_.reset();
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

int run_command(const Args& args) {
  ArgReader reader{args, "run"};
  std::string path = reader.positional(1, usage_of("run"))[0];
  std::ifstream in(path);
  if (!in) throw BenchError(path + ": cannot open the script");
  std::vector<ScriptLine> lines = read_script(in, path);
  ScriptRun run(path);
  for (const ScriptLine& line : lines) {
    try {
      run.line(line.words, line.where);
    } catch (const ModuleFault& error) {
      throw;  // names the module and routine; the trace shows the line
    } catch (const BenchError& error) {
      std::string message = error.what();
      if (message.rfind(line.where, 0) == 0) throw;
      throw BenchError(line.where + ": " + message);
    }
  }
  if (run.loaded()) run.kill();  // the script's end removes the gauge
  return 0;
}

}  // namespace bench
