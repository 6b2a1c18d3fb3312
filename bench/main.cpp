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
    "usage: bench [--sound DIR | --no-sound] COMMAND ...\n"
    "  info MODULE\n"
    "  validate MODULE...\n"
    "  render MODULE [--set ID=VALUE]... [--night] [--areas] -o OUT.png\n"
    "  click MODULE X Y [--hold N] [--set ID=VALUE]...\n"
    "  run SCRIPT\n"
    "  panel PANEL.CFG -o OUT.png [--modules DIR] [--set ID=VALUE]... "
    "[--night] [--strict]\n"
    "  panel-run SCRIPT [--panel FILE] [--systems FILE] [--modules DIR] "
    "[--window NAME]\n"
    "  live PANEL.CFG [--systems FILE] [--state NAME] [--modules DIR] "
    "[--window NAME] [--shots DIR]\n";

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
    } else if (args[0] == "--help") {
      std::fputs(USAGE, stdout);
      return 0;
    } else {
      throw bench::BenchError("unknown option " + args[0] + "\n" + USAGE);
    }
  }
  os::set_sound_directory(sound);
  if (args.empty())
    throw bench::BenchError(std::string("no command\n") + USAGE);
  std::string command = args[0];
  args.erase(args.begin());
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
  throw bench::BenchError("unknown command '" + command + "'\n" + USAGE);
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
