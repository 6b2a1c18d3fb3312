// Panel drawing speed: the whole panel updated and drawn frame after frame,
// timed beside a memcpy of the same number of output bytes in the same run.
//
//   bench_panel_benchmark PANEL.CFG MODULES_DIR [FRAMES]
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/os.h"
#include "bench/panel.h"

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
    // With the sound library present, as in the simulator: where it is
    // missing, every pre-update of every gauge searches for it again.
    std::string here = os::program_directory();
    os::set_sound_directory(
        os::find_sound_directory({here + "\\sound", here + "\\..\\sound"}));
    bench::PanelLayout layout = bench::read_panel(argv[1], "Window00");
    bench::Variables variables;
    variables.values = {{364, 1}, {332, 20000}, {907, 25}};
    bench::Panel panel(layout, argv[2], variables, false);

    size_t checksum = 0;
    double start = os::seconds();
    for (int i = 0; i < frames; ++i) {
      variables.values[907] = i % 46;  // the flap needle sweeps
      const bench::Image& frame = panel.frame({});
      checksum += frame.pixels[size_t(i) % frame.pixels.size()].r;
    }
    double per_frame = (os::seconds() - start) / frames;

    size_t bytes = size_t(layout.width) * layout.height * sizeof(bench::Rgba);
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    int copies = 2000;
    start = os::seconds();
    for (int i = 0; i < copies; ++i) {
      from[size_t(i) % bytes] = static_cast<unsigned char>(i);
      std::memcpy(to.data(), from.data(), bytes);
      checksum += to[size_t(i * 7) % bytes];
    }
    double per_copy = (os::seconds() - start) / copies;

    std::printf("panel %dx%d, %d of %zu gauges, %d frames\n", layout.width,
                layout.height, panel.drawn(), layout.places.size(), frames);
    std::printf("frame (update and draw): %10.1f us\n", per_frame * 1e6);
    std::printf("memcpy of %zu bytes:   %10.1f us\n", bytes, per_copy * 1e6);
    std::printf("ratio frame/memcpy:      %10.0f  (checksum %zu)\n",
                per_frame / per_copy, checksum);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_panel_benchmark: %s\n", error.what());
    return 2;
  }
}
