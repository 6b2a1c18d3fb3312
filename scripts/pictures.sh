#!/usr/bin/env bash
# Draws the built gauges on the panel bench: the whole panel by day and by
# night, and a few single gauges. Usage: scripts/pictures.sh OUTDIR
# (scripts/build.sh runs it; `scripts/pictures.sh docs/images` refreshes the
# README's pictures).
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: scripts/pictures.sh OUTDIR" >&2; exit 2; }
out="$1"
cd "$(dirname "$0")/.."
build="$PWD/build/windows"
modules="$build/modules"
mkdir -p "$out"

bench() {
  WINEPREFIX="$build/wine-prefix" cmake/wine-run "$build/bench/bench.exe" "$@"
}

# Engines running on the ground: power on, gear down and locked, flaps 25,
# generators on, nav and beacon lights on, engine 1 low on oil pressure,
# propeller 2 in beta, pitot heat and yaw damper on, fuel cocks open.
state=(--set 364=1 --set 331=1 --set 332=20000 --set 333=20000
       --set 334=20000 --set 907=25 --set 565=1 --set 575=1 --set 585=1
       --set 595=1 --set 619=1 --set 368=1 --set 562=1 --set 572=60
       --set 582=60 --set 592=60 --set 711=2 --set 13=1 --set 114=1
       --set 10=1 --set 895=1 --set 896=1 --set 897=1 --set 898=1)

bench panel panel/panel.cfg --modules "$modules" --strict "${state[@]}" \
  -o "$out/panel_day.png"
bench panel panel/panel.cfg --modules "$modules" --strict "${state[@]}" \
  --night -o "$out/panel_night.png"
bench render "$modules/torv_gear.gau" --set 364=1 --set 331=1 \
  --set 332=20000 --set 333=20000 --set 334=20000 -o "$out/gear_down.png"
bench render "$modules/torv_gear.gau" --set 364=1 --set 331=1 \
  --set 332=8000 --set 333=12000 --set 334=20000 -o "$out/gear_transit.png"
bench render "$modules/torv_flap_ind.gau" --set 907=25 -o "$out/flap_25.png"
bench render "$modules/torv_gear.gau" --areas --systems panel/systems.cfg \
  -o "$out/gear_areas.png"
bench render "$modules/torv_start_gen.gau" --areas --systems panel/systems.cfg \
  -o "$out/start_gen_areas.png"

# The gear cycle flown by `bench panel-run` with the systems model: the gear
# gauge every 0.75 s, lever up, then down; an animation and a strip.
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
gear="10 200 225 302"  # the gear gauge on panel/panel.cfg
{
  echo "panel $PWD/panel/panel.cfg"
  echo "modules $modules"
  echo "state running"
  for lever in up down; do
    echo "click 117 382  # gear lever $lever"
    for i in $(seq 0 13); do
      echo "render $frames/$lever-$(printf %02d "$i").png $gear"
      echo "wait 0.75"
    done
  done
} >"$frames/gear_cycle.txt"
bench panel-run "$frames/gear_cycle.txt" >/dev/null
convert -delay 40 -loop 0 "$frames"/up-*.png "$frames"/down-*.png \
  -layers Optimize "$out/gear_cycle.gif"
convert "$frames"/up-{00,02,06,13}.png "$frames"/down-{02,06,13}.png \
  -bordercolor "#1a1a1a" -border 2 +append "$out/gear_cycle_strip.png"
