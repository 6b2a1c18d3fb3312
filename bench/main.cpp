// bench: a stand-in host that loads gauge modules as the panel system does,
// checks them, draws them and clicks them. See bench/README.md.
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/os.h"

namespace {

constexpr const char* USAGE =
    "usage: bench [--sound DIR | --no-sound] [--timeout SECONDS] COMMAND ...\n"
    "  info MODULE\n"
    "  validate MODULE...\n"
    "  render MODULE [--set ID=VALUE]... [--night] [--areas] -o OUT.png\n"
    "  click MODULE X Y [--hold N] [--set ID=VALUE]...\n"
    "  run SCRIPT\n"
    "  panel PANEL.CFG -o OUT.png [--modules DIR] [--set ID=VALUE]... "
    "[--night] [--strict]\n";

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
    } else if (args[0] == "--help") {
      std::fputs(USAGE, stdout);
      return 0;
    } else {
      throw bench::BenchError("unknown option " + bench::quote(args[0]) + "\n" +
                              USAGE);
    }
  }
  os::set_sound_directory(sound);
  if (args.empty())
    throw bench::BenchError(std::string("no command\n") + USAGE);
  std::string command = args[0];
  args.erase(args.begin());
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
  throw bench::BenchError("unknown command " + bench::quote(command) + "\n" +
                          USAGE);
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
