#!/bin/sh
# The match display by script (tests/app/scripts/hud.txt) from the main menu on seed 4, whose
# match has a basket 11 s in and an opponent shown as RIV: the score words, pause, the gauge
# switch and concede, with a screenshot of each; the gauge choice is kept in the preferences.
# Arguments: the executable, a work folder (emptied first), the script.
set -u
exe=$1 dir=$2 script=$3
rm -rf "$dir"; mkdir -p "$dir" && cd "$dir" || exit 1
"$exe" --headless --data-dir data --seed 4 --script "$script" > run.out 2>&1; code=$?
grep -v '^[0-9][0-9]:' run.out
[ $code -eq 0 ] && grep -q '^script: done$' run.out || { echo "the script failed ($code)"; exit 1; }
for shot in hud_score hud_pause hud_options hud_concede; do
  [ -s $shot.png ] || { echo "no screenshot $shot.png"; exit 1; }
done
tr -d ' \t\n' < data/preferences.json | grep -q '"GAUGESELECTION":{"int":1}' ||
  { echo "preferences.json does not hold \"GAUGE SELECTION\" 1"; exit 1; }
