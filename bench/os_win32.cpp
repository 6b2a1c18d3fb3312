/*
 * Handles the Windows side of the bench: loading modules and their bitmap resources, starting
 * child processes, and watching module calls. A ModuleCall fills the shared activity record, which
 * the unhandled-exception filter, the abort handler and a polling watchdog thread all read. A
 * crash, abort or overrun is then blamed on the running module routine or on the bench, and the
 * process ends with the matching status. run_check and the child's attach_progress and
 * report_verdict share a small file mapping, through which the child publishes what it is doing
 * and, last, its exit status. sound_loaded and watch_sound track the sound library through the
 * loader's notifications, and ask by name when those cannot be registered.
 */
#include <windows.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/command_line.h"
#include "bench/os.h"
#include "sound/gauge_sound.h"

namespace os {

Library load_library(const std::string& path, std::string* error) {
  // A full path: the search path, which the sound directory changes, must
  // play no part in finding the module itself.
  char full[MAX_PATH] = "";
  // Falls back to the path as given when it cannot be made full.
  if (GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr) == 0)
    std::snprintf(full, MAX_PATH, "%s", path.c_str());
  HMODULE library =
      LoadLibraryExA(full, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (library == nullptr) {
    DWORD code = GetLastError();
    char text[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, text, sizeof text, nullptr);
    // System messages end in a period and a line break; these are trimmed so the error code can
    // follow the text.
    for (char* end = text + strlen(text);
         end > text && (end[-1] == '\n' || end[-1] == '\r' || end[-1] == '.');)
      *--end = '\0';
    std::string message = text;
    // Some system messages hold an insert for the file name.
    if (size_t insert = message.find("%1"); insert != std::string::npos)
      message.replace(insert, 2, "the module");
    // The bad-image message is replaced by a fixed text, whatever the system's wording.
    if (code == ERROR_BAD_EXE_FORMAT)
      message = "the loader refuses it as a bad image";
    *error = message + " (error " + std::to_string(code) + ")";
  }
  return library;
}

void free_library(Library library) {
  FreeLibrary(static_cast<HMODULE>(library));
}

void* find_export(Library library, const char* name) {
  return reinterpret_cast<void*>(
      GetProcAddress(static_cast<HMODULE>(library), name));
}

std::optional<std::span<const uint8_t>> bitmap_resource(Library library,
                                                        uint32_t id) {
  auto module = static_cast<HMODULE>(library);
  // The id is passed as an integer resource name, not a string.
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), RT_BITMAP);
  if (found == nullptr) return std::nullopt;
  HGLOBAL loaded = LoadResource(module, found);
  // A resource that cannot be loaded or locked is reported as absent, like one that is not found.
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (data == nullptr) return std::nullopt;
  return std::span(static_cast<const uint8_t*>(data),
                   SizeofResource(module, found));
}

bool library_loaded(const char* name) {
  return GetModuleHandleA(name) != nullptr;
}

namespace {
std::string sound_folder;
}

void set_sound_directory(const std::string& directory) {
  // An empty string also takes the current directory off the search path.
  SetDllDirectoryA(directory.c_str());
  sound_folder = directory;
}

const std::string& sound_directory() { return sound_folder; }

std::string program_directory() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string text = path;
  size_t slash = text.find_last_of("\\/");
  // Returns everything before the last separator of the program's own path; a path with no
  // separator gives the current directory.
  return slash == std::string::npos ? "." : text.substr(0, slash);
}

int run_self(const std::vector<std::string>& args) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return run_program(path, args);
}

