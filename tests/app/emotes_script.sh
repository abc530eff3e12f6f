#!/bin/sh
# The emote exchange by script (tests/app/scripts/emotes.txt) from the main menu on seed 4,
# whose match has a basket 11 s in: the positive emote tapped after it shows the user's message
# in the left bubble, reported as "emote user positive"; the screenshot shows the bubbles.
# Arguments: the executable, a work folder (emptied first), the script.
set -u
exe=$1 dir=$2 script=$3
rm -rf "$dir"; mkdir -p "$dir" && cd "$dir" || exit 1
"$exe" --headless --data-dir data --seed 4 --script "$script" > run.out 2>&1; code=$?
grep -v '^[0-9][0-9]:' run.out
[ $code -eq 0 ] && grep -q '^script: done$' run.out || { echo "the script failed ($code)"; exit 1; }
grep -q '^emote opponent style [A-Za-z]* [A-Za-z]*$' run.out || { echo "no opponent emote style reported"; exit 1; }
grep -q '^emote user positive ".\{1,\}"$' run.out || { echo "no user emote reported"; exit 1; }
[ -s emotes_bubbles.png ] || { echo "no screenshot emotes_bubbles.png"; exit 1; }
