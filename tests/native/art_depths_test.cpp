// Every gauge's committed art against its table: the bitmaps the table names
// as true colour have 24 bits per pixel, all others 8 (the module file check
// then holds each module's bitmaps to these files byte for byte).
#include <doctest/doctest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "gauge_tables.h"

namespace {

// The bits per pixel of a .bmp file, 0 if it cannot be read.
int bits_per_pixel(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[30] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
  if (header[0] != 'B' || header[1] != 'M') return 0;
  return header[28] | header[29] << 8;
}

}  // namespace

TEST_CASE("art: every gauge's bitmaps have the depths its table names") {
  for (const GaugeTable& table : all_gauge_tables()) {
    CAPTURE(table.name);
    const std::filesystem::path folder =
        std::filesystem::path(ART_DIR) / table.name;
    REQUIRE(std::filesystem::is_directory(folder));
    std::set<uint32_t> drawn;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".bmp") continue;
      const std::string file = entry.path().filename().string();
      CAPTURE(file);
      const uint32_t id = std::stoul(entry.path().stem().string(), nullptr, 16);
      drawn.insert(id);
      const bool true_colour =
          std::count(table.true_colour.begin(), table.true_colour.end(), id);
      CHECK(bits_per_pixel(entry.path()) == (true_colour ? 24 : 8));
    }
    for (uint32_t id : table.true_colour) CHECK(drawn.count(id) == 1);
  }
}
