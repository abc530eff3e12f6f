#!/bin/sh
# The locker room by script (tests/app/scripts/locker.txt) on a copy of fixtures/locker; then a
# second run on the same folder finds the team as the first left it: team card 2 still shows
# the player dragged onto it.
# Arguments: the executable, the fixture folder, a work folder (emptied first), the script.
set -u
exe=$1 fixture=$2 dir=$3 script=$4
fail() { echo "$1"; [ -f "$2" ] && cat "$2"; exit 1; }
rm -rf "$dir"; mkdir -p "$dir/data" && cp "$fixture"/* "$dir/data"/ && cd "$dir" || exit 1
"$exe" --headless --data-dir "$dir/data" --seed 1 --script "$script" > first.out
code=$?
cat first.out
[ $code -eq 0 ] && grep -q '^script: done$' first.out || fail "the script failed" first.out
for shot in locker_panel locker_variants ballers_panel ballers_detail_one ballers_detail_two; do
  [ -s "$shot.png" ] || fail "no screenshot $shot.png" first.out
done
cp "$dir/data/UserTeam.csv" team_after_first.csv
# The second run: the team's file, and so team card 2, is as the first run left it.
printf 'wait MenuCanvas/Panels/mainmenu/LockerRoomButton\nwait 1.5\ntap MenuCanvas/Panels/mainmenu/LockerRoomButton\nwait 1\ntap MenuCanvas/Panels/equipment/TeamContainer/BallersButton\nwait 1\ncheck MenuCanvas/Panels/teammenu/TeamContainer/TeamCards/TeamCard2/Card shown\ncheck MenuCanvas/Panels/teammenu/TeamContainer/TeamCards/TeamCard2/Card/Name "HALLOWAY"\nscreenshot ballers_again.png\n' > again.txt
"$exe" --headless --data-dir "$dir/data" --seed 1 --script again.txt > again.out
code=$?
cat again.out
[ $code -eq 0 ] && grep -q '^script: done$' again.out || fail "the second run failed" again.out
cmp -s team_after_first.csv "$dir/data/UserTeam.csv" || fail "the team changed in the second run" again.out
echo "the locker room ran as expected"
