// Runs the real bench.exe as a user would, and reads back what it wrote.
#pragma once

#include <string>
#include <vector>

namespace bench_test {

// Paths from the test's environment (set by ctest).
std::string bench_exe();
std::string modules_dir();
std::string tiny_dir();       // the tiny test gauge and its broken variants
std::string work_dir();       // scratch space for pictures, scripts, files
std::string shipped_panel();  // panel/panel.cfg
std::vector<std::string> built_gauges();
std::string module_path(const std::string& gauge);
std::string tiny_path(const std::string& variant);

struct Result {
  int status;
  std::string output;  // stdout and stderr together
};
// Runs the bench; one still running after `limit_seconds` is ended, with
// everything it started, and reports HUNG.
inline constexpr int HUNG = 0x4E4E;
Result run_bench(const std::vector<std::string>& args,
                 double limit_seconds = 300);

void write_text(const std::string& path, const std::string& text);
bool file_exists(const std::string& path);
std::string read_bytes(const std::string& path);

struct Rgb {
  int r, g, b;
};
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  Rgb at(int x, int y) const;
  // Mean colour over the inclusive box.
  Rgb mean(int x0, int y0, int x1, int y1) const;
  // Pixels of the inclusive box that differ from `other`'s.
  int differing(const Picture& other, int x0, int y0, int x1, int y1) const;
};
// Renders `module` with `sets` (ID=VALUE) and extra options; fails the test
// if the bench fails.
Picture render(const std::string& module, const std::vector<std::string>& sets,
               const std::vector<std::string>& options = {});
Picture read_png(const std::string& path);

}  // namespace bench_test
