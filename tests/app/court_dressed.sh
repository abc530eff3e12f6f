#!/bin/sh
# A court dressed, by script (tests/app/scripts/court_dressed.txt) from the main menu on seed
# 4: the match starts, the crowd cheers the first ball ("crowd Cheers") and the screenshot
# shows the dressed court.
# Arguments: the executable, a work folder (emptied first), the script.
set -u
exe=$1 dir=$2 script=$3
rm -rf "$dir"; mkdir -p "$dir" && cd "$dir" || exit 1
"$exe" --headless --data-dir data --seed 4 --script "$script" > run.out 2>&1; code=$?
grep -v '^[0-9][0-9]:' run.out
[ $code -eq 0 ] && grep -q '^script: done$' run.out || { echo "the script failed ($code)"; exit 1; }
grep -q '^crowd Cheers$' run.out || { echo "the crowd did not cheer the first ball"; exit 1; }
[ -s court_dressed.png ] || { echo "no screenshot court_dressed.png"; exit 1; }
