#!/usr/bin/env bash
# Builds every gauge module, then shows them working: the panel bench loads
# the real modules and draws the whole panel, by day and by night.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j2

build="$PWD/build/windows"
pictures="$build/pictures"
mkdir -p "$pictures"
bench() {
  WINEPREFIX="$build/wine-prefix" cmake/wine-run "$build/bench/bench.exe" "$@"
}

# Engines running on the ground: power on, gear down and locked, flaps 25,
# generators on, nav and beacon lights on, engine 1 low on oil pressure,
# propeller 2 in beta, pitot heat and yaw damper on.
state=(--set 364=1 --set 331=1 --set 332=20000 --set 333=20000
       --set 334=20000 --set 907=25 --set 565=1 --set 575=1 --set 585=1
       --set 595=1 --set 619=1 --set 368=1 --set 562=1 --set 572=60
       --set 582=60 --set 592=60 --set 711=2 --set 13=1 --set 114=1
       --set 10=1 --set 895=1 --set 896=1 --set 897=1 --set 898=1)

echo
echo "Checking every module as the host would load it:"
bench validate "$build"/modules/*.gau
bench panel panel/panel.cfg --modules "$build/modules" --strict "${state[@]}" \
  -o "$pictures/panel_day.png"
bench panel panel/panel.cfg --modules "$build/modules" --strict "${state[@]}" \
  --night -o "$pictures/panel_night.png"

echo
echo "Gauge modules:   $build/modules/"
echo "Panel by day:    $pictures/panel_day.png"
echo "Panel by night:  $pictures/panel_night.png"
