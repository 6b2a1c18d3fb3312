#!/usr/bin/env bash
# Runs every command block of the READMEs that is marked `sh` as written,
# one block after another in one shell, from the source folder, with a fresh
# home folder (so nothing a previous run left, such as a Wine prefix, helps).
# Usage: check_readme_commands.sh SOURCE_DIR
set -euo pipefail
cd "$1"
home=$(mktemp -d)
work=$(mktemp -d)
trap 'WINEPREFIX="$home/.cache/turboprop-gauges/wine" wineserver -k 2>/dev/null; rm -rf "$home" "$work"' EXIT

# The ```sh blocks of each README, in order.
for readme in README.md bench/README.md; do
  awk -v file="$readme" '
    /^```sh$/ { inside = 1; print "echo \"== " file "\""; next }
    /^```/ { inside = 0; next }
    inside { print }' "$readme"
done >"$work/commands.sh"
[ -s "$work/commands.sh" ] || { echo "no sh blocks in the READMEs" >&2; exit 1; }
cat "$work/commands.sh"

env -i PATH="$PATH" HOME="$home" TERM=dumb bash -euxo pipefail \
  "$work/commands.sh"
