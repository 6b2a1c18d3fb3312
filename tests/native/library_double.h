// A double of Windows library loading for the native tests of the sound
// binding: it can play a missing sound library, a missing entry point, and
// a library that appears later, and logs every call in fake::calls.
#pragma once

#include <set>
#include <string>

namespace fake {

struct SoundLibrary {
  bool installed = true;  // LoadLibraryA can find it
  std::set<std::string> missing_entry_points;
  int loads = 0;  // current load count; loaded while above zero
  int terminate_calls = 0;
};
extern SoundLibrary sound_library;

}  // namespace fake
