#!/bin/sh
# The pack a won match brings, as the headless report prints it. From the fixture (a profile
# at the last first-run stage with three packs in its slots) a winning run puts the court's
# pack into slot 4 and leaves its slot file encrypted; a winning run from the same profile with
# four full slots gets none. On a fresh folder a run prints its pack line, and the next run starts
# by printing the slots. Quitting the first run schedules the reminder of the pack unlocking.
# Arguments: the executable, the fixture folder, the same fixture with four full slots, a work
# folder (emptied first), the seeds of the two winning runs.
set -u
exe=$1 fixture=$2 fullFixture=$3 dir=$4 first=$5 second=$6
rm -rf "$dir" "$dir.full" "$dir.fresh"
mkdir -p "$dir" "$dir.full" && cp "$fixture"/* "$dir"/ && cp "$fullFixture"/* "$dir.full"/ || exit 1
fail() { echo "$1"; cat "$2"; exit 1; }

"$exe" --headless --data-dir "$dir" --seed "$first" > "$dir.first" || fail "first run failed" "$dir.first"
grep -q '^pack slots: slot 1: 1 Rookie locked; slot 2: 2 Pro unlocking until 01/01/2030 12:00:00; slot 3: 1 Rookie ready$' "$dir.first" ||
  fail "the fixture's slots were not reported" "$dir.first"
grep -Eq '^final score ([1-9][0-9]*):([0-9]+) .*match ended\)$' "$dir.first" || fail "no result" "$dir.first"
grep -Eq '^reward pack [0-9]+ [A-Za-z]+ in slot 4$' "$dir.first" || fail "no pack in slot 4" "$dir.first"
[ -s "$dir/Chest4.json" ] || fail "no slot file for slot 4" "$dir.first"
# Quitting schedules the reminder of the pack unlocking in slot 2, at its unlock time.
grep -q '^reminder "Pack ready!" at 01/01/2030 12:00:00$' "$dir.first" || fail "no reminder of the unlocking pack" "$dir.first"
if grep -q 'PackId' "$dir/Chest4.json"; then fail "slot 4's file is not encrypted" "$dir.first"; fi

"$exe" --headless --data-dir "$dir.full" --seed "$second" > "$dir.second" || fail "second run failed" "$dir.second"
grep -Eq '^pack slots: slot 1: .*; slot 4: [0-9]+ [A-Za-z]+ locked$' "$dir.second" || fail "slot 4 was not kept" "$dir.second"
grep -q '^reward pack none$' "$dir.second" || fail "four full slots still took a pack" "$dir.second"
grep '^final score' "$dir.second" | awk '{ split($3, s, ":"); exit !(s[1] + 0 > s[2] + 0) }' ||
  fail "the second run did not win" "$dir.second"

mkdir -p "$dir.fresh"
"$exe" --headless --data-dir "$dir.fresh" --seed 3 > "$dir.third" || fail "fresh run failed" "$dir.third"
grep -Eq '^reward pack (none|[0-9]+ [A-Za-z]+ (in slot [1-4]|shown, not kept))$' "$dir.third" ||
  fail "the fresh run printed no pack line" "$dir.third"
"$exe" --headless --data-dir "$dir.fresh" --seed 3 --frames 1 > "$dir.fourth" || fail "last run failed" "$dir.fourth"
grep -q '^pack slots: ' "$dir.fourth" || fail "the slots were not reported" "$dir.fourth"
echo "pack reward runs as expected"
