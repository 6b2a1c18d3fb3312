// Natively every gauge's data is linked into the test program, each in its
// own namespace, and all share the frame's one ImportTable.
#include <map>
#include <stdexcept>

#include "fake_host.h"
#include "frame/module.h"
#include "gauge_checker.h"

#define GAUGE(name)              \
  namespace name {               \
  extern MODULE_LINKAGE Linkage; \
  }
#include "gauge_list.inc"
#undef GAUGE

MODULE_LINKAGE& linkage_of(const std::string& gauge) {
  static const std::map<std::string, MODULE_LINKAGE*> linked = {
#define GAUGE(name) {#name, &name::Linkage},
#include "gauge_list.inc"
#undef GAUGE
  };
  auto found = linked.find(gauge);
  if (found == linked.end()) throw std::runtime_error("no gauge " + gauge);
  fake::install(ImportTable);
  return *found->second;
}
