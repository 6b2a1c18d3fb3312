// Every gauge's records against its table, through the shared checker.
#include <doctest/doctest.h>

#include "fake_host.h"
#include "gauge_checker.h"
#include "gauge_tables.h"

TEST_CASE("every gauge's records match its table") {
  for (const GaugeTable& table : all_gauge_tables()) {
    SUBCASE(table.name.c_str()) { check_gauge(table); }
  }
}
