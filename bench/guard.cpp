/*
 * Calls module code through a hand-written i386 thunk and checks afterwards that the routine kept
 * the stdcall convention. call_module fills a GuardedCall. bench_guarded_call saves the kept
 * registers, the FPU control word and MXCSR, pushes the arguments and calls the routine. It then
 * records eax, the stack pointer, the registers and the controls, and restores the saved ones.
 * call_module compares the before and after values and throws ModuleFault at the first difference.
 */
#include "bench/guard.h"

#include <cstddef>

#include "bench/error.h"
#include "bench/os.h"

namespace bench {

// Filled in by the thunk below; offsets are pinned for it.
struct GuardedCall {
  const void* routine;
  uint32_t args[3];
  uint32_t count;
  uint32_t returns_double;
  uint32_t eax;
  // The stack pointer just before the arguments are pushed; a callee that pops its own arguments
  // returns with esp equal to it.
  uint32_t esp_expected;
  uint32_t esp_after;
  uint32_t kept_before[4];  // ebx, esi, edi, ebp
  uint32_t kept_after[4];
  uint32_t control_before;  // FPU control word, then MXCSR
  uint32_t control_after;
  uint32_t mxcsr_before;
  uint32_t mxcsr_after;
  // Padding that puts st0 at offset 88, where the thunk stores it.
  uint32_t unused;
  double st0;
};
// The thunk addresses fields by these numbers, so moving a field means changing both.
static_assert(offsetof(GuardedCall, count) == 16);
static_assert(offsetof(GuardedCall, eax) == 24);
static_assert(offsetof(GuardedCall, kept_before) == 36);
static_assert(offsetof(GuardedCall, kept_after) == 52);
static_assert(offsetof(GuardedCall, control_before) == 68);
static_assert(offsetof(GuardedCall, mxcsr_after) == 80);
static_assert(offsetof(GuardedCall, st0) == 88);

}  // namespace bench

// Only one module routine runs at a time, on the main thread.
extern "C" {
bench::GuardedCall* bench_guard_record;
uint32_t bench_guard_saved_esp;
void bench_guarded_call(bench::GuardedCall* call);
}

// Trusts nothing the routine may have changed: the record's address and the
// stack pointer are reloaded from memory, the caller's registers and
// floating-point controls restored from what was saved before the call.
asm(R"(
  .text
  .globl _bench_guarded_call
_bench_guarded_call:
  movl 4(%esp), %eax
  pushl %ebp
  pushl %ebx
  pushl %esi
  pushl %edi
  subl $8, %esp
  fnstcw (%esp)
  stmxcsr 4(%esp)
  movl %eax, _bench_guard_record
  movl %esp, _bench_guard_saved_esp
  movl %esp, 28(%eax)
  movzwl (%esp), %edx
  movl %edx, 68(%eax)
  movl 4(%esp), %edx
  movl %edx, 76(%eax)
  movl 16(%eax), %ecx
1:
  testl %ecx, %ecx
  jz 2f
  decl %ecx
  pushl 4(%eax,%ecx,4)
  jmp 1b
2:
  movl %ebx, 36(%eax)
  movl %esi, 40(%eax)
  movl %edi, 44(%eax)
  movl %ebp, 48(%eax)
  call *(%eax)
  movl _bench_guard_record, %ecx
  movl %eax, 24(%ecx)
  movl %esp, 32(%ecx)
  movl %ebx, 52(%ecx)
  movl %esi, 56(%ecx)
  movl %edi, 60(%ecx)
  movl %ebp, 64(%ecx)
  cmpl $0, 20(%ecx)
  je 3f
  fstpl 88(%ecx)
3:
  cld
  movl _bench_guard_saved_esp, %esp
  subl $4, %esp
  fnstcw (%esp)
  movzwl (%esp), %edx
  movl %edx, 72(%ecx)
  stmxcsr (%esp)
  movl (%esp), %edx
  movl %edx, 80(%ecx)
  addl $4, %esp
  fldcw (%esp)
  ldmxcsr 4(%esp)
  addl $8, %esp
  popl %edi
  popl %esi
  popl %ebx
  popl %ebp
  ret
)");

namespace bench {

Returned call_module(const void* routine, std::initializer_list<uint32_t> args,
                     bool returns_double, const std::string& file,
                     const std::string& what) {
  // Zeroed, so st0 reads 0 for a routine that returns no double.
  GuardedCall call{};
  call.routine = routine;
  call.count = uint32_t(args.size());
  call.returns_double = returns_double;
  for (size_t i = 0; i < args.size() && i < 3; ++i)
    call.args[i] = args.begin()[i];
  {
    // Scoped to the call alone; the checks below run outside it.
    os::ModuleCall running(file.c_str(), what);
    bench_guarded_call(&call);
  }
  std::string who = file + ": " + what;
  // Negative when the routine left bytes on the stack. A routine given two arguments that returns
  // with a plain ret leaves 8, so off is -8 and the message suggests "ret 8".
  int32_t off = int32_t(call.esp_after - call.esp_expected);
  if (off != 0) {
    std::string ret = call.count ? format("ret %u", 4 * call.count) : "ret";
    throw ModuleFault(
        who + format(" broke the host's calling convention: it returned "
                     "with the stack %d bytes %s (the callee pops its "
                     "arguments: %s)",
                     off < 0 ? -off : off,
                     off < 0 ? "short, its arguments left on it" : "too far",
                     ret.c_str()));
  }
  static const char* const kept[4] = {"ebx", "esi", "edi", "ebp"};
  // Registers are compared in the order ebx, esi, edi, ebp, and the first changed one is named.
  for (int i = 0; i < 4; ++i)
    if (call.kept_before[i] != call.kept_after[i])
      throw ModuleFault(who +
                        " broke the host's calling convention: it "
                        "changed register " +
                        kept[i] + ", which the caller keeps");
  // Checked last, so a routine that broke both the stack and a control word is reported for the
  // stack.
  if (call.control_before != call.control_after ||
      call.mxcsr_before != call.mxcsr_after)
    throw ModuleFault(who + format(" changed the floating-point controls "
                                   "(FPU 0x%X to 0x%X, MXCSR 0x%X to 0x%X) "
                                   "and left them so",
                                   call.control_before, call.control_after,
                                   call.mxcsr_before, call.mxcsr_after));
  return {call.eax, call.st0};
}

}  // namespace bench
