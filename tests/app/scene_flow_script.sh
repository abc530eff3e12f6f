#!/bin/sh
# Runs scripts/scene_flow.txt from the main menu. Skipped (77) while the build has no main
# menu to tap (the menu shell lands separately).
exe="$1"
dir="$2"
script="$3"
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
printf 'check MenuCanvas/Panels/mainmenu/MultiplayerButton shown\n' > probe.txt
"$exe" --headless --data-dir data-probe --script probe.txt > probe.out 2>&1
if grep -q 'FAILED check MenuCanvas/Panels/mainmenu/MultiplayerButton shown: no object' probe.out; then
  echo "no main menu in this build: skipped"
  exit 77
fi
"$exe" --headless --data-dir data --seed 3 --script "$script" > run.out 2>&1
code=$?
grep -v '^[0-9][0-9]:' run.out
[ "$code" -eq 0 ] || { echo "the script failed ($code)"; exit 1; }
grep -q '^script line 2: ok check SceneTransition/Slider shown$' run.out || exit 1
test -s scene_flow_wipe.png || { echo "no screenshot"; exit 1; }
grep -q 'match state Playing' run.out || { echo "the match did not start"; exit 1; }
