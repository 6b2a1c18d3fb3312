#!/usr/bin/env bash
# Writes the fuzz targets' seed corpus (committed under seeds/): a small
# module, bitmaps as the modules store them, a panel file and a script.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 ../bench/broken/make_bitmaps.py "$work"
# The module stores DIBs: each .bmp without its 14-byte file header.
for id in 200 300; do tail -c +15 "$work/$id.bmp" > "seeds/dib/$id.dib"; done
cp "$work/100.bmp" "$work/seed.bmp"
printf '1 BITMAP "seed.bmp"\n' > "$work/seed.rc"
(cd "$work" && i686-w64-mingw32-windres seed.rc -O coff -o seed.res)
i686-w64-mingw32-g++ -std=c++20 -I../.. -O2 -shared -nostdlib -nostartfiles -s \
  -Wl,-e,_Entry@12 -o "$work/module.gau" seed_module.cpp "$work/seed.res" \
  -lkernel32
cp "$work/module.gau" seeds/pe/module.gau
cp ../../panel/panel.cfg seeds/panel/panel.cfg
printf '\xEF\xBB\xBF; a small window\n[Window00]\nsize_mm=200,100 // px\nbackground_color=10,20,30\ngauge00=a!b, 10, 10, 80\ngauge01=c!d, -5, 0, 40, 30 ; scaled\n' \
  > seeds/panel/small.cfg
printf 'load tiny.gau   # a module\nset 364 1\nset 332=20000\nupdate 2\nclick 5 5 3\nrender out.png night areas\nkill\n' \
  > seeds/script/session.txt
