// bench: a stand-in host that loads gauge modules as the panel system does,
// checks them, draws them and clicks them. See bench/README.md.
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/help.h"
#include "bench/os.h"

// cmd passes wildcards on as written; the C runtime expands them, as a
// Unix shell would (`bench validate ..\Panel\*.gau`).
extern "C" {
int _dowildcard = -1;
}

namespace {

bool wants_help(const bench::Args& args) {
  return !args.empty() && (args[0] == "--help" || args[0] == "-h");
}

int dispatch(bench::Args args) {
  // Where modules find the sound library: by default the stand-in's folder,
  // sound\ beside the bench or (in the build tree) beside the bench's folder.
  std::string here = os::program_directory();
  std::string sound =
      os::find_sound_directory({here + "\\sound", here + "\\..\\sound"});
  bench::Args forwarded;
  while (!args.empty() && args[0].rfind("--", 0) == 0) {
    if (args[0] == "--no-sound") {
      sound.clear();
      forwarded.push_back(args[0]);
      args.erase(args.begin());
    } else if (args[0] == "--sound" && args.size() > 1) {
      sound = args[1];
      forwarded.insert(forwarded.end(), {args[0], args[1]});
      args.erase(args.begin(), args.begin() + 2);
    } else if (args[0] == "--help" || args[0] == "-h") {
      std::fputs(bench::overview().c_str(), stdout);
      return 0;
    } else if (args[0] == "--version") {
      std::printf("bench %s\n", BENCH_VERSION);
      return 0;
    } else {
      throw bench::BenchError("unknown option " + args[0] + "\n" +
                              bench::overview());
    }
  }
  os::set_sound_directory(sound);
  if (args.empty()) throw bench::BenchError("no command\n" + bench::overview());
  std::string command = args[0];
  args.erase(args.begin());
  if (wants_help(args) && !bench::help_of(command).empty()) {
    std::fputs(bench::help_of(command).c_str(), stdout);
    return 0;
  }
  if (command == "help") {
    if (args.empty()) {
      std::fputs(bench::overview().c_str(), stdout);
      return 0;
    }
    std::string help = bench::help_of(args[0]);
    if (help.empty())
      throw bench::BenchError("help: unknown command '" + args[0] + "'");
    std::fputs(help.c_str(), stdout);
    return 0;
  }
  if (command == "info") return bench::info_command(args);
  if (command == "validate") return bench::validate_command(args, forwarded);
  if (command == "validate-one" && args.size() == 1)
    return bench::validate_one(args[0]);
  if (command == "render") return bench::render_command(args);
  if (command == "click") return bench::click_command(args);
  if (command == "run") return bench::run_command(args);
  if (command == "panel") return bench::panel_command(args);
  if (command == "panel-run") return bench::panel_run_command(args);
  if (command == "live") return bench::live_command(args);
  throw bench::BenchError("unknown command '" + command + "'\n" +
                          bench::overview());
}

}  // namespace

int main(int argc, char** argv) {
  os::report_crashes();
  try {
    int status = dispatch(bench::Args(argv + 1, argv + argc));
    std::fflush(stdout);
    return status;
  } catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 2;
  }
}
