/*
 * Loads a panel window's BMP background and draws it. A relative name is resolved against the
 * panel file's folder. The file must start with "BM", and its pixels must sit right after the
 * 40-byte header and any palette; the part after the 14-byte file header goes to decode_dib. An
 * empty image stands for no background, and drawing skips it.
 */
#include "bench/window_background.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "bench/error.h"

namespace bench {

Image load_window_background(const std::string& panel_path,
                             const WindowBackground& background, bool strict) {
  if (background.file.empty()) return {};
  std::string path = background.file;
  // A leading slash or backslash counts as absolute, and so does a colon as the second character,
  // as in a drive letter. The path is not empty here because of the check above.
  const bool absolute =
      path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':');
  if (!absolute) {
    const size_t slash = panel_path.find_last_of("/\\");
    if (slash != std::string::npos)
      path = panel_path.substr(0, slash + 1) + path;
  }
  const std::string where =
      panel_path + " line " + std::to_string(background.line);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const std::string problem = where + ": " + path + " not found";
    if (strict) throw BenchError(problem);
    std::fprintf(stderr, "bench: %s; drawn on background_color\n",
                 problem.c_str());
    return {};
  }
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  // The file header: "BM", then where the pixels start, which must be right
  // after the DIB header and its palette, as the host reads them.
  constexpr size_t kFileHeader = 14;
  if (bytes.size() < kFileHeader + 40 || bytes[0] != 'B' || bytes[1] != 'M')
    throw BenchError(where + ": " + path + " is not a BMP file");
  uint32_t pixels = 0, colours = 0;
  uint16_t bits = 0;
  std::memcpy(&pixels, bytes.data() + 10, sizeof pixels);
  std::memcpy(&bits, bytes.data() + kFileHeader + 14, sizeof bits);
  std::memcpy(&colours, bytes.data() + kFileHeader + 32, sizeof colours);
  // Only 8-bit images carry a palette: the header's colour count, or 256 when it is 0. For 8 bits
  // with a count of 0, pixels must start at 14 + 40 + 256 * 4 = 1078.
  const size_t palette = bits == 8 ? (colours ? colours : 256) : 0;
  if (pixels != kFileHeader + 40 + palette * 4)
    throw BenchError(
        where + ": " + path +
        format(": pixels at byte %u, not after the palette", pixels));
  // decode_dib sees the bytes from the DIB header on.
  return decode_dib(std::span(bytes).subspan(kFileHeader), where + ": " + path);
}

void draw_window_background(Image& picture, const Image& background) {
  // A width of 0 marks the empty image a missing or unnamed file gives.
  if (background.width == 0) return;
  // Equal sizes copy pixel for pixel; any other size is stretched to fill the picture.
  if (background.width == picture.width && background.height == picture.height)
    draw(picture, background, 0, 0, Shade{});
  else
    draw_scaled(picture, background, 0, 0, picture.width, picture.height);
}

}  // namespace bench
