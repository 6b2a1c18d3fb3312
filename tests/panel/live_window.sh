#!/bin/sh
# The live window on a virtual display (run under xvfb-run): start it, hover
# the gear lever and see its tooltip, click the lever and see the lamps
# follow, save a screenshot with the bench's key, close it with Escape.
# Usage: live_window.sh WORKDIR PANEL MODULES BENCH-COMMAND...
set -u
work=$1 panel=$2 modules=$3
shift 3
mkdir -p "$work"
rm -f "$work"/live-*.png "$work/live.log"
log="$work/live.log"
"$@" live "$panel" --modules "$modules" --shots "$work" >"$log" 2>&1 &
bench=$!
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
finish() {
  kill "$bench" 2>/dev/null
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
origin=$(sed -n 's/.* at screen \([0-9-]*\),\([0-9-]*\),.*/\1 \2/p' "$log")
set -- $origin
ox=$1 oy=$2
echo "panel at screen $ox,$oy"

# mean PANEL-X PANEL-Y: the mean of red, green and blue on screen there.
shot="$work/screen.png"
mean() {
  convert "$shot" -crop "1x1+$((ox + $1))+$((oy + $2))" +repage \
    -format '%[fx:int(255*mean)]' info:
}
bright() { v=$(mean "$1" "$2"); [ "$v" -ge 140 ] || fail "$3: mean $v, want bright"; }
dark() { v=$(mean "$1" "$2"); [ "$v" -lt 90 ] || fail "$3: mean $v, want dark"; }

# Hover the gear lever: the tooltip appears beside the pointer.
xdotool mousemove $((ox + 117)) $((oy + 382))
wait_for 'tooltip "Gear Lever"' 10 || fail "no tooltip over the gear lever"
sleep 0.3
import -window root "$shot"
tip=$(convert "$shot" -crop "140x50+$((ox + 117))+$((oy + 382))" +repage \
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
echo "window test passed"
