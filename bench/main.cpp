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

// Longer than any module routine could need, short of waiting for ever.
constexpr double MAX_TIMEOUT = 600;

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
      if (!os::is_directory(sound))
        throw bench::BenchError("--sound: no folder " + bench::quote(sound));
      forwarded.insert(forwarded.end(), {args[0], args[1]});
      args.erase(args.begin(), args.begin() + 2);
    } else if (args[0] == "--timeout" && args.size() > 1) {
      double seconds = 0;
      if (!bench::parse_double(args[1], &seconds) || !(seconds >= 0.1) ||
          seconds > MAX_TIMEOUT)
        throw bench::BenchError(
            "--timeout: " + bench::quote(args[1]) +
            bench::format(" is not a number of seconds from 0.1 to %g",
                          MAX_TIMEOUT));
      os::set_time_limit(seconds);
      forwarded.insert(forwarded.end(), {args[0], args[1]});
      args.erase(args.begin(), args.begin() + 2);
    } else if (args[0] == "--help" || args[0] == "-h") {
      std::fputs(bench::overview().c_str(), stdout);
      return 0;
    } else if (args[0] == "--version") {
      std::printf("bench %s\n", BENCH_VERSION);
      return 0;
    } else {
      throw bench::BenchError("unknown option " + bench::quote(args[0]) + "\n" +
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
      throw bench::BenchError("help: unknown command " + bench::quote(args[0]));
    std::fputs(help.c_str(), stdout);
    return 0;
  }
  if (command == "info") return bench::info_command(args);
  if (command == "validate") return bench::validate_command(args, forwarded);
  if (command == "validate-one" && args.size() == 2) {
    os::attach_progress(args[0]);
    return bench::validate_one(args[1]);
  }
  if (command == "render") return bench::render_command(args);
  if (command == "click") return bench::click_command(args);
  if (command == "run") return bench::run_command(args);
  if (command == "panel") return bench::panel_command(args);
  if (command == "panel-run") return bench::panel_run_command(args);
  if (command == "live") return bench::live_command(args);
  throw bench::BenchError("unknown command " + bench::quote(command) + "\n" +
                          bench::overview());
}

}  // namespace

int main(int argc, char** argv) {
  os::report_crashes();
  try {
    int status = dispatch(bench::Args(argv + 1, argv + argc));
    std::fflush(stdout);
    return status;
  } catch (const bench::ModuleFault& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "bench: %s\n", error.what());
    return os::CRASH_STATUS;
  } catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 2;
  }
}
