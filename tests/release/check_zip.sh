#!/usr/bin/env bash
# Builds the release zip, unpacks it into a fresh folder whose path has
# spaces and uses it from there as a Windows user would: checksums, shipped
# modules (no symbols, every module file check), the bench validating the
# Panel folder and drawing its panel, and every .bat example under cmd.
# Usage: check_zip.sh CMAKE BUILD_DIR SOURCE_DIR VERSION PYTHON
set -euo pipefail
cmake=$1 build=$2 source=$3 version=$4 python=$5
export WINEPREFIX="$build/wine-prefix"
wine_run() { "$source/cmake/wine-run" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --build "$build" --target package >/dev/null
zip="$build/turboprop-gauges-$version-win32.zip"
[ -f "$zip" ] || fail "no $zip"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
home="$root/Program Files/turboprop gauges"
mkdir -p "$home"
(cd "$home" && unzip -q "$zip")

echo "== layout and checksums"
for f in README.txt SHA256SUMS Panel/panel.cfg Panel/main_panel_example.cfg \
  Panel/systems_panel.bmp \
  Bench/bench.exe Bench/sound/GaugeSound.dll Bench/systems.cfg; do
  [ -f "$home/$f" ] || fail "$f missing from the zip"
done
[ "$(ls "$home"/Panel/*.gau | wc -l)" -eq 11 ] || fail "not eleven modules"
(cd "$home" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS"
listed=$(cut -c67- "$home/SHA256SUMS" | sort)
present=$(cd "$home" && find . -type f ! -name SHA256SUMS | cut -c3- | sort)
[ "$listed" = "$present" ] || fail "SHA256SUMS does not list exactly the files"
grep -q "Turboprop cockpit gauges $version" "$home/README.txt" ||
  fail "README.txt does not carry version $version"
grep -q $'\r$' "$home/README.txt" || fail "README.txt lacks Windows line ends"

echo "== shipped modules: no symbol table, every module file check"
for module in "$home"/Panel/*.gau; do
  "$python" - "$module" <<'PY' || fail "$module carries symbols"
import sys, pefile
header = pefile.PE(sys.argv[1], fast_load=True).FILE_HEADER
sys.exit(header.PointerToSymbolTable != 0 or header.NumberOfSymbols != 0)
PY
  "$python" "$source/tests/module_file/check_module.py" "$module" \
    "$source/art/$(basename "$module" .gau)" ||
    fail "module file check of $module"
  cmp -s "$module" "$build/modules/$(basename "$module")" ||
    fail "$module is not the module the tests ran"
done

echo "== the bench from its folder"
cd "$home/Bench"
[ "$(wine_run bench.exe --version | tr -d '\r')" = "bench $version" ] ||
  fail "bench --version is not $version"
for command in info validate render click run panel panel-run live help; do
  wine_run bench.exe "$command" --help | head -1 | tr -d '\r' |
    grep -q "^usage: bench $command" || fail "bench $command --help"
done
out=$(wine_run bench.exe validate '..\Panel\*.gau' | tr -d '\r')
echo "$out" | tail -1
echo "$out" | grep -qx "validate: 11 of 11 modules clean" || fail "validate"
out=$(wine_run bench.exe panel --strict '..\Panel\panel.cfg' -o panel.png 2>&1 |
  tr -d '\r')
echo "$out" | grep -q "11 of 11 gauges" || fail "panel: $out"

echo "== every .bat example under cmd"
for bat in *.bat; do
  # The live window needs a display: the window tests fly it.
  [ "$bat" = live.bat ] && continue
  BENCH_NO_PAUSE=1 wine_run cmd /c "$bat" </dev/null >"$root/out.txt" 2>&1 ||
    { cat "$root/out.txt"; fail "$bat"; }
  echo "$bat: ok"
done
for picture in gear_down gear_transit panel_day panel_night cycle_4_down_again; do
  [ -s "pictures/$picture.png" ] || fail "no pictures/$picture.png"
done
echo "release zip: ok"
