#!/bin/sh
# Two runs of the executable on one data folder. The first plays the quick match to its end
# (the computer playing both sides) and must leave the result in the encrypted save
# files; the second starts from those files and prints the same profile first.
# Arguments: the executable, a data folder (emptied first).
set -u
exe=$1 dir=$2
rm -rf "$dir"
"$exe" --headless --data-dir "$dir" --seed 7 > "$dir.first" || { echo "first run failed"; exit 1; }
grep -q '^final score .*; match ended)$' "$dir.first" || { echo "the first run's match did not end"; cat "$dir.first"; exit 1; }
before=$(grep -m 1 '^profile ' "$dir.first")
after=$(grep '^profile ' "$dir.first" | tail -n 1)
echo "first run: $before -> $after"
[ "$before" = "profile level 1, XP 0, coins 0" ] || { echo "the first run did not start blank"; exit 1; }
[ "$after" != "$before" ] || { echo "the match left nothing in the profile"; exit 1; }
[ -s "$dir/UserProfile.json" ] || { echo "no profile file"; exit 1; }
if grep -q 'currentXP' "$dir/UserProfile.json"; then echo "the profile file is not encrypted"; exit 1; fi
"$exe" --headless --data-dir "$dir" --seed 3 --frames 1 > "$dir.second" || { echo "second run failed"; exit 1; }
again=$(grep -m 1 '^profile ' "$dir.second")
echo "second run: $again"
[ "$again" = "$after" ] || { echo "the second run did not start from the saved result"; exit 1; }
