// Everything a gauge's data file uses: records, chain, rules, mouse list.
#pragma once

#include "chain.h"
#include "host.h"
#include "module.h"
#include "mouse.h"
#include "rules.h"
