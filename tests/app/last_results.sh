#!/bin/sh
# Two runs of the executable on one data folder, each playing the quick match to its end (the
# computer on both sides). The last results grow by one match per run and are stored
# encrypted; the winning first run's prize shows at its court's tier, also after a restart.
# Arguments: the executable, a data folder (emptied first). Seed 5 is a winning first run from
# a fresh folder; the second run, on seed 5 too, needs only to end.
set -u
exe=$1 dir=$2
rm -rf "$dir"
fail() { echo "$1"; cat "$dir.first" "$dir.second" 2>/dev/null; exit 1; }
"$exe" --headless --data-dir "$dir" --seed 5 > "$dir.first" || fail "first run failed"
grep -q '^final score .*; match ended)$' "$dir.first" || fail "the first run's match did not end"
[ "$(grep -m 1 '^last results: ' "$dir.first")" = "last results: 0, won 0" ] || fail "the first run did not start without results"
[ "$(grep '^last results: ' "$dir.first" | tail -n 1)" = "last results: 1, won 1" ] || fail "the first run's win is not in the last results"
[ "$(grep '^tier winnings: ' "$dir.first" | tail -n 1)" = "tier winnings: 100, 0, 0, 0, 0, 0, 0, 0, 0, 0" ] ||
  fail "the court's prize is not at its tier"
[ -s "$dir/GameResults.csv" ] || fail "no results file"
if grep -q ',' "$dir/GameResults.csv"; then fail "the results file is not encrypted"; fi
"$exe" --headless --data-dir "$dir" --seed 5 > "$dir.second" || fail "second run failed"
grep -q '^final score .*; match ended)$' "$dir.second" || fail "the second run's match did not end"
[ "$(grep -m 1 '^last results: ' "$dir.second" | cut -d, -f1)" = "last results: 1" ] || fail "the second run did not start from the stored result"
[ "$(grep -m 1 '^tier winnings: ' "$dir.second")" = "tier winnings: 100, 0, 0, 0, 0, 0, 0, 0, 0, 0" ] ||
  fail "the tier winnings did not survive the restart"
[ "$(grep '^last results: ' "$dir.second" | tail -n 1 | cut -d, -f1)" = "last results: 2" ] || fail "the second match was not added"
echo "first run: $(grep '^last results: ' "$dir.first" | tr '\n' ' ')"
echo "second run: $(grep '^last results: ' "$dir.second" | tr '\n' ' ')"
