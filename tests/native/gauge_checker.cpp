/*
 * Checks a gauge against its table in the order the host meets it. The order is the exported
 * linkage and gauge header, then the element chain record by record, then the records refreshed at
 * pre-update, then each element's value rule case by case, and last the mouse list. check_gauge
 * runs these steps in that order, and the elements check_chain returns feed the rule checks. The
 * rule and click checks go through the fake host, calling fake::reset before each case so that the
 * log and variables start empty. check_rule puts the element's flags and value back afterwards.
 */
#include "gauge_checker.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "fake_host.h"

namespace {

// True when every word of an array is zero. It is used for the host_ fields, which the module must
// leave at zero.
template <class T>
bool all_zero(const T& words) {
  return std::all_of(std::begin(words), std::end(words),
                     [](auto w) { return w == 0; });
}

void check_linkage_and_header(const GaugeTable& table) {
  MODULE_LINKAGE& linkage = linkage_of(table.name);
  CHECK(linkage.module_id == 0x13);
  CHECK((linkage.init != nullptr));
  CHECK((linkage.deinit != nullptr));
  CHECK(linkage.flags == 0);
  CHECK(linkage.priority == 0);
  CHECK(linkage.version == 0x800);
  REQUIRE(linkage.gauges[0] != nullptr);
  CHECK(linkage.gauges[1] == nullptr);
  // Calling init and then deinit checks only that both can run. Nothing they do is inspected.
  linkage.init();
  linkage.deinit();

  GAUGEHDR& gauge = *linkage.gauges[0];
  CHECK(gauge.version == 800);
  CHECK(std::string(gauge.name) == table.name);
  CHECK(gauge.size_x_mm == 100);
  CHECK(all_zero(gauge.host_12));
  CHECK(all_zero(gauge.host_48));
  CHECK((gauge.service != nullptr));
  CHECK(gauge.mouse_list != nullptr);
}

void check_element_record(ELEMENT_HEADER* element, const ElementRow& row,
                          GAUGEHDR& gauge, ELEMENT_HEADER** pointing_list) {
  CHECK(element->kind == row.kind);
  CHECK(element->image_id == row.bitmap);
  CHECK(element->image_flags == row.image_flags);
  CHECK(element->special_flags == 0);
  CHECK(element->gauge == &gauge);
  CHECK(all_zero(element->host_16));
  CHECK(element->host_36 == 0);
  CHECK(element->host_56 == 0);
  // Needles carry their own position and pivot, which the scenario tests check. Every other kind
  // must keep both at zero.
  if (row.kind != ELEMENT_KIND_NEEDLE) {
    CHECK(element->position.x == 0);
    CHECK(element->position.y == 0);
    CHECK(element->pivot.x == 0);
    CHECK(element->pivot.y == 0);
  }
  REQUIRE(element->failures != nullptr);
  CHECK(all_zero(static_cast<FAILURE_LIST*>(element->failures)->empty));
  // Each element is stored directly followed by the list that points to it.
  CHECK(reinterpret_cast<char*>(element) + element_record_size(row.kind) ==
        reinterpret_cast<char*>(pointing_list));

  // A static image has no variable or rule, so its record check stops here.
  if (row.kind == ELEMENT_KIND_STATIC_IMAGE) {
    CHECK(all_zero(reinterpret_cast<ELEMENT_STATIC_IMAGE*>(element)->host_60));
    return;
  }
  MODULE_VAR& var = element_var(element);
  CHECK(var.id == row.var);
  CHECK(all_zero(var.host_4));
  CHECK(all_zero(var.host_20));
  CHECK((rule_of(element) != nullptr));
  // Any kind other than a static image or an icon is read as a needle below.
  if (row.kind == ELEMENT_KIND_ICON) {
    auto* icon = reinterpret_cast<ELEMENT_ICON*>(element);
    CHECK(icon->mode == 3);
    CHECK(icon->image_count == 2);
    CHECK(icon->host_88 == 0);
    CHECK(all_zero(icon->host_96));
    CHECK(all_zero(icon->host_116));
    CHECK(icon->host_136 == 0);
  } else {
    auto* needle = reinterpret_cast<ELEMENT_NEEDLE*>(element);
    CHECK(needle->nonlinearity != nullptr);
    CHECK(all_zero(needle->host_88));
    CHECK(all_zero(needle->host_120));
    CHECK(all_zero(needle->host_228));
  }
}

// The chain is one line: root list of one entry, then child lists of one
// element and a null, and no child list on the last element.
std::vector<ELEMENT_HEADER*> check_chain(const GaugeTable& table) {
  GAUGEHDR& gauge = *linkage_of(table.name).gauges[0];
  std::vector<ELEMENT_HEADER*> elements;
  ELEMENT_HEADER** pointing_list = gauge.element_list;
  REQUIRE(pointing_list != nullptr);
  for (size_t i = 0; i < table.chain.size(); ++i) {
    INFO("element ", i + 1, " of ", table.name);
    ELEMENT_HEADER* element = pointing_list[0];
    REQUIRE(element != nullptr);
    // Child lists after the root must end after one entry. Only the first entry of the root list
    // is read.
    if (i > 0) CHECK(pointing_list[1] == nullptr);
    check_element_record(element, table.chain[i], gauge, pointing_list);
    elements.push_back(element);
    pointing_list = element->children;
    // Every element but the last needs a child list. The last one's must be null, which is checked
    // after the loop.
    if (i + 1 < table.chain.size()) REQUIRE(pointing_list != nullptr);
  }
  CHECK(pointing_list == nullptr);
  // Sets catch sharing: two elements with one failure list or one routine would collapse into a
  // single entry. The rule count of elements.size() - 1 holds only with exactly one static image
  // in the chain.
  std::set<void*> failure_lists;
  std::set<ValueRule> rules;
  for (ELEMENT_HEADER* element : elements) {
    failure_lists.insert(element->failures);
    if (element->kind != ELEMENT_KIND_STATIC_IMAGE)
      rules.insert(rule_of(element));
  }
  CHECK(failure_lists.size() == elements.size());
  CHECK(rules.size() == elements.size() - 1);  // one routine per element
  return elements;
}

// Only lookup_var calls count, compared in order with the table's refreshed list. A missing, extra
// or reordered refresh fails, and the other logged calls are dropped.
void check_refresh(const GaugeTable& table) {
  GAUGEHDR& gauge = *linkage_of(table.name).gauges[0];
  fake::reset();
  gauge.service(&gauge, PANEL_SERVICE_PRE_UPDATE, 0);
  std::vector<std::string> lookups;
  for (const std::string& call : fake::take_calls())
    if (call.rfind("lookup_var", 0) == 0) lookups.push_back(call);
  std::vector<std::string> expected;
  for (uint32_t id : table.refreshed)
    expected.push_back("lookup_var " + std::to_string(id));
  CHECK(lookups == expected);
}

// Plays each case of the element's rule as the host would: the host's
// variables at pre-update give the gate and the watched value, then the
// element's own record is refreshed to the case's own value.
void check_rule(ELEMENT_HEADER* element, const ElementRow& row,
                GAUGEHDR& gauge) {
  const RuleTable& table = rule_table(row.rule);
  for (const RuleCase& c : table.cases) {
    INFO("bitmap ", row.bitmap, ", rule ", table.name, ": ", describe(c));
    fake::reset();
    // The gate record 364 is set first. If the element's own var is 364, the map keeps the gate
    // value. Otherwise the element's id gets the watched value for rules that read it, or the own
    // value for rules that don't.
    fake::variables.values = {{364, c.gate}};
    if (row.var != 364)
      fake::variables.values[row.var] = table.reads_watched ? c.watched : c.own;
    gauge.service(&gauge, PANEL_SERVICE_PRE_UPDATE, 0);
    // The pre-update's lookup_var calls are thrown away, so the check after the rule sees only
    // calls the rule itself makes.
    fake::take_calls();
    // The record is then set straight to the case's own value, and the flags go back to the row's,
    // before the rule runs.
    element_var(element).value = c.own;
    element->image_flags = row.image_flags;
    double result = rule_of(element)(element);
    CHECK_MESSAGE(same_value(result, c.result), "got ", result);
    // A rule that sets bright must leave the row's flags with IMAGE_BRIGHT added. Any other rule
    // must leave them unchanged.
    CHECK(
        element->image_flags ==
        (table.sets_bright ? row.image_flags | IMAGE_BRIGHT : row.image_flags));
    CHECK(fake::take_calls().empty());  // the rule itself calls nothing
  }
  // Restores the element so that later checks on this shared gauge see its stored flags and a zero
  // value.
  element->image_flags = row.image_flags;
  element_var(element).value = 0.0;
}

void check_mouse_list(const GaugeTable& table) {
  GAUGEHDR& gauge = *linkage_of(table.name).gauges[0];
  MOUSERECT* list = gauge.mouse_list;
  // The list runs parent, tooltip, one entry per click area, end-parent, end-of-list. For example,
  // two areas make six entries, with end-parent at count - 2 = 4 and end-of-list at 5.
  const size_t count = table.areas.size() + 4;
  auto check_plain = [](const MOUSERECT& entry, MouseKind kind) {
    CHECK(entry.kind == kind);
    CHECK(entry.x == 0);
    CHECK(entry.y == 0);
    CHECK(entry.width == 0);
    CHECK(entry.height == 0);
    CHECK(entry.cursor == CURSOR_NONE);
    CHECK(entry.help_id == 0);
    CHECK(entry.mouse_flags == 0);
    CHECK(entry.event == 0);
  };
  check_plain(list[0], MOUSE_PARENT);
  CHECK(list[0].routine.none == nullptr);
  CHECK(list[0].argument == nullptr);
  check_plain(list[1], MOUSE_TOOLTIP);
  REQUIRE(list[1].routine.tooltip != nullptr);
  CHECK(std::string(list[1].routine.tooltip) == table.tooltip);
  REQUIRE(list[1].argument != nullptr);
  // The tooltip's argument points to three 32-bit words, all of which must be zero.
  CHECK(all_zero(static_cast<const uint32_t(*)[3]>(list[1].argument)[0]));
  for (size_t i = 0; i < table.areas.size(); ++i) {
    const AreaRow& row = table.areas[i];
    const MOUSERECT& entry = list[2 + i];
    INFO(table.name, " click area ", i + 1);
    CHECK(entry.kind == MOUSE_CLICK_AREA);
    CHECK(entry.x == row.x);
    CHECK(entry.y == row.y);
    CHECK(entry.width == row.width);
    CHECK(entry.height == row.height);
    CHECK(entry.cursor == row.cursor);
    CHECK(entry.help_id == 0);
    CHECK(entry.mouse_flags == row.mouse_flags);
    CHECK(entry.event == 0);
    CHECK(entry.argument == nullptr);
    REQUIRE((entry.routine.action != nullptr));
    // Whatever the click point and flags, one key event with the value 0.
    fake::reset();
    // An out-of-range point with all flag bits set, then a null point with no flags. Both calls
    // must return 0 and send the same event, so the action ignores both arguments.
    PIXPOINT point{-1, 9999};
    CHECK(entry.routine.action(&point, 0xFFFFFFFF) == 0);
    CHECK(entry.routine.action(nullptr, 0) == 0);
    std::string sent = "key_event " + std::to_string(row.key_event) + " 0";
    CHECK(fake::take_calls() == std::vector<std::string>{sent, sent});
    // No two click areas overlap.
    for (size_t j = 0; j < i; ++j) {
      const AreaRow& other = table.areas[j];
      // Two boxes are apart when one ends at or before the other starts on either axis. So x=0
      // width 10 and x=10 touch but do not overlap.
      bool apart =
          row.x + row.width <= other.x || other.x + other.width <= row.x ||
          row.y + row.height <= other.y || other.y + other.height <= row.y;
      CHECK_MESSAGE(apart, "overlaps click area ", j + 1);
    }
  }
  check_plain(list[count - 2], MOUSE_END_PARENT);
  CHECK(list[count - 2].routine.none == nullptr);
  check_plain(list[count - 1], MOUSE_END_OF_LIST);
  CHECK(list[count - 1].routine.none == nullptr);
  CHECK(list[count - 1].argument == nullptr);
}

}  // namespace

ValueRule rule_of(ELEMENT_HEADER* element) {
  return element->kind == ELEMENT_KIND_NEEDLE
             ? reinterpret_cast<ELEMENT_NEEDLE*>(element)->rule
             : reinterpret_cast<ELEMENT_ICON*>(element)->rule;
}

ELEMENT_HEADER* root_of(MODULE_LINKAGE& linkage) {
  return linkage.gauges[0]->element_list[0];
}

void check_gauge(const GaugeTable& table) {
  INFO("gauge ", table.name);
  check_linkage_and_header(table);
  std::vector<ELEMENT_HEADER*> elements = check_chain(table);
  check_refresh(table);
  // Element 0, the root, is skipped because check_rule needs a value rule.
  for (size_t i = 1; i < elements.size(); ++i)
    check_rule(elements[i], table.chain[i], *linkage_of(table.name).gauges[0]);
  check_mouse_list(table);
}
