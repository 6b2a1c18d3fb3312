// The bench's speed, measured side by side in one run:
// - a panel frame (every gauge updated and drawn) beside a memcpy of the
//   same number of output bytes, with the sound library present and absent;
// - `validate` of every module on the panel, with and without the library;
// - the `render` and `panel` commands, beside a bare start of the bench;
// - writing the panel's picture as PNG, rows unfiltered and filtered.
// Frames and copies show the fastest of twenty batches; commands, run as a
// user runs them (each a process of its own), the fastest of a few runs:
// other work on the machine only ever adds time.
//
//   bench_panel_benchmark PANEL.CFG MODULES_DIR [FRAMES]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/os.h"
#include "bench/panel.h"

namespace {

using bench::Args;

constexpr int COMMAND_RUNS = 5;

struct FrameTimes {
  double frame, copy;  // seconds
};

// Seconds per frame of the whole panel and per memcpy of its output bytes:
// the fastest of many batches, frames and copies taking turns, as other
// work on the machine only ever slows a batch down and slows both alike.
FrameTimes frame_times(const bench::PanelLayout& layout,
                       const std::string& modules, int frames,
                       size_t* checksum) {
  bench::Variables variables;
  variables.values = {{364, 1}, {332, 20000}, {907, 25}};
  bench::Panel panel(layout, modules, variables, false);
  size_t bytes = size_t(layout.width) * layout.height * sizeof(bench::Rgba);
  std::vector<unsigned char> from(bytes, 1), to(bytes);
  panel.frame({});  // the first frame paints the panel's own background
  constexpr int BATCHES = 20, COPIES = 10;
  int per_batch = std::max(1, frames / BATCHES);
  FrameTimes best = {1e9, 1e9};
  for (int batch = 0, done = 0; batch < BATCHES; ++batch) {
    double start = os::seconds();
    for (int i = 0; i < per_batch; ++i, ++done) {
      variables.values[907] = done % 46;  // the flap needle sweeps
      const bench::Image& frame = panel.frame({});
      *checksum += frame.pixels[size_t(done) % frame.pixels.size()].r;
    }
    double middle = os::seconds();
    for (int i = 0; i < COPIES; ++i) {
      from[size_t(done + i) % bytes] = static_cast<unsigned char>(i);
      std::memcpy(to.data(), from.data(), bytes);
      *checksum += to[size_t(i * 7) % bytes];
    }
    double end = os::seconds();
    best.frame = std::min(best.frame, (middle - start) / per_batch);
    best.copy = std::min(best.copy, (end - middle) / COPIES);
  }
  return best;
}

struct PngTimes {
  double seconds[2];  // unfiltered rows, a filter chosen per row
  long bytes[2];
};

// Writing one panel picture as PNG with each effort: the fastest of a few
// runs, taking turns.
PngTimes png_times(const bench::PanelLayout& layout, const std::string& modules,
                   const std::string& path) {
  bench::Variables variables;
  variables.values = {{364, 1}, {332, 20000}, {907, 25}};
  bench::Panel panel(layout, modules, variables, false);
  const bench::Image& picture = panel.frame({});
  const bench::PngEffort efforts[2] = {bench::PngEffort::fast,
                                       bench::PngEffort::adaptive};
  PngTimes best = {{1e9, 1e9}, {0, 0}};
  for (int run = 0; run < COMMAND_RUNS; ++run)
    for (int e = 0; e < 2; ++e) {
      double start = os::seconds();
      bench::write_png(picture, path, efforts[e]);
      best.seconds[e] = std::min(best.seconds[e], os::seconds() - start);
      std::ifstream written(path, std::ios::binary | std::ios::ate);
      best.bytes[e] = long(written.tellg());
    }
  std::remove(path.c_str());
  return best;
}

// The fastest time of the bench run with each of `commands`, output
// discarded; the commands take turns, so a busy spell slows them alike.
std::vector<double> command_times(const std::vector<Args>& commands) {
  std::string bench = os::program_directory() + "\\bench.exe";
  std::vector<std::vector<double>> times(commands.size());
  for (int run = 0; run < COMMAND_RUNS; ++run)
    for (size_t c = 0; c < commands.size(); ++c) {
      double start = os::seconds();
      int status = os::run_program(bench, commands[c], true);
      times[c].push_back(os::seconds() - start);
      if (status != 0)
        throw bench::BenchError(bench + " " + commands[c].front() +
                                " ended with " + std::to_string(status));
    }
  std::vector<double> fastest;
  for (const std::vector<double>& each : times)
    fastest.push_back(*std::min_element(each.begin(), each.end()));
  return fastest;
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
    FrameTimes with_sound = frame_times(layout, modules, frames, &checksum);
    os::set_sound_directory("");
    FrameTimes without_sound =
        frame_times(layout, modules, std::max(1, frames / 4), &checksum);
    size_t bytes = size_t(layout.width) * layout.height * sizeof(bench::Rgba);

    PngTimes png = png_times(layout, modules, here + "\\benchmark.png");

    Args module_files;
    for (const bench::PanelPlace& place : layout.places)
      module_files.push_back(modules + "/" + place.module + ".gau");
    Args validate = {"validate"}, validate_absent = {"--no-sound", "validate"};
    validate.insert(validate.end(), module_files.begin(), module_files.end());
    validate_absent.insert(validate_absent.end(), module_files.begin(),
                           module_files.end());
    std::string picture = os::program_directory() + "\\benchmark.png";
    std::vector<double> times = command_times(
        {{"--help"},
         validate,
         validate_absent,
         {"render", module_files.front(), "--set", "364=1", "-o", picture},
         {"panel", panel_file, "--modules", modules, "--set", "364=1", "--set",
          "332=20000", "-o", picture}});
    double start_only = times[0], validate_present = times[1],
           validate_missing = times[2], render = times[3], panel = times[4];
    std::remove(picture.c_str());

    std::printf("panel %dx%d, %d frames; commands: fastest of %d runs\n",
                layout.width, layout.height, frames, COMMAND_RUNS);
    std::printf("%-44s %10s %8s\n", "", "time", "ratio");
    auto row = [](const char* what, double seconds, double base,
                  const char* unit_name) {
      double scale = unit_name[0] == 'u' ? 1e6 : 1e3;
      std::printf("%-44s %7.1f %s %7.1fx\n", what, seconds * scale, unit_name,
                  seconds / base);
    };
    row("memcpy of the panel's output bytes", with_sound.copy, with_sound.copy,
        "us");
    row("frame, sound library present (x memcpy)", with_sound.frame,
        with_sound.copy, "us");
    row("frame, sound library absent (x memcpy)", without_sound.frame,
        without_sound.copy, "us");
    std::printf("  (%zu output bytes, checksum %zu)\n", bytes, checksum);
    row("bench start alone", start_only, start_only, "ms");
    row("validate, library present (x start)", validate_present, start_only,
        "ms");
    row("validate, library absent (x start)", validate_missing, start_only,
        "ms");
    row("render torv_gear (x start)", render, start_only, "ms");
    row("panel (x start)", panel, start_only, "ms");
    std::printf("%-44s %7.1f ms %7.2fx  %ld bytes\n",
                "PNG of the panel, rows unfiltered (x per row)",
                png.seconds[0] * 1e3, png.seconds[0] / png.seconds[1],
                png.bytes[0]);
    std::printf("%-44s %7.1f ms %7.2fx  %ld bytes\n",
                "PNG of the panel, filter chosen per row", png.seconds[1] * 1e3,
                1.0, png.bytes[1]);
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
