#!/bin/sh
# The pack slots by script (tests/app/scripts/pack_slots.txt) on a copy of fixtures/packs, on
# a manual clock; then the same profile with every advert failing: the speed-up changes nothing.
# Arguments: the executable, the fixture folder, a work folder (emptied first), the script,
# the failing-advert script.
set -u
exe=$1 fixture=$2 dir=$3 script=$4 failScript=$5
fail() { echo "$1"; [ -f "$2" ] && cat "$2"; exit 1; }
rm -rf "$dir"; mkdir -p "$dir/data" "$dir/fail" && cp "$fixture"/* "$dir/data"/ && cp "$fixture"/* "$dir/fail"/ && cd "$dir" || exit 1
"$exe" --headless --data-dir "$dir/data" --seed 1 --clock "2027-03-01 10:00" --adverts complete --script "$script" > first.out
code=$?
cat first.out
[ $code -eq 0 ] && grep -q '^script: done$' first.out || fail "the script failed" first.out
grep -q '^pack slots: slot 1: 1 Rookie locked; slot 2: 2 Pro locked$' first.out || fail "the fixture's slots were not reported" first.out
for shot in pack_slots pack_detail_locked pack_detail_unlocking pack_speed_up_advert pack_detail_ready pack_slot_sealed pack_slot_summary pack_slots_after; do
  [ -s "$shot.png" ] || fail "no screenshot $shot.png" first.out
done
# The opened pack left its slot for good: the next run starts with the pro pack alone.
"$exe" --headless --data-dir "$dir/data" --seed 1 --frames 1 > again.out || fail "the run after failed" again.out
grep -q '^pack slots: slot 1: 2 Pro locked$' again.out || fail "the opened pack is still in a slot" again.out
"$exe" --headless --data-dir "$dir/fail" --seed 1 --clock "2027-03-01 10:00" --adverts fail --script "$failScript" > fail.out
code=$?
cat fail.out
[ $code -eq 0 ] && grep -q '^script: done$' fail.out || fail "the failing-advert script failed" fail.out
echo "the pack slots ran as expected"
