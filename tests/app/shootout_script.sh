#!/bin/sh
# The shoot-out by script (tests/app/scripts/shootout.txt) on a copy of the fixture with one
# free and four golden shots: its panels, a made throw, the double down, a miss, a golden try
# again that scores and its claim print their lines, and the menu button loads "Menu".
# Arguments: the executable, the fixture folder, a work folder (emptied first), the script.
set -u
exe=$1 fixture=$2 dir=$3 script=$4
rm -rf "$dir"; mkdir -p "$dir/data" && cp "$fixture"/* "$dir/data"/ && cd "$dir" || exit 1
"$exe" --headless --data-dir "$dir/data" --seed 1 --mini-game DealOrNoDeal --script "$script" > run.out; code=$?
cat run.out
[ $code -eq 0 ] && grep -q '^script: done$' run.out || { echo "the script failed ($code)"; exit 1; }
for line in 'mini-game DealOrNoDeal placed' 'shoot-out panel Introduction' 'shoot-out panel FreeShotMade' \
    'shoot-out panel FreeShotMissed' 'shoot-out panel GoldenShotIntroduction' 'shoot-out panel GoldenShotMissed' \
    'shoot-out panel GoldenShotMade' 'shoot-out claim Gems 0 x15'; do
  grep -qx "$line" run.out || { echo "no line '$line'"; exit 1; }
done
# The claim follows the golden made shot, and the menu comes back after it.
tail -n +"$(grep -n '^shoot-out panel GoldenShotMade$' run.out | tail -1 | cut -d: -f1)" run.out |
  grep -q '^shoot-out claim ' || { echo "no claim after the golden made shot"; exit 1; }
tail -n +"$(grep -n '^shoot-out claim ' run.out | tail -1 | cut -d: -f1)" run.out |
  grep -qx 'scene Menu loaded' || { echo "the menu did not load after the runs"; exit 1; }
for shot in shootout_introduction shootout_made shootout_missed shootout_golden_made shootout_claim; do
  [ -s "$shot.png" ] || { echo "no screenshot $shot.png"; exit 1; }
done
echo "the shoot-out ran as expected"
