#!/bin/sh
# The pack-opening popup by script (tests/app/scripts/pack_popup.txt) on a profile with one
# queued reward pack, then a second run on the same folder: it starts with what the first
# ended with (nothing lost) and opens no popup after its login (nothing granted twice).
# Arguments: the executable, the fixture folder, a work folder (emptied first), the script.
set -u
exe=$1 fixture=$2 dir=$3 script=$4
rm -rf "$dir"; mkdir -p "$dir/data" && cp "$fixture"/* "$dir/data"/ && cd "$dir" || exit 1
"$exe" --headless --data-dir "$dir/data" --seed 1 --adverts complete --script "$script" > first.out; code=$?
cat first.out
[ $code -eq 0 ] && grep -q '^script: done$' first.out || { echo "the script failed"; exit 1; }
for shot in pack_sealed pack_first_card pack_summary advert_consent test_advert pack_prize; do
  [ -s "$shot.png" ] || { echo "no screenshot $shot.png"; exit 1; }
done
ended=$(grep '^profile level' first.out | tail -1)
# The second run waits past its login: the queue is empty, so no popup opens again.
printf 'wait MenuCanvas/Panels/mainmenu/ShopButton\nwait 3\ncheck MenuCanvas/PackPopup/Popup hidden\n' > again.txt
"$exe" --headless --data-dir "$dir/data" --seed 1 --script again.txt > second.out || { cat second.out; echo "second run failed"; exit 1; }
started=$(grep '^profile level' second.out | head -1)
[ "$ended" = "$started" ] || { echo "the second run starts with '$started', not '$ended'"; exit 1; }
[ "$(grep '^profile level' second.out | tail -1)" = "$ended" ] || { cat second.out; echo "the second run granted more"; exit 1; }
echo "the pack popup ran as expected"