int run_program(const std::string& program,
                const std::vector<std::string>& args, bool quiet) {
  std::string line = quoted_argument(program);
  for (const std::string& arg : args) line += " " + quoted_argument(arg);
  // Flushed first, so output the bench has buffered appears before the child's on the shared
  // console.
  std::fflush(stdout);
  std::fflush(stderr);
  // The NUL handle must be inheritable, and the child is created with inheritance on, for the
  // handle to become the child's output.
  SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
  HANDLE nowhere = quiet ? CreateFileA("NUL", GENERIC_WRITE, 0, &inherited,
                                       OPEN_EXISTING, 0, nullptr)
                         : INVALID_HANDLE_VALUE;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = quiet ? nowhere : GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = quiet ? nowhere : GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process = {};
  BOOL started = CreateProcessA(program.c_str(), line.data(), nullptr, nullptr,
                                TRUE, 0, nullptr, nullptr, &startup, &process);
  // The parent's copy is closed either way; the child holds its own.
  if (nowhere != INVALID_HANDLE_VALUE) CloseHandle(nowhere);
  if (!started) return -1;
  // Waits with no limit, then returns the child's exit code as an int.
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(status);
}

namespace {

// The module call in progress; written by the main thread, read by the
// watchdog and the crash filter.
struct Activity {
  const char* module = nullptr;
  // Longer descriptions are cut by snprintf to 199 characters.
  char what[200] = "";
  DWORD started = 0;
  // Set last and cleared first by ModuleCall, so a reader that sees it set finds module, what and
  // started already filled.
  volatile LONG active = 0;
} activity;

// The time limit for each module call: 5 s until set_time_limit changes it.
DWORD limit_ms = 5000;
char stage[256] = "";

// Shared with validate's parent: what the child does, then its verdict.
struct Progress {
  // Written by the child and read by the parent once the child has ended.
  char doing[512];
  // Set only after verdict is written, so a 1 here means verdict is complete.
  volatile LONG verdict_set;
  volatile LONG verdict;
};
Progress* progress = nullptr;

void write_stderr(const char* text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, DWORD(strlen(text)), &written,
            nullptr);
}

std::string describe_call() { return activity.what; }

void share_doing(const std::string& doing) {
  if (progress != nullptr)
    std::snprintf(progress->doing, sizeof progress->doing, "%s", doing.c_str());
}

// Ends the process at once with `status`, telling the parent first.
[[noreturn]] void end_process(int status) {
  // The verdict goes to the mapping first, since the parent trusts no status without it.
  // TerminateProcess then ends the process without running exit handlers or letting other threads
  // go on.
  report_verdict(status);
  TerminateProcess(GetCurrentProcess(), status);
  ExitProcess(status);
}

std::string stage_note() {
  // Gives " during <stage>" when a stage is set, and nothing otherwise, for appending to reports.
  return stage[0] ? std::string(" during ") + stage : std::string();
}

// "torv_gear.gau+0x1A2B" for an address inside a loaded module.
std::string place(const void* address) {
  HMODULE owner = nullptr;
  char name[MAX_PATH] = "";
  char text[MAX_PATH + 40];
  // The flag leaves the module's reference count unchanged, so naming an address never pins a
  // library. Example: an address 0x1A2B past a module's base gives its file name without folders
  // plus "+0x1A2B". An address in no module is printed bare.
  if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                             GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         static_cast<LPCSTR>(address), &owner) &&
      GetModuleFileNameA(owner, name, MAX_PATH) > 0) {
    const char* base = std::strrchr(name, '\\');
    std::snprintf(text, sizeof text, "%s+0x%X", base ? base + 1 : name,
                  unsigned(reinterpret_cast<uintptr_t>(address) -
                           reinterpret_cast<uintptr_t>(owner)));
  } else {
    std::snprintf(text, sizeof text, "0x%08X",
                  unsigned(reinterpret_cast<uintptr_t>(address)));
  }
  return text;
}

