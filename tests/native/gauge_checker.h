// One checker for every gauge: walks the gauge's records as the host reads
// them and compares them with the gauge's table, then drives every rule and
// click action through the fake host.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/host.h"
#include "gauge_tables.h"

// The gauge's exported Linkage, found as the environment finds modules:
// natively in the linked gauge data, under Wine by loading <name>.gau.
// Also installs the module's ImportTable for the fake host.
MODULE_LINKAGE& linkage_of(const std::string& gauge);

// Checks everything the table says about the gauge, with doctest CHECKs.
void check_gauge(const GaugeTable& table);

// An icon's or needle's value rule.
ValueRule rule_of(ELEMENT_HEADER* element);

// The gauge's root element as the host finds it.
ELEMENT_HEADER* root_of(MODULE_LINKAGE& linkage);
