#!/bin/sh
# Broken systems files: each case is a small model with one fault, flown on
# the shipped panel; the bench must stop with status 2 and one message
# naming the file and line at fault, or for an event that no click area
# sends, warn and go on.
# Usage: bad_systems.sh WORKDIR PANEL MODULES BENCH-COMMAND...
set -u
work=$1 panel=$2 modules=$3
shift 3
bench="$*"
mkdir -p "$work"
failures=0

# check NAME STATUS MESSAGE LINE...: the lines follow a valid model of the
# gear lever (lines 1 to 3), and its state (line 4) goes last.
check() {
  name=$1 status=$2 expected=$3
  shift 3
  file="$work/$name.cfg"
  {
    printf 'var gear_lever 331\nevent GEAR_LEVER 0x10022\n'
    printf 'on GEAR_LEVER toggle gear_lever\n'
    for line in "$@"; do printf '%s\n' "$line"; done
    printf 'state parked\n'
  } >"$file"
  printf 'expect gear_lever 0\n' >"$work/$name.txt"
  # Into a file: Wine's server may keep a pipe open after the bench ends.
  $bench panel-run "$work/$name.txt" --panel "$panel" --modules "$modules" \
    --systems "$file" >"$work/$name.out" 2>&1
  got=$?
  output=$(cat "$work/$name.out")
  if [ "$got" -ne "$status" ] || ! printf '%s' "$output" | grep -qF "$expected"; then
    echo "FAIL $name: status $got (want $status), output:"
    printf '%s\n' "$output" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "ok   $name: $(printf '%s' "$output" | grep -F "$expected" | head -1)"
  fi
}

check unknown_variable 2 "unknown_variable.cfg line 4: unknown variable 'gear_levr'" \
  'on GEAR_LEVER set gear_levr 1'
check unknown_event 2 "unknown_event.cfg line 4: unknown event 'GEAR'" \
  'on GEAR toggle gear_lever'
check unknown_statement 2 "unknown_statement.cfg line 4: unknown statement 'toggle'" \
  'toggle gear_lever'
check bad_number 2 "bad_number.cfg line 4: '1.2.3' is not a number" \
  'on GEAR_LEVER set gear_lever 1.2.3'
check bad_rate 2 "bad_rate.cfg line 4: a rate is above 0" \
  'rule gear_lever to 1 rate -2'
check bad_id 2 "bad_id.cfg line 4: '33x' is not an id" \
  'var gear_nose 33x'
check duplicate_id 2 "duplicate_id.cfg line 4: id 331 is already 'gear_lever'" \
  'var lever_again 331'
check window_key 2 "window_key.cfg line 5: key N belongs to the live window" \
  'var x' 'event NIGHT - key n'
check unreadable 2 "unreadable.cfg line 6: 'nobody' is changed here but no gauge on the panel and no rule reads it" \
  'var nobody 9999' 'event POKE - key K' 'on POKE set nobody 1'
check unread_own 2 "unread_own.cfg line 5: 'spare' is changed here but no rule reads it" \
  'var spare' 'rule spare to 1'
check loop 2 "loop.cfg line 7: rules read each other in a loop: a <- b <- a" \
  'var a' 'var b' 'rule a to b' 'rule b to a' 'rule gear_lever to 1 when a > 0'
check unused_rule 2 "unused_rule.cfg line 5: never used: the rule on line 4" \
  'rule gear_lever to 1' 'rule gear_lever to 0 when gear_lever = 1'
check state_value 2 "state_value.cfg line 5: 'on' is not a number" \
  'state first' 'gear_lever = on'
check silent_event 0 "silent_event.cfg line 4: no click area sends event 'FLAPS' (0x10999)" \
  'event FLAPS 0x10999'

check outside_state 2 "outside_state.cfg line 4: VARIABLE = VALUE lines follow a state line" \
  'gear_lever = 1'

# The shipped model covers every click area of the shipped panel, and every
# event it names is sent by one: no warning at all.
printf 'expect power 1\n' >"$work/shipped.txt"
$bench panel-run "$work/shipped.txt" --panel "$panel" --modules "$modules" \
  >"$work/shipped.out" 2>&1
got=$?
if [ "$got" -ne 0 ] || grep -q "warning" "$work/shipped.out"; then
  echo "FAIL shipped model: status $got, output:"
  sed 's/^/    /' "$work/shipped.out"
  failures=$((failures + 1))
else
  echo "ok   shipped model: no warnings"
fi

# Modules looked for in a folder that holds none of them: one message naming
# the folder, not a warning for every gauge and event.
mkdir -p "$work/no_modules"
$bench panel-run "$work/shipped.txt" --panel "$panel" \
  --modules "$work/no_modules" >"$work/no_modules.out" 2>&1
got=$?
if [ "$got" -ne 2 ] || ! grep -q "none of its 11 gauge modules is in" \
  "$work/no_modules.out" || grep -q "warning" "$work/no_modules.out"; then
  echo "FAIL no modules: status $got, output:"
  sed 's/^/    /' "$work/no_modules.out"
  failures=$((failures + 1))
else
  echo "ok   no modules: $(head -1 "$work/no_modules.out")"
fi

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
