#include "gauge_tables.h"

const std::vector<GaugeTable>& all_gauge_tables() {
  static const std::vector<GaugeTable> tables = {
      torv_gear_table(),
  };
  return tables;
}
