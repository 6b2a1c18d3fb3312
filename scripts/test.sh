#!/usr/bin/env bash
# Runs every test: the native unit tests (32-bit, with sanitizers), the
# tests of the real modules, bench and art under Wine, and the bench's
# parsers under libFuzzer for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
for preset in native windows fuzz; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j2
  ctest --preset "$preset"
done
