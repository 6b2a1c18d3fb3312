// Whole modules mutated at random (a fixed seed, so every run tries the
// same mutants) and put through validate as a gauge author would: the bench
// must never crash on its own, never hang, and never call clean a module
// that info, render or click then cannot run.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>

#include "bench/error.h"
#include "bench/pe.h"
#include "bench_run.h"
#include "doctest/doctest.h"

using namespace bench_test;

namespace {

// A longer run, by hand: BENCH_MUTANTS=2000 BENCH_MUTATION_SEED=7.
int setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}
const int MUTANTS = setting("BENCH_MUTANTS", 240);
const uint32_t SEED = uint32_t(setting("BENCH_MUTATION_SEED", 11));
constexpr int BATCH = 24;  // modules per validate run

struct Source {
  std::string name, bytes;
  std::vector<bench::PeSection> sections;
};

Source source(const std::string& name, const std::string& path) {
  Source s{name, read_bytes(path), {}};
  bench::PeFile file = bench::read_pe(
      {reinterpret_cast<const uint8_t*>(s.bytes.data()), s.bytes.size()}, path);
  s.sections = file.headers.sections;
  return s;
}

// One to four changes, each in the headers, a section's data or anywhere:
// a flipped bit, a random byte, or a word set to a value that breaks bounds.
std::string mutate(const Source& from, std::mt19937& random) {
  std::string bytes = from.bytes;
  auto below = [&](size_t n) { return size_t(random() % n); };
  int changes = 1 + int(below(4));
  for (int i = 0; i < changes; ++i) {
    size_t at;
    switch (below(3)) {
      case 0:
        at = below(std::min<size_t>(1024, bytes.size()));
        break;
      case 1: {
        const bench::PeSection& s = from.sections[below(from.sections.size())];
        at = s.file_size ? s.file_offset + below(s.file_size) : 0;
        break;
      }
      default:
        at = below(bytes.size());
    }
    if (at + 4 > bytes.size()) continue;
    static const uint32_t words[] = {
        0, 1, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x10000, 0x1000, 0xFFFF};
    switch (below(3)) {
      case 0:
        bytes[at] = char(bytes[at] ^ (1 << below(8)));
        break;
      case 1:
        bytes[at] = char(random());
        break;
      default: {
        uint32_t word = words[below(std::size(words))];
        std::memcpy(&bytes[at], &word, 4);
      }
    }
  }
  return bytes;
}

bool has(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// What no run may print, whatever the module holds.
void check_no_bench_fault(const Result& result, const std::string& what) {
  INFO(what << "\n" << result.output);
  CHECK(result.status != HUNG);
  CHECK_FALSE(has(result.output, "internal fault"));
  CHECK_FALSE(has(result.output, "did not finish within"));
  CHECK_FALSE(has(result.output, "std::"));  // an escaped library error
  // A checking process may still end without a verdict, and is reported
  // so: code that wrecks its own stack pointer takes the process down
  // before any handler can run.
}

}  // namespace

TEST_CASE("mutation: no bench crash, no hang, no false clean") {
  std::vector<Source> sources = {
      source("tiny_gauge", tiny_path("gauge")),
      source("torv_gear", module_path("torv_gear")),
      source("torv_flap_ind", module_path("torv_flap_ind")),
      source("torv_start_gen", module_path("torv_start_gen"))};
  std::string dir = work_dir() + "/mutants";
  CreateDirectoryA(dir.c_str(), nullptr);
  for (int i = 0; i < MUTANTS; ++i)
    CreateDirectoryA((dir + "/" + std::to_string(i)).c_str(), nullptr);
  std::mt19937 random(SEED);
  int clean = 0, found = 0;
  for (int first = 0; first < MUTANTS; first += BATCH) {
    std::vector<std::string> paths;
    for (int i = first; i < first + BATCH && i < MUTANTS; ++i) {
      const Source& from = sources[i % sources.size()];
      // Named as its gauge, which validate checks, each in a folder.
      std::string path =
          dir + "/" + std::to_string(i) + "/" + from.name + ".gau";
      write_text(path, mutate(from, random));
      paths.push_back(path);
    }
    std::vector<std::string> args = {"--timeout", "2", "validate"};
    args.insert(args.end(), paths.begin(), paths.end());
    Result checked = run_bench(args, 400);
    check_no_bench_fault(checked, "validate");
    CHECK((checked.status == 0 || checked.status == 1));
    for (const std::string& path : paths) {
      if (!has(checked.output, (path + ": clean:").c_str())) {
        ++found;
        continue;
      }
      ++clean;
      std::string out = work_dir() + "/mutant.png";
      for (auto run : {std::vector<std::string>{"info", path},
                       {"render", path, "--areas", "--set", "364=1", "-o", out},
                       {"click", path, "10", "10"}}) {
        run.insert(run.begin(), {"--timeout", "2"});
        Result result = run_bench(run, 60);
        check_no_bench_fault(result,
                             run[2] + " of a mutant validate calls clean");
        INFO(path << "\n" << result.output);
        CHECK(result.status == 0);
      }
    }
  }
  MESSAGE(MUTANTS << " mutants: " << clean << " clean, " << found
                  << " with findings");
}
