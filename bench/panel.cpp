#include "bench/commands.h"
#include "bench/error.h"
namespace bench {
int panel_command(const Args&) { throw BenchError("panel: not yet"); }
}  // namespace bench
