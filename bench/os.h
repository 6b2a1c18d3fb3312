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

// The sound library's name as modules load it: frame::SOUND_LIBRARY, which
// the Windows side cannot include beside <windows.h>.
extern const char* const SOUND_LIBRARY;

// Where a module's LoadLibraryA(SOUND_LIBRARY) may find the sound library:
// `directory`, or nowhere besides the standard places when it is empty.
void set_sound_directory(const std::string& directory);
const std::string& sound_directory();
// The first of `candidates` holding the sound library's DLL, or "".
std::string find_sound_directory(const std::vector<std::string>& candidates);

std::string program_directory();

// Runs this program again with `args`, sharing its console; its exit code.
int run_self(const std::vector<std::string>& args);
// Runs `program` with `args`, sharing its console or, when `quiet`, with
// its output discarded; its exit code, or -1 when it cannot start.
int run_program(const std::string& program,
                const std::vector<std::string>& args, bool quiet = false);

// Exit statuses of a run that a module or the bench itself ended.
inline constexpr int CRASH_STATUS = 3;        // a module routine crashed
inline constexpr int TIMEOUT_STATUS = 4;      // one did not return in time
inline constexpr int BENCH_FAULT_STATUS = 5;  // the bench's own fault

// Module code running now: from construction to destruction a crash is
// reported as that routine's (exit CRASH_STATUS, naming it and the address),
// and a call running past the time limit ends the run (TIMEOUT_STATUS).
// Any other crash is reported as the bench's own (BENCH_FAULT_STATUS).
class ModuleCall {
 public:
  ModuleCall(const char* module, const std::string& what);
  ~ModuleCall();
  ModuleCall(const ModuleCall&) = delete;
  ModuleCall& operator=(const ModuleCall&) = delete;
};
// Installs the crash report and starts the watchdog of module calls.
void report_crashes();
void set_time_limit(double seconds);
double time_limit();
// What the bench is doing, added to reports (such as "value rules with
// every variable at 1e+300, gate open").
void set_stage(const std::string& stage);

// validate's checking process: it shares with its parent what it is doing
// and, last of all, its verdict, so that a child that dies or is killed
// without one is never taken for clean.
struct CheckResult {
  int status = -1;
  bool verdict = false;  // the child reported this status itself
  bool finished = true;  // false: killed after the limit
  std::string doing;     // the module routine or stage at the end
};
// Parent: runs this program with `args` followed by the progress handle
// and `last`, sharing its console; kills it after `limit` seconds.
CheckResult run_check(const std::vector<std::string>& args,
                      const std::string& last, double limit);
// Child: attaches to the parent's progress (the handle run_check passed).
void attach_progress(const std::string& handle);
// Child: the status it is about to exit with.
void report_verdict(int status);

bool is_directory(const std::string& path);

// (Re)attaches `observer` to the sound library loaded now, if it is the
// stand-in of sound/, to hear each call into it as it happens.
using SoundObserver = void (*)(const char* entry_point);
void watch_sound(SoundObserver observer);
// Whether the sound library is loaded now, as the loader last reported:
// asking the loader by name costs a search of the library path whenever
// the library is absent.
bool sound_loaded();

// Moves `from` over `to` in one step, so readers never see half a file.
bool replace_file(const std::string& from, const std::string& to);

double seconds();

}  // namespace os
