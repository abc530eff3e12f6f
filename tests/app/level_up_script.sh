#!/bin/sh
# The level-up panel by script (tests/app/scripts/level_up.txt) on a copy of fixtures/levelup,
# then a one-frame run on the same folder: the coins and cash were credited once, the level-ups
# were handed over once (no panel again), and the second pack opened is no longer queued.
# Arguments: the executable, the fixture folder, a work folder (emptied first), the script.
set -u
exe=$1 fixture=$2 dir=$3 script=$4
fail() { echo "$1"; [ -f "$2" ] && cat "$2"; exit 1; }
rm -rf "$dir"; mkdir -p "$dir/data" && cp "$fixture"/* "$dir/data"/ && cd "$dir" || exit 1
"$exe" --headless --data-dir "$dir/data" --seed 1 --adverts none --script "$script" > first.out
code=$?
cat first.out
[ $code -eq 0 ] && grep -q '^script: done$' first.out || fail "the script failed" first.out
for shot in level_up level_up_first_pack level_up_second_pack; do
  [ -s "$shot.png" ] || fail "no screenshot $shot.png" first.out
done
ended=$(grep '^profile level' first.out | tail -1)
printf 'wait MenuCanvas/Panels/mainmenu/ShopButton\nwait 3\ncheck MenuCanvas/LevelUpPopup/Dim hidden\ncheck MenuCanvas/PackPopup/Popup hidden\n' > again.txt
"$exe" --headless --data-dir "$dir/data" --seed 1 --script again.txt > second.out || fail "the second run failed" second.out
[ "$(grep '^profile level' second.out | head -1)" = "$ended" ] || fail "the second run does not start with '$ended'" second.out
[ "$(grep '^profile level' second.out | tail -1)" = "$ended" ] || fail "the second run granted more" second.out
echo "the level-up ran as expected"
