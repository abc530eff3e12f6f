#!/bin/sh
# Plays the headless quick match over many seeds and team sizes, the computer on both sides
# and, with an empty script, against an idle user. Every match must end by itself, and each
# must have had a possession before any sudden death. Prints one line a match and the average
# count of possessions per mode.
#
# usage: over_seeds.sh SLAMVIK [FIRST_SEED LAST_SEED [TEAM_SIZES [MODES]]]
#   defaults: seeds 1 to 50, team sizes "1 2 3", modes "computer idle"
# Run by hand in full from a release build (a few minutes); CTest runs a small sample.
set -u
exe=$1
first=${2:-1}
last=${3:-50}
sizes=${4:-"1 2 3"}
modes=${5:-"computer idle"}
# Ten minutes of play at 60 frames a second: far past any match that ends.
frame_cap=36000

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: > "$work/empty.txt"
failures=0
for mode in $modes; do
  total=0
  count=0
  for size in $sizes; do
    seed=$first
    while [ "$seed" -le "$last" ]; do
      out="$work/run.out"
      rm -rf "$work/data"
      if [ "$mode" = idle ]; then
        "$exe" --headless --data-dir "$work/data" --seed "$seed" --players-per-team "$size" \
          --frames "$frame_cap" --script "$work/empty.txt" > "$out" 2>/dev/null
      else
        "$exe" --headless --data-dir "$work/data" --seed "$seed" --players-per-team "$size" \
          --frames "$frame_cap" > "$out" 2>/dev/null
      fi
      possessions=$(sed -n 's/^possessions: \([0-9]*\)$/\1/p' "$out" | tail -n 1)
      possessions=${possessions:-0}
      # The first grab must come before the first line of sudden death, if there is one.
      first_grab=$(grep -n '^ball taken by' "$out" | head -n 1 | cut -d: -f1)
      sudden=$(grep -n 'sudden death' "$out" | head -n 1 | cut -d: -f1)
      verdict=ok
      if ! grep -q '^final score .*; match ended)$' "$out"; then
        verdict="DID NOT END"
      elif [ -z "$first_grab" ] || { [ -n "$sudden" ] && [ "$first_grab" -gt "$sudden" ]; }; then
        verdict="NO POSSESSION IN REGULATION"
      fi
      [ "$verdict" = ok ] || failures=$((failures + 1))
      echo "$mode ${size}v$size seed $seed: $possessions possessions; $verdict"
      total=$((total + possessions))
      count=$((count + 1))
      seed=$((seed + 1))
    done
  done
  [ "$count" -gt 0 ] && echo "$mode: $count matches, $(awk "BEGIN { printf \"%.1f\", $total / $count }") possessions a match on average"
done
if [ "$failures" -gt 0 ]; then
  echo "$failures matches failed"
  exit 1
fi
