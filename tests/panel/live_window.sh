#!/bin/sh
# The live window on a virtual display (run under xvfb-run): start it, hover
# the gear lever and see its tooltip, click the lever and see the lamps
# follow, hold a start button and see it repeat, reload the modules, save a
# screenshot with the bench's key, close it with Escape. On a screen smaller
# than the panel the window is scaled down, and so are the points used.
# Usage: live_window.sh WORKDIR PANEL MODULES BENCH-COMMAND..., with
# WINEPREFIX set to the bench's Wine prefix.
set -u
work=$1 panel=$2 modules=$3
shift 3
mkdir -p "$work"
rm -f "$work"/live-*.png
# A Wine server still running from an earlier test holds a desktop made
# without this display, where no window opens: let it end first, and end
# this one's before the display goes.
wineserver -w
log="$work/live.log"
: >"$log"
"$@" live "$panel" --modules "$modules" --shots "$work" >"$log" 2>&1 &
bench=$!
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
finish() {
  kill "$bench" 2>/dev/null
  wineserver -w
  echo "--- window log:"; cat "$log"
  exit 1
}

# wait_for TEXT SECONDS: until the bench prints a line holding TEXT.
wait_for() {
  i=0
  while ! grep -qF "$1" "$log"; do
    i=$((i + 1))
    [ $i -gt $(($2 * 10)) ] && return 1
    sleep 0.1
  done
}

wait_for "window: panel" 60 || { echo "FAIL: no window"; finish; }
# "live: window: panel 830x515 at screen X,Y, scale S"
placed=$(sed -n 's/.* at screen \([0-9-]*\),\([0-9-]*\), scale \([0-9.]*\).*/\1 \2 \3/p' "$log")
set -- $placed
ox=$1 oy=$2 scale=$3
echo "panel at screen $ox,$oy, scale $scale"
# sx/sy PANEL-COORDINATE: the screen coordinate of a panel pixel's centre.
sx() { awk -v o="$ox" -v s="$scale" -v p="$1" 'BEGIN { print int(o + (p + 0.5) * s) }'; }
sy() { awk -v o="$oy" -v s="$scale" -v p="$1" 'BEGIN { print int(o + (p + 0.5) * s) }'; }

# mean PANEL-X PANEL-Y: the mean of red, green and blue on screen there.
shot="$work/screen.png"
mean() {
  convert "$shot" -crop "1x1+$(sx "$1")+$(sy "$2")" +repage \
    -format '%[fx:int(255*mean)]' info:
}
bright() { v=$(mean "$1" "$2"); [ "$v" -ge 140 ] || fail "$3: mean $v, want bright"; }
dark() { v=$(mean "$1" "$2"); [ "$v" -lt 90 ] || fail "$3: mean $v, want dark"; }

# Hover the gear lever: the tooltip appears beside the pointer.
xdotool mousemove "$(sx 117)" "$(sy 382)"
wait_for 'tooltip "Gear Lever"' 10 || fail "no tooltip over the gear lever"
sleep 0.3
import -window root "$shot"
tip=$(convert "$shot" -crop "140x50+$(sx 117)+$(sy 382)" +repage \
  txt:- | grep -ci "#FFFFE1")
[ "$tip" -gt 100 ] || fail "tooltip box not drawn ($tip pale yellow pixels)"
bright 116 215 "NG green before the click"
dark 115 286 "NG red before the click"

# Click: the lever goes up, the nose gear runs into transit.
xdotool click 1
wait_for "event GEAR_LEVER: gear_lever 1 -> 0" 10 || fail "no lever event"
sleep 1.5
import -window root "$shot"
dark 116 215 "NG green in transit"
bright 115 286 "NG red in transit"
bright 81 224 "LG green, still down and locked"

# Held on start button 1, the area repeats at every frame (18 a second).
xdotool mousemove "$(sx 499)" "$(sy 230)" mousedown 1
sleep 1.5
xdotool mouseup 1
calls=$(grep -c "event START_1" "$log")
[ "$calls" -ge 10 ] || fail "start button held 1.5 s: $calls calls"

# Reload the modules from disk, and the panel is still drawn.
xdotool key r
wait_for "modules reloaded from disk" 20 || fail "no reload"

# The bench's own screenshot key, then Escape closes the window.
xdotool key s
wait_for "saved $work/live-001.png" 10 || fail "no screenshot saved"
[ -s "$work/live-001.png" ] || fail "screenshot file empty"
xdotool key Escape
i=0
while kill -0 "$bench" 2>/dev/null; do
  i=$((i + 1))
  [ $i -gt 100 ] && { fail "window did not close"; finish; }
  sleep 0.1
done
wait "$bench" || fail "bench live exited with status $?"
[ "$failures" -eq 0 ] || finish
wineserver -w
echo "window test passed"
