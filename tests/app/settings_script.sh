#!/bin/sh
# The settings popup by script (tests/app/scripts/settings.txt), then a second run on the same
# folder, which must start with what the popup chose.
# Arguments: the executable, a work folder (emptied first), the script.
set -u
exe=$1 dir=$2 script=$3
rm -rf "$dir"; mkdir -p "$dir" && cd "$dir" || exit 1
"$exe" --headless --data-dir "$dir/data" --seed 1 --script "$script" > first.out; code=$?
cat first.out
[ $code -eq 0 ] && grep -q '^script: done$' first.out || { echo "the script failed"; exit 1; }
grep -q '^settings: quality Low, haptics off$' first.out || { echo "the first run did not start at the defaults"; exit 1; }
[ -s settings.png ] || { echo "no screenshot"; exit 1; }
"$exe" --headless --data-dir "$dir/data" --seed 1 --frames 1 > second.out || { cat second.out; echo "second run failed"; exit 1; }
grep -q '^settings: quality High, haptics on$' second.out || { cat second.out; echo "the second run did not keep the choice"; exit 1; }
