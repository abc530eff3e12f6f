#!/bin/sh
# The gameplay tutorial by script (tests/app/scripts/tutorial.txt) on seed 1: the welcome and
# the movement hint tapped away, the ball caught in the air, the dunking hint tapped away; the
# stages are reported in order, with screenshots of the welcome and of the dunking stage. (The
# mini-game's hops overshoot the rim or lose the ball on it: no timed presses found a dunk, so
# the shooting stage and the overview are played in the fixed-frame tests.) Arguments: the
# executable, a work folder (emptied first), the script.
set -u
exe=$1 dir=$2 script=$3
rm -rf "$dir"; mkdir -p "$dir" && cd "$dir" || exit 1
"$exe" --headless --data-dir data --seed 1 --mini-game Tutorial --script "$script" > run.out 2>&1; code=$?
grep -v '^[0-9][0-9]:' run.out
[ $code -eq 0 ] && grep -q '^script: done$' run.out || { echo "the script failed ($code)"; exit 1; }
stages=$(sed -n 's/^tutorial stage //p' run.out | tr '\n' ' ')
[ "$stages" = "TutorialStarted Movement Dunking " ] ||
  { echo "the stages came as: $stages"; exit 1; }
for shot in tutorial_hint tutorial_dunking; do
  [ -s $shot.png ] || { echo "no screenshot $shot.png"; exit 1; }
done
