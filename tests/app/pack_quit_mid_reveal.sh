#!/bin/sh
# A pack bought open for cash, and the run ending mid-reveal: once after its first card, once
# at its summary. Everything was granted and saved when it opened, so a one-frame run after
# each finds the same coins and the same slots, with the pack gone from them.
# Arguments: the executable, the fixture folder, a work folder (emptied first), the script
# ending after the first card, the script ending at the summary.
set -u
exe=$1 fixture=$2 dir=$3 firstCard=$4 summary=$5
fail() { echo "$1"; [ -f "$2" ] && cat "$2"; exit 1; }
rm -rf "$dir"; mkdir -p "$dir" && cd "$dir" || exit 1
for run in first-card summary; do
  script=$firstCard
  [ $run = summary ] && script=$summary
  mkdir -p "$run" && cp "$fixture"/* "$run"/ || exit 1
  "$exe" --headless --data-dir "$dir/$run" --seed 1 --adverts none --script "$script" > "$run.out"
  code=$?
  [ $code -eq 0 ] && grep -q '^script: done$' "$run.out" || fail "the $run script failed" "$run.out"
  "$exe" --headless --data-dir "$dir/$run" --seed 1 --frames 1 > "$run.after" || fail "the run after $run failed" "$run.after"
  cat "$run.after"
  grep '^profile level' "$run.out" | tail -1 > "$run.ended"
  grep '^profile level' "$run.after" | head -1 > "$run.coins"
  cmp -s "$run.ended" "$run.coins" || fail "the $run run ended with $(cat "$run.ended"), the next starts with $(cat "$run.coins")" "$run.after"
  grep '^pack slots:' "$run.after" > "$run.slots"
done
cmp -s first-card.coins summary.coins || fail "the two runs differ: $(cat first-card.coins) / $(cat summary.coins)" summary.after
cmp -s first-card.slots summary.slots || fail "the two runs' slots differ" summary.after
grep -q '^pack slots: slot 1: 2 Pro locked$' summary.slots || fail "the opened pack is still in a slot" summary.after
echo "a run ended mid-reveal kept what it was granted"
