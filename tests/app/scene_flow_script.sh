#!/bin/sh
# Runs scripts/scene_flow.txt from the main menu: the overlay shown while the match loads,
# its screenshot taken, then the match playing.
exe="$1"
dir="$2"
script="$3"
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
"$exe" --headless --data-dir data --seed 3 --script "$script" > run.out 2>&1
code=$?
grep -v '^[0-9][0-9]:' run.out
[ "$code" -eq 0 ] || { echo "the script failed ($code)"; exit 1; }
grep -q '^script line [0-9]*: ok check SceneTransition/Slider shown$' run.out || { echo "the overlay was not shown"; exit 1; }
test -s scene_flow_wipe.png && test -s scene_flow_match.png || { echo "no screenshot"; exit 1; }
grep -q 'match state Playing' run.out || { echo "the match did not start"; exit 1; }
