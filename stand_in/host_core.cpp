/*
 * Sets up the service table a module calls into: it clears every entry, fills in the two services
 * the gauges use, and points the module's imports at the table.
 */
#include "stand_in/host_core.h"

namespace stand_in {

void write_service_table(MODULE_IMPORTS& imports, HostServices& table,
                         LookupVar lookup_var,
                         TriggerKeyEvent trigger_key_event) {
  table = {};
  table.trigger_key_event = trigger_key_event;
  table.lookup_var = lookup_var;
  imports.services = &table;
}

}  // namespace stand_in