LONG WINAPI on_crash(EXCEPTION_POINTERS* info) {
  std::fflush(stdout);
  const EXCEPTION_RECORD* record = info->ExceptionRecord;
  char code[32];
  std::snprintf(code, sizeof code, "exception 0x%08lX at ",
                record->ExceptionCode);
  std::string detail = code + place(record->ExceptionAddress);
  // Access violations carry the kind of access and the address. A first parameter of 1 means a
  // write and 8 means an execute; anything else is reported as a read.
  if (record->ExceptionCode == EXCEPTION_ACCESS_VIOLATION &&
      record->NumberParameters >= 2) {
    char access[64];
    std::snprintf(access, sizeof access, ", %s 0x%08X",
                  record->ExceptionInformation[0] == 1   ? "writing"
                  : record->ExceptionInformation[0] == 8 ? "running"
                                                         : "reading",
                  unsigned(record->ExceptionInformation[1]));
    detail += access;
  }
  std::string text;
  int status;
  // Whether a ModuleCall was open at that moment decides whose fault it is and the exit status.
  if (activity.active) {
    text = std::string("bench: ") + activity.module + ": crashed in " +
           describe_call() + " (" + detail + ")" + stage_note() + "\n";
    status = CRASH_STATUS;
  } else {
    text = "bench: internal fault (" + detail + ")" + stage_note() +
           ": the bench's own fault, not a module's; no module code was "
           "running\n";
    status = BENCH_FAULT_STATUS;
  }
  write_stderr(text.c_str());
  end_process(status);
}

// abort(), from a module's own runtime code (which shares the C runtime
// library with the bench) or from the bench's.
void on_abort(int) {
  std::string text = activity.active
                         ? std::string("bench: ") + activity.module + ": " +
                               describe_call() + " called abort()" +
                               stage_note() + "\n"
                         : "bench: internal fault (abort)" + stage_note() +
                               ": the bench's own fault, not a module's\n";
  std::fflush(stdout);
  write_stderr(text.c_str());
  // Same blame rule as on_crash: the abort is the module's only while one of its calls is open.
  end_process(activity.active ? CRASH_STATUS : BENCH_FAULT_STATUS);
}

// Ends a run whose module call has not returned within the limit.
DWORD WINAPI watchdog(void*) {
  for (;;) {
    // Polls every 50 ms, so a run ends at most about 50 ms past its limit. Unsigned tick
    // subtraction stays correct when GetTickCount wraps. Example: with a limit of 5000 ms, a call
    // started at tick 1000 is ended at the first poll after tick 6000.
    Sleep(50);
    if (!activity.active || GetTickCount() - activity.started <= limit_ms)
      continue;
    char text[900];
    std::snprintf(text, sizeof text,
                  "bench: %s: %s did not return within %g s%s\n",
                  activity.module, describe_call().c_str(), limit_ms / 1000.0,
                  stage_note().c_str());
    std::fflush(stdout);
    write_stderr(text);
    // The process ends from this thread while the module call is still running on another.
    end_process(TIMEOUT_STATUS);
  }
}

}  // namespace

ModuleCall::ModuleCall(const char* module, const std::string& what) {
  activity.module = module;
  // Copied, since the caller's string may be gone before the call ends.
  std::snprintf(activity.what, sizeof activity.what, "%s", what.c_str());
  activity.started = GetTickCount();
  // The parent learns which routine runs before it starts, so a child killed mid-call still names
  // it.
  if (progress != nullptr) share_doing(describe_call() + stage_note());
  // Published last; the other fields are already filled when readers see it.
  InterlockedExchange(&activity.active, 1);
}

ModuleCall::~ModuleCall() {
  // Cleared first, so the watchdog and crash filter stop blaming the module before its details are
  // wiped.
  InterlockedExchange(&activity.active, 0);
  activity.module = nullptr;
  activity.what[0] = '\0';
  // The parent's view goes back to the current stage.
  share_doing(stage);
}

void report_crashes() {
  // Turns off system dialog boxes for crashes and missing files, which would hold the process
  // until someone clicks.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX |
               SEM_NOOPENFILEERRORBOX);
  SetUnhandledExceptionFilter(on_crash);
  std::signal(SIGABRT, on_abort);
  // The watchdog thread runs until the process ends.
  CreateThread(nullptr, 0, watchdog, nullptr, 0, nullptr);
}

// Truncated to whole milliseconds: 2.5 s gives 2500 ms.
void set_time_limit(double seconds) { limit_ms = DWORD(seconds * 1000); }
double time_limit() { return limit_ms / 1000.0; }

void set_stage(const std::string& text) {
  std::snprintf(stage, sizeof stage, "%s", text.c_str());
  share_doing(text);
}

