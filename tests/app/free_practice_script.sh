#!/bin/sh
# Free practice by script (tests/app/scripts/free_practice.txt): the score line reads
# "Score : " and the score after a basket, and the report prints it.
# Arguments: the executable, a work folder (emptied first), the script.
set -u
exe=$1 dir=$2 script=$3
rm -rf "$dir"; mkdir -p "$dir/data" && cd "$dir" || exit 1
"$exe" --headless --data-dir "$dir/data" --seed 1 --mini-game FreePractice --script "$script" > run.out; code=$?
cat run.out
[ $code -eq 0 ] && grep -q '^script: done$' run.out || { echo "the script failed ($code)"; exit 1; }
grep -qx 'mini-game FreePractice placed' run.out || { echo "free practice was not placed"; exit 1; }
grep -qx 'free practice score 0' run.out || { echo "no score line"; exit 1; }
[ -s free_practice.png ] || { echo "no screenshot free_practice.png"; exit 1; }
echo "free practice ran as expected"
