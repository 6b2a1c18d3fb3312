#!/usr/bin/env bash
# Builds every gauge module, then shows them working: the panel bench loads
# the real modules and draws the whole panel, by day and by night; ends by
# packing the release zip and naming it.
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

echo
echo "Checking every module as the host would load it:"
bench validate "$build"/modules/*.gau
scripts/pictures.sh "$pictures"

echo
echo "Packing the release:"
cmake --build --preset windows --target package >"$build/package.log" ||
  { cat "$build/package.log"; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip="$build/turboprop-gauges-$version-win32.zip"
[ -f "$zip" ] || { echo "no release zip at $zip" >&2; exit 1; }

echo
echo "Release zip:     $zip"
echo "Gauge modules:   $build/modules/"
echo "Panel by day:    $pictures/panel_day.png"
echo "Panel by night:  $pictures/panel_night.png"
echo "Single gauges:   $pictures/"
echo "Gear cycle:      $pictures/gear_cycle.gif"
echo
echo "Open the live panel, to click and fly with:"
echo "  scripts/live.sh       (here, through Wine; add --state cold_dark to start parked)"
echo "  On Windows, in the release zip's Bench folder: live.bat"
