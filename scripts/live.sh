#!/usr/bin/env bash
# Opens the live panel: the shipped panel in a window, driven by its
# systems model, to click and fly with (run scripts/build.sh first).
# Extra arguments go to `bench live`, such as --state cold_dark.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$PWD/build/windows"
[ -x "$build/bench/bench.exe" ] || {
  echo "build first: scripts/build.sh" >&2
  exit 2
}
WINEPREFIX="$build/wine-prefix" exec cmake/wine-run "$build/bench/bench.exe" \
  live panel/panel.cfg --modules "$build/modules" "$@"
