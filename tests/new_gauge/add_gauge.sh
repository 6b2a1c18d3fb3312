#!/usr/bin/env bash
# Adds a twelfth gauge to a copy of the source tree in exactly the steps
# docs/ARCHITECTURE.md gives (its folder, its art file and header, its
# table, one line in GAUGES), then builds that gauge alone and runs its
# checks: its art drawn and held to its table, its records natively and on
# the built module under Wine, the module file check, and the bench on it
# (validate, life cycle, clicks, pixel probes).
#
# Usage: add_gauge.sh SOURCE_DIR WORK_DIR WINE_PREFIX
# The new gauge is a copy of the pitot heat indicator named torv_test_ind.
set -euo pipefail
source_dir=$1 work=$2 wine_prefix=$3
tree=$work/tree
from=torv_pitot_ind new=torv_test_ind

fail() {
  echo "add_gauge: $*" >&2
  exit 1
}

rm -rf "$tree"
mkdir -p "$tree"
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . |
  tar -C "$tree" -xf -
cd "$tree"
rm -rf "art/$new"

echo "== 1. its folder"
cp -r "gauges/indicator/$from" "gauges/indicator/$new"
sed -i "s/$from/$new/g; s/Pitot Heat Indicator/Test Heat Indicator/" \
  "gauges/indicator/$new/gauge.cpp"

echo "== 2. its art file and its art header"
for ext in cpp h; do
  sed "s/$from/$new/g" "tools/artgen/gauges/$from.$ext" \
    >"tools/artgen/gauges/$new.$ext"
done

echo "== 3. its table"
sed "s/$from/$new/g; s/Pitot Heat Indicator/Test Heat Indicator/" \
  "tests/native/tables_$from.cpp" >"tests/native/tables_$new.cpp"

echo "== 4. one line in GAUGES"
cp CMakeLists.txt "$work/CMakeLists.txt.before"
sed -i "s|^    indicator/$from\$|&\n    indicator/$new|" CMakeLists.txt
changed=$(diff "$work/CMakeLists.txt.before" CMakeLists.txt | grep -c '^[<>]' || true)
[ "$changed" = 1 ] || fail "the GAUGES line was not added as one line"

only=-DGAUGES_ONLY=$new
echo "== its art drawn, checked against its table, its records natively"
cmake --preset native "$only" >/dev/null
cmake --build --preset native -j2 --target art native_tests
[ -f "art/$new/0100.bmp" ] || fail "no art drawn for $new"
# A test program's checks (doctest filters), which must all pass and have
# made assertions: run on the new gauge alone, they are its checks.
checks() {
  "$@" | tee "$work/run.txt"
  grep -Eq "assertions: *[1-9][0-9]* \| *[1-9][0-9]* passed \| *0 failed" \
    "$work/run.txt" || fail "no checks of $new ran: $*"
}
checks build/native/tests/native/native_tests "-tc=every gauge's records*" \
  "-sc=$new"
build/native/tests/native/native_tests "-tc=art:*" ||
  fail "the art of $new does not match its table"

echo "== its module built, its file and records checked, the bench run on it"
# The outer build's Wine prefix, already set up, instead of a new one.
mkdir -p build/windows
ln -sfn "$wine_prefix" build/windows/wine-prefix
cmake --preset windows "$only" >/dev/null
cmake --build --preset windows -j2 --target "$new" module_tests bench_tests
[ -f "build/windows/modules/$new.gau" ] || fail "no module $new.gau"
ctest --preset windows --no-tests=error \
  -R "^(module_file_$new|bench_(validate|life_cycle|clicks))\$"
built=$tree/build/windows
in_wine="env WINEPREFIX=$wine_prefix"
checks $in_wine GAUGE_MODULES_DIR="Z:$built/modules" cmake/wine-run \
  "$built/tests/wine/module_tests.exe" "-tc=every gauge's records*" "-sc=$new"
checks $in_wine BENCH_EXE="Z:$built/bench/bench.exe" \
  BENCH_MODULES="Z:$built/modules" BENCH_TINY="Z:$built/tests/bench/tiny" \
  BENCH_WORK="Z:$built/tests/bench/work" BENCH_GAUGES=$new cmake/wine-run \
  "$built/tests/bench/bench_tests.exe" "-tc=render: lamps*"
