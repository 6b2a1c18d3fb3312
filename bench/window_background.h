// A panel window's own background bitmap, as the host draws it under the
// window's gauges: the BMP file a panel file names with file= (or
// file_1024=), relative to the panel file's folder, stretched to the
// window's size.
#pragma once

#include <string>

#include "bench/image.h"

namespace bench {

struct WindowBackground {
  std::string file;  // as the panel file writes it; empty: none named
  int line = 0;      // in the panel file, for messages
};

// Reads the named background beside the panel file `panel_path`. A file that
// is missing gives an empty image and a warning naming the line, or an
// error when `strict`; one that is not a bitmap the host draws is an error.
Image load_window_background(const std::string& panel_path,
                             const WindowBackground& background, bool strict);

// Draws `background` stretched over the whole picture; nothing if empty.
void draw_window_background(Image& picture, const Image& background);

}  // namespace bench
