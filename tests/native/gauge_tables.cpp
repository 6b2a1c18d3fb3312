/*
 * Keeps the registered tables in a function-local static, so registrations run from other files'
 * static initialisers find it built whatever order those files start in. The list is sorted by
 * name again after each addition.
 */
#include "gauge_tables.h"

#include <algorithm>

namespace {
std::vector<GaugeTable>& tables() {
  static std::vector<GaugeTable> registered;
  return registered;
}
}  // namespace

bool register_gauge_table(GaugeTable table) {
  tables().push_back(std::move(table));
  std::sort(
      tables().begin(), tables().end(),
      [](const GaugeTable& a, const GaugeTable& b) { return a.name < b.name; });
  return true;
}

const std::vector<GaugeTable>& all_gauge_tables() { return tables(); }

const GaugeTable* gauge_table(const std::string& name) {
  for (const GaugeTable& table : tables())
    if (table.name == name) return &table;
  return nullptr;
}
