// The bench's speed, measured side by side in one run:
// - a panel frame (every gauge updated and drawn) beside a memcpy of the
//   same number of output bytes, with the sound library present and absent;
// - `validate` of every module on the panel, with and without the library;
// - the `render` and `panel` commands, beside a bare start of the bench.
// Commands run as a user runs them, each as a process of its own; the
// median of a few runs is shown.
//
//   bench_panel_benchmark PANEL.CFG MODULES_DIR [FRAMES]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/os.h"
#include "bench/panel.h"

namespace {

using bench::Args;

constexpr int COMMAND_RUNS = 3;

// Seconds per frame over `frames` frames of the whole panel.
double frame_time(const bench::PanelLayout& layout, const std::string& modules,
                  int frames, size_t* checksum) {
  bench::Variables variables;
  variables.values = {{364, 1}, {332, 20000}, {907, 25}};
  bench::Panel panel(layout, modules, variables, false);
  panel.frame({});  // the first frame paints the panel's own background
  double start = os::seconds();
  for (int i = 0; i < frames; ++i) {
    variables.values[907] = i % 46;  // the flap needle sweeps
    const bench::Image& frame = panel.frame({});
    *checksum += frame.pixels[size_t(i) % frame.pixels.size()].r;
  }
  return (os::seconds() - start) / frames;
}

double memcpy_time(size_t bytes, size_t* checksum) {
  std::vector<unsigned char> from(bytes, 1), to(bytes);
  int copies = 2000;
  double start = os::seconds();
  for (int i = 0; i < copies; ++i) {
    from[size_t(i) % bytes] = static_cast<unsigned char>(i);
    std::memcpy(to.data(), from.data(), bytes);
    *checksum += to[size_t(i * 7) % bytes];
  }
  return (os::seconds() - start) / copies;
}

// The median time of the bench run with `args`, its output discarded.
double command_time(const Args& args) {
  std::string bench = os::program_directory() + "\\bench.exe";
  std::vector<double> times;
  for (int run = 0; run < COMMAND_RUNS; ++run) {
    double start = os::seconds();
    int status = os::run_program(bench, args, true);
    times.push_back(os::seconds() - start);
    if (status != 0)
      throw bench::BenchError(bench + ": " + args.front() + " ended with " +
                              std::to_string(status));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  os::report_crashes();
  if (argc < 3) {
    std::fputs("usage: bench_panel_benchmark PANEL.CFG MODULES_DIR [FRAMES]\n",
               stderr);
    return 2;
  }
  try {
    int frames = argc > 3 ? bench::parse_number(argv[3], "FRAMES") : 200;
    if (frames < 1) throw bench::BenchError("FRAMES: at least 1");
    std::string panel_file = argv[1], modules = argv[2];
    bench::PanelLayout layout = bench::read_panel(panel_file, "Window00");
    size_t checksum = 0;

    // Frames with the sound library present, as in the simulator, then
    // without it, where every gauge looks for it at every pre-update.
    std::string here = os::program_directory();
    std::string sound =
        os::find_sound_directory({here + "\\sound", here + "\\..\\sound"});
    os::set_sound_directory(sound);
    double with_sound = frame_time(layout, modules, frames, &checksum);
    os::set_sound_directory("");
    double without_sound =
        frame_time(layout, modules, std::max(1, frames / 4), &checksum);
    size_t bytes = size_t(layout.width) * layout.height * sizeof(bench::Rgba);
    double copy = memcpy_time(bytes, &checksum);

    Args module_files;
    for (const bench::PanelPlace& place : layout.places)
      module_files.push_back(modules + "/" + place.module + ".gau");
    Args validate = {"validate"}, validate_absent = {"--no-sound", "validate"};
    validate.insert(validate.end(), module_files.begin(), module_files.end());
    validate_absent.insert(validate_absent.end(), module_files.begin(),
                           module_files.end());
    std::string picture = os::program_directory() + "\\benchmark.png";
    double start_only = command_time({"--help"});
    double validate_present = command_time(validate);
    double validate_missing = command_time(validate_absent);
    double render = command_time(
        {"render", module_files.front(), "--set", "364=1", "-o", picture});
    double panel =
        command_time({"panel", panel_file, "--modules", modules, "--set",
                      "364=1", "--set", "332=20000", "-o", picture});
    std::remove(picture.c_str());

    std::printf("panel %dx%d, %d frames; commands: median of %d runs\n",
                layout.width, layout.height, frames, COMMAND_RUNS);
    std::printf("%-44s %10s %8s\n", "", "time", "ratio");
    auto row = [](const char* what, double seconds, double base,
                  const char* unit_name) {
      double scale = unit_name[0] == 'u' ? 1e6 : 1e3;
      std::printf("%-44s %7.1f %s %7.1fx\n", what, seconds * scale, unit_name,
                  seconds / base);
    };
    row("memcpy of the panel's output bytes", copy, copy, "us");
    row("frame, sound library present (x memcpy)", with_sound, copy, "us");
    row("frame, sound library absent (x memcpy)", without_sound, copy, "us");
    std::printf("  (%zu output bytes, checksum %zu)\n", bytes, checksum);
    row("bench start alone", start_only, start_only, "ms");
    row("validate, library present (x start)", validate_present, start_only,
        "ms");
    row("validate, library absent (x start)", validate_missing, start_only,
        "ms");
    row("render torv_gear (x start)", render, start_only, "ms");
    row("panel (x start)", panel, start_only, "ms");
    std::printf("validate absent / present: %.2f\n",
                validate_missing / validate_present);
    // Module code per update (instructions of each gauge's rules and
    // pre-update) is reported here too once it is measured.
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_panel_benchmark: %s\n", error.what());
    return 2;
  }
}
