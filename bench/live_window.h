// The live panel's window: plain Win32 and GDI, apart from the host records
// (which cannot meet <windows.h> in one translation unit). It shows what
// its driver draws, scaled down to fit the screen when larger, and hands
// the driver the mouse, the keys and the clock.
#pragma once

#include <string>

#include "bench/image.h"

namespace live {

// What the pointer is over, as the window shows it.
struct Pointer {
  bool over_gauge = false;
  std::string tooltip;
  int cursor = -1;       // the area's host cursor code, -1 over no click area
  bool repeats = false;  // the area repeats while the button is held
};

class Driver {
 public:
  virtual ~Driver() = default;
  // The panel at its own size, drawn as the host draws a frame.
  virtual bench::Image frame() = 0;
  virtual Pointer point(int x, int y) = 0;  // panel pixels
  virtual void press(int x, int y) = 0;
  virtual void tick(double seconds) = 0;  // real time since the last tick
  virtual void key(char key) = 0;         // an upper-case letter or digit
  virtual std::string status() = 0;
  // A line for stdout when something a test may wait for happens.
  virtual void note(const std::string& line) = 0;
};

// Opens the window and runs until it is closed; the exit status.
int run_window(Driver& driver, const std::string& title, int width, int height);

// How often the host updates and draws its gauges.
inline constexpr int FRAME_MILLISECONDS = 55;

}  // namespace live