void attach_progress(const std::string& handle) {
  // The handle arrives as the decimal text run_check wrote. It is valid here because the mapping
  // was created inheritable and the child inherited handles.
  auto mapping =
      reinterpret_cast<HANDLE>(std::strtoul(handle.c_str(), nullptr, 10));
  progress = static_cast<Progress*>(
      MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(Progress)));
}

void report_verdict(int status) {
  if (progress == nullptr) return;
  // The value is written before the flag, and the interlocked write orders the two, so a set flag
  // is never read with an older value.
  progress->verdict = status;
  InterlockedExchange(&progress->verdict_set, 1);
}

CheckResult run_check(const std::vector<std::string>& args,
                      const std::string& last, double limit) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  // The mapping is backed by the paging file, unnamed, and inheritable, so the child can map it by
  // the handle value on its command line.
  HANDLE mapping =
      CreateFileMappingA(INVALID_HANDLE_VALUE, &inherit, PAGE_READWRITE, 0,
                         sizeof(Progress), nullptr);
  auto* shared = static_cast<Progress*>(
      mapping ? MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(Progress))
              : nullptr);
  CheckResult result;
  // Without shared memory no child is started: status -1 and no verdict.
  if (shared == nullptr) return result;
  // Zeroing keeps verdict_set clear until the child reports.
  std::memset(shared, 0, sizeof *shared);
  std::snprintf(shared->doing, sizeof shared->doing, "starting");

  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string line = quoted_argument(path);
  for (const std::string& arg : args) line += " " + quoted_argument(arg);
  // The child's command line is its own path, then args, then the mapping handle as a decimal
  // number, then last.
  line += " " + std::to_string(reinterpret_cast<uintptr_t>(mapping)) + " " +
          quoted_argument(last);
  std::fflush(stdout);
  std::fflush(stderr);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process = {};
  if (CreateProcessA(path, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                     nullptr, &startup, &process)) {
    if (WaitForSingleObject(process.hProcess, DWORD(limit * 1000)) ==
        WAIT_TIMEOUT) {
      // A child past its limit is killed with TIMEOUT_STATUS and waited for, so its exit code can
      // be read.
      result.finished = false;
      TerminateProcess(process.hProcess, TIMEOUT_STATUS);
      WaitForSingleObject(process.hProcess, INFINITE);
    }
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    result.status = int(status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  // The status counts only when the child ended by itself and reported that same status. A child
  // that died without reporting, or was killed, gets verdict false. If the process could not
  // start, status stays -1 and verdict_set is clear.
  result.verdict = result.finished && shared->verdict_set &&
                   shared->verdict == result.status;
  result.doing =
      std::string(shared->doing, strnlen(shared->doing, sizeof shared->doing));
  UnmapViewOfFile(shared);
  CloseHandle(mapping);
  return result;
}

bool is_directory(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  // A path that does not exist is not a directory.
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

namespace {

// The sound library's file: its name with the loader's default extension.
constexpr char SOUND_EXTENSION[] = ".dll";

// The loader's report of a library loaded or unloaded, as ntdll passes it.
struct LoaderText {
  // The text has no terminator, so comparisons go by length.
  USHORT length, capacity;  // in bytes
  const wchar_t* text;
};
struct LoaderReport {
  ULONG flags;
  const LoaderText* full_name;
  const LoaderText* base_name;
  void* base;
  ULONG size;
};
constexpr ULONG LIBRARY_LOADED = 1;
using LoaderCallback = void(CALLBACK*)(ULONG reason, const LoaderReport* report,
                                       void* context);
using RegisterLoaderCallback = LONG(NTAPI*)(ULONG flags,
                                            LoaderCallback callback,
                                            void* context, void** cookie);

// State is unknown until the first sound_loaded call, and unreported when the loader's
// notifications could not be registered, so every answer then asks by name.
enum class Sound { unknown, reported_absent, reported_loaded, unreported };
Sound sound_state = Sound::unknown;
uint32_t sound_loads = 0;  // loads reported, so a new load is bound anew

// Whether the loader's name is the sound library's file, letters in any
// case. Plain code: the loader calls in while it holds its lock, even as the
// process ends and the C runtime may be gone.
bool names_sound_library(const LoaderText& name) {
  auto lower = [](wchar_t c) {
    return c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c;
  };
  // Compares in characters, not bytes, and walks SOUND_LIBRARY then SOUND_EXTENSION as one string;
  // only ASCII letters fold. If SOUND_LIBRARY were "snd", "SND.DLL" would match, but "snd.dll2"
  // and "snd" would not.
  size_t length = name.length / sizeof(wchar_t), i = 0;
  for (const char* part : {SOUND_LIBRARY, SOUND_EXTENSION})
    for (; *part != '\0'; ++part, ++i)
      if (i == length || lower(name.text[i]) != lower(wchar_t(*part)))
        return false;
  return i == length;
}

void CALLBACK on_library_report(ULONG reason, const LoaderReport* report,
                                void*) {
  // The loader calls this for every library load and unload; only the sound library changes state.
  if (names_sound_library(*report->base_name)) {
    sound_state = reason == LIBRARY_LOADED ? Sound::reported_loaded
                                           : Sound::reported_absent;
    // Counting loads lets watch_sound tell that a library unloaded and loaded again needs its
    // entry point looked up afresh.
    sound_loads += reason == LIBRARY_LOADED;
  }
}

}  // namespace

bool sound_loaded() {
  if (sound_state == Sound::unknown) {
    // From now on the loader tells; where it cannot, every answer is asked.
    auto subscribe = reinterpret_cast<RegisterLoaderCallback>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"),
                                               "LdrRegisterDllNotification")));
    void* cookie = nullptr;
    // An NTSTATUS of zero or above means success.
    bool reported = subscribe != nullptr &&
                    subscribe(0, &on_library_report, nullptr, &cookie) >= 0;
    // Asked after subscribing, so a load between the two steps is still reported and cannot be
    // missed.
    bool loaded = GetModuleHandleA(SOUND_LIBRARY) != nullptr;
    sound_state = !reported ? Sound::unreported
                  : loaded  ? Sound::reported_loaded
                            : Sound::reported_absent;
  }
  if (sound_state == Sound::unreported)
    return GetModuleHandleA(SOUND_LIBRARY) != nullptr;
  return sound_state == Sound::reported_loaded;
}

