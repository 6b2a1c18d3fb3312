// The bench's only door to Windows. Kept apart from the host records because
// <windows.h> and the gauges' own platform declarations cannot meet in one
// translation unit.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace os {

using Library = void*;

// Loads a library by path; null with `error` set when it cannot.
Library load_library(const std::string& path, std::string* error);
void free_library(Library library);
void* find_export(Library library, const char* name);

// A module's bitmap resource by integer id, as the host finds it.
std::optional<std::span<const uint8_t>> bitmap_resource(Library library,
                                                        uint32_t id);

// Whether a library of that name is loaded in this process now.
bool library_loaded(const char* name);

// Where a module's LoadLibraryA("GaugeSound") may find the sound library:
// `directory`, or nowhere besides the standard places when it is empty.
void set_sound_directory(const std::string& directory);
const std::string& sound_directory();
// The first of `candidates` holding GaugeSound.dll, or "".
std::string find_sound_directory(const std::vector<std::string>& candidates);

std::string program_directory();

// Runs this program again with `args`, sharing its console; its exit code.
int run_self(const std::vector<std::string>& args);
// Runs `program` with `args`, sharing its console or, when `quiet`, with
// its output discarded; its exit code, or -1 when it cannot start.
int run_program(const std::string& program,
                const std::vector<std::string>& args, bool quiet = false);

// Module code the bench is running, for the report if it crashes.
void set_activity(const char* module, const char* what, int number);
// A crash in module code ends the process with a message and this status.
inline constexpr int CRASH_STATUS = 3;
void report_crashes();

// The sound library as a module bound it: whether it is loaded now and, if
// it is the stand-in of sound/, its call counts; `observer` is (re)attached
// to hear each call as it happens.
struct SoundState {
  bool loaded = false;
  uint32_t play = 0, stop = 0, terminate = 0;
};
using SoundObserver = void (*)(const char* entry_point);
SoundState watch_sound(SoundObserver observer);
// Whether the sound library is loaded now, as the loader last reported:
// asking the loader by name costs a search of the library path whenever
// the library is absent.
bool sound_loaded();

// Moves `from` over `to` in one step, so readers never see half a file.
bool replace_file(const std::string& from, const std::string& to);

double seconds();

}  // namespace os
