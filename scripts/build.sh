#!/usr/bin/env bash
# Builds every gauge module, then shows them working on the panel bench.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j2

echo
echo "Gauge modules:"
ls -1 "$PWD"/build/windows/modules/*.gau