void watch_sound(SoundObserver observer) {
  // The library's observer entry point, looked up once per load while the
  // loader reports loads, else at every call.
  static struct {
    bool bound = false;
    uint32_t load = 0;
    GaugeSoundObserveFn observe = nullptr;
  } entry;
  if (!sound_loaded()) return;
  // Rebinds after each new load, since a reloaded library may lie elsewhere. Without notifications
  // that cannot be told, so the lookup runs on every call.
  if (!entry.bound || entry.load != sound_loads ||
      sound_state == Sound::unreported) {
    HMODULE library = GetModuleHandleA(SOUND_LIBRARY);
    if (library == nullptr) return;
    entry.observe = reinterpret_cast<GaugeSoundObserveFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "GaugeSoundObserve")));
    entry.bound = true;
    entry.load = sound_loads;
  }
  if (entry.observe != nullptr) entry.observe(observer);
}

std::string find_sound_directory(const std::vector<std::string>& candidates) {
  for (const std::string& directory : candidates)
    if (GetFileAttributesA(
            (directory + "\\" + SOUND_LIBRARY + SOUND_EXTENSION).c_str()) !=
        INVALID_FILE_ATTRIBUTES)
      return directory;
  return "";
}

bool replace_file(const std::string& from, const std::string& to) {
  // WRITE_THROUGH makes the call return only once the move is on disk; the result is false when
  // the move fails.
  return MoveFileExA(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

double seconds() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  // Counter ticks divided by ticks per second give seconds from an arbitrary start, so only
  // differences mean anything.
  return static_cast<double>(count.QuadPart) / frequency.QuadPart;
}

}  // namespace os
