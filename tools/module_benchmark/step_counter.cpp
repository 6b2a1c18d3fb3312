/*
 * Counts the instructions a module runs by single-stepping the current 32-bit x86 thread.
 * `install` must run first so the vectored handler exists. `begin` records the module's image
 * range, zeroes the count and sets the trap flag. Each single-step trap reaches `on_exception`,
 * which counts it when Eip lies in the image and re-arms the flag while `stepping` is true. `end`
 * clears the flag and returns the count. `unstep_imports` redirects four KERNEL32 imports through
 * `Unstepped` scopes, which pause stepping and then restore it.
 */
#include "step_counter.h"

#include <cstdio>

namespace step_counter {

namespace {

// Bit 8 of EFLAGS, the x86 trap flag.
constexpr DWORD TRAP_FLAG = 0x100;

// Start address and byte length of the counted image; set by `begin`.
uintptr_t image_start = 0, image_size = 0;
const char* routine = "";
// Read by the handler on every trap: true between `begin` and `end`, and false inside an
// `Unstepped` scope.
volatile bool stepping = false;
uint32_t counted = 0;

// Sets or clears the trap flag of this thread. With the flag set the first
// single-step exception comes after the instruction that follows.
void set_trap_flag(bool on) {
  if (on)
    __asm__ volatile("pushfl; orl $0x100, (%%esp); popfl" ::: "memory", "cc");
  else
    __asm__ volatile("pushfl; andl $0xfffffeff, (%%esp); popfl" ::
                         : "memory", "cc");
}

LONG CALLBACK on_exception(EXCEPTION_POINTERS* info) {
  CONTEXT* context = info->ContextRecord;
  DWORD code = info->ExceptionRecord->ExceptionCode;
  if (code == EXCEPTION_SINGLE_STEP) {
    // The unsigned subtraction checks both ends at once, because an Eip below `image_start` wraps
    // to a huge value. With start 0x10000000 and size 0x5000, Eip 0x10004fff counts and 0x10005000
    // does not.
    if (context->Eip - image_start < image_size) ++counted;
    // The saved context's flag decides whether stepping goes on after the return, so it is written
    // from `stepping` on each trap.
    if (stepping)
      context->EFlags |= TRAP_FLAG;
    else
      context->EFlags &= ~TRAP_FLAG;
    return EXCEPTION_CONTINUE_EXECUTION;
  }
  // Any other exception while stepping ends the process with code 3. Outside stepping it is passed
  // on to other handlers.
  if (stepping) {
    std::fprintf(stderr,
                 "module_benchmark: %s crashed (exception %#lx at %#lx)\n",
                 routine, code, context->Eip);
    std::fflush(stderr);
    ExitProcess(3);
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

// Gives the real KERNEL32 export, the address an import slot holds when bound to it.
void* kernel32(const char* name) {
  return reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("KERNEL32.dll"), name));
}

HMODULE WINAPI unstepped_get_module_handle(LPCSTR name) {
  // Stops stepping for the call, so KERNEL32's instructions raise no traps; the destructor resumes
  // it on return.
  Unstepped pause;
  return GetModuleHandleA(name);
}
HMODULE WINAPI unstepped_load_library(LPCSTR name) {
  Unstepped pause;
  return LoadLibraryA(name);
}
FARPROC WINAPI unstepped_get_proc_address(HMODULE library, LPCSTR name) {
  Unstepped pause;
  return GetProcAddress(library, name);
}
BOOL WINAPI unstepped_free_library(HMODULE library) {
  Unstepped pause;
  return FreeLibrary(library);
}

}  // namespace

void install() {
  static bool installed = false;
  // Priority 1 puts the handler first in the vectored chain, and the static flag stops repeated
  // calls from adding it twice.
  if (!installed) AddVectoredExceptionHandler(1, &on_exception);
  installed = true;
}

void unstep_imports(HMODULE module) {
  const struct {
    void* real;
    void* wrapper;
  } wrappers[] = {
      {kernel32("GetModuleHandleA"),
       reinterpret_cast<void*>(&unstepped_get_module_handle)},
      {kernel32("LoadLibraryA"),
       reinterpret_cast<void*>(&unstepped_load_library)},
      {kernel32("GetProcAddress"),
       reinterpret_cast<void*>(&unstepped_get_proc_address)},
      {kernel32("FreeLibrary"),
       reinterpret_cast<void*>(&unstepped_free_library)},
  };
  // The loaded image's headers and import directory: the loader has
  // checked them, and every address read lies inside the image.
  auto* base = reinterpret_cast<BYTE*>(module);
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  DWORD size = nt->OptionalHeader.SizeOfImage;
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  // With no import table, or one outside the image, there is nothing to patch.
  if (imports.VirtualAddress == 0 || imports.VirtualAddress >= size) return;
  // Descriptors end at one whose Name is 0. Each FirstThunk is an address table ended by a null
  // slot.
  for (auto* descriptor = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(
           base + imports.VirtualAddress);
       descriptor->Name != 0 && descriptor->FirstThunk < size; ++descriptor) {
    for (auto* slot = reinterpret_cast<void**>(base + descriptor->FirstThunk);
         *slot != nullptr; ++slot) {
      for (const auto& wrapper : wrappers) {
        // Only slots bound to one of the four wrapped functions are replaced.
        if (*slot != wrapper.real) continue;
        DWORD old = 0;
        // The page is made writable just for the store, then its old protection is put back.
        VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
        *slot = wrapper.wrapper;
        VirtualProtect(slot, sizeof *slot, old, &old);
      }
    }
  }
}

// Saving the prior state makes nesting work: a pause begun while already paused leaves stepping
// off when it ends.
Unstepped::Unstepped() : was_stepping_(stepping) {
  stepping = false;
  set_trap_flag(false);
}

Unstepped::~Unstepped() {
  if (was_stepping_) {
    stepping = true;
    set_trap_flag(true);
  }
}

void begin(HMODULE module, const char* what) {
  auto* base = reinterpret_cast<BYTE*>(module);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS32*>(
      base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  image_start = reinterpret_cast<uintptr_t>(base);
  image_size = nt->OptionalHeader.SizeOfImage;
  routine = what;
  counted = 0;
  // `stepping` is set before the flag, so the first trap already sees it and re-arms.
  stepping = true;
  set_trap_flag(true);
}

uint32_t end() {
  // `stepping` goes false first, so a trap taken before the flag clears leaves it off.
  stepping = false;
  set_trap_flag(false);
  return counted;
}

}  // namespace step_counter
