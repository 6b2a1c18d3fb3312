// Every gauge's table. Each tables_<gauge>.cpp registers its own table.
#pragma once

#include <vector>

#include "gauge_checker.h"

// Adds a table; returns true so that a file can register at start-up:
//   const bool registered = register_gauge_table({...});
bool register_gauge_table(GaugeTable table);

const std::vector<GaugeTable>& all_gauge_tables();
