// The tables of every gauge, one file per gauge (tables_<gauge>.cpp).
#pragma once

#include <vector>

#include "gauge_checker.h"

const GaugeTable& torv_gear_table();

const std::vector<GaugeTable>& all_gauge_tables();
