/*
 * Finds the bench and its inputs through environment variables. It launches bench.exe as a child
 * process inside a job object, with stdout and stderr captured through a single pipe, and ends the
 * whole job if the run outlives its time limit. render picks a fresh PNG path in the work
 * directory, runs the bench's render command with --set pairs, and decodes the result with
 * stb_image into a Picture of packed RGB bytes. Picture's methods read that buffer over inclusive
 * boxes. A missing variable, a failed start or an unreadable picture fails the current doctest
 * test through REQUIRE.
 */
#include "bench_run.h"

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "bench/command_line.h"
#include "doctest/doctest.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace bench_test {
namespace {

std::string env(const char* name) {
  const char* value = std::getenv(name);
  // REQUIRE ends the test here, so no caller ever builds a string from a null pointer.
  REQUIRE_MESSAGE(value != nullptr, name << " is not set");
  return value;
}

// This struct is shared with the watcher thread. Only the watcher writes hung, and run_bench reads
// it only after joining the thread.
struct Watch {
  HANDLE process, job;
  DWORD limit_ms;
  bool hung = false;
};

DWORD WINAPI end_if_hung(void* data) {
  auto* watch = static_cast<Watch*>(data);
  // The wait returns early once the bench exits. On timeout the whole job is ended with exit code
  // HUNG, which takes down every process the bench started as well.
  if (WaitForSingleObject(watch->process, watch->limit_ms) == WAIT_TIMEOUT) {
    watch->hung = true;
    TerminateJobObject(watch->job, HUNG);
  }
  return 0;
}

}  // namespace

std::string bench_exe() { return env("BENCH_EXE"); }
std::string modules_dir() { return env("BENCH_MODULES"); }
std::string tiny_dir() { return env("BENCH_TINY"); }
std::string work_dir() { return env("BENCH_WORK"); }
std::string shipped_panel() { return env("BENCH_PANEL"); }

std::vector<std::string> built_gauges() {
  std::vector<std::string> gauges;
  std::istringstream list(env("BENCH_GAUGES"));
  // Items are split on commas and empty ones are skipped. For example, "a,,b," gives a and b.
  for (std::string gauge; std::getline(list, gauge, ',');)
    if (!gauge.empty()) gauges.push_back(gauge);
  return gauges;
}

std::string module_path(const std::string& gauge) {
  return modules_dir() + "/" + gauge + ".gau";
}

std::string tiny_path(const std::string& variant) {
  return tiny_dir() + "/tiny_" + variant + ".gau";
}

Result run_bench(const std::vector<std::string>& args, double limit_seconds) {
  std::string line = os::quoted_argument(bench_exe());
  for (const std::string& arg : args) {
    line.push_back(' ');
    line.append(os::quoted_argument(arg));
  }
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE read_end = nullptr, write_end = nullptr;
  REQUIRE(CreatePipe(&read_end, &write_end, &inherit, 0));
  // Only the write end is handed to the child; the read end stays with the test.
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = write_end;
  startup.hStdError = write_end;
  PROCESS_INFORMATION process = {};
  // The bench and the checking processes it starts, ended together if the
  // run outlives its limit.
  HANDLE job = CreateJobObjectA(nullptr, nullptr);
  // The child starts suspended so it can be put into the job before it runs anything. That way no
  // process it starts can escape the job.
  BOOL started =
      CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE,
                     CREATE_SUSPENDED, nullptr, nullptr, &startup, &process);
  // The test's copy of the write end must be closed here. Otherwise ReadFile would never see the
  // pipe close after the bench and its children exit, and the loop below would block.
  CloseHandle(write_end);
  REQUIRE_MESSAGE(started, "cannot start " << line);
  AssignProcessToJobObject(job, process.hProcess);
  ResumeThread(process.hThread);
  // The limit is converted to milliseconds, so the default of 300 seconds becomes 300000.
  Watch watch = {process.hProcess, job, DWORD(limit_seconds * 1000)};
  HANDLE watcher = CreateThread(nullptr, 0, end_if_hung, &watch, 0, nullptr);
  Result result{0, ""};
  char buffer[4096];
  DWORD got = 0;
  // The pipe is drained before waiting for exit. This keeps a child from blocking forever on a
  // full pipe buffer while the test waits for it.
  while (ReadFile(read_end, buffer, sizeof buffer, &got, nullptr) && got > 0)
    result.output.append(buffer, got);
  CloseHandle(read_end);
  WaitForSingleObject(process.hProcess, INFINITE);
  // The watcher is joined before hung is read. Once the process has ended, the watcher's own wait
  // returns at once.
  WaitForSingleObject(watcher, INFINITE);
  CloseHandle(watcher);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  CloseHandle(job);
  // A timed-out run reports HUNG whatever exit code was read.
  result.status = watch.hung ? HUNG : int(status);
  // Lines end in \r\n under Windows; the tests look for \n.
  std::string clean;
  // Every carriage return is dropped, so "ok\r\n" becomes "ok\n".
  for (char c : result.output)
    if (c != '\r') clean += c;
  result.output = clean;
  return result;
}

void write_text(const std::string& path, const std::string& text) {
  // The file is opened in binary mode so the text is written byte for byte, with no newline
  // translation.
  std::ofstream(path, std::ios::binary) << text;
}

bool file_exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

Rgb Picture::at(int x, int y) const {
  // Pixels are stored as three bytes each, row by row. With width 10, pixel (2, 1) starts at byte
  // 3 * (1 * 10 + 2) = 36.
  const unsigned char* p = &rgb[3 * (size_t(y) * width + x)];
  return {p[0], p[1], p[2]};
}

Rgb Picture::mean(int x0, int y0, int x1, int y1) const {
  // The sums are kept in long so a large box cannot overflow int. n counts the pixels in the
  // inclusive box, so (0, 0) to (1, 1) gives 4.
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x, ++n) {
      Rgb p = at(x, y);
      r += p.r, g += p.g, b += p.b;
    }
  // Integer division truncates: red values summing to 10 over 4 pixels give 2.
  return {int(r / n), int(g / n), int(b / n)};
}

int Picture::differing(const Picture& other, int x0, int y0, int x1,
                       int y1) const {
  int count = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      Rgb a = at(x, y), b = other.at(x, y);
      // A pixel counts once if any of its channels differs.
      count += a.r != b.r || a.g != b.g || a.b != b.b;
    }
  return count;
}

Picture read_png(const std::string& path) {
  Picture picture;
  int channels = 0;
  unsigned char* data =
      stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
  REQUIRE_MESSAGE(data != nullptr, "cannot read " << path);
  // The pixels are copied into the vector so that stb's buffer can be freed right away.
  picture.rgb.assign(data, data + 3 * picture.width * picture.height);
  stbi_image_free(data);
  return picture;
}

Picture render(const std::string& module, const std::vector<std::string>& sets,
               const std::vector<std::string>& options) {
  // The process id together with this counter gives each render its own file. For example, the
  // second render in process 1234 writes render_1234_2.png.
  static int count = 0;
  std::string out = work_dir() + "/render_" +
                    std::to_string(GetCurrentProcessId()) + "_" +
                    std::to_string(++count) + ".png";
  std::vector<std::string> args = {"render", module, "-o", out};
  for (const std::string& set : sets) args.insert(args.end(), {"--set", set});
  args.insert(args.end(), options.begin(), options.end());
  Result result = run_bench(args);
  // INFO attaches the bench's output to any failure reported below.
  INFO(result.output);
  REQUIRE(result.status == 0);
  return read_png(out);
}

}  // namespace bench_test
