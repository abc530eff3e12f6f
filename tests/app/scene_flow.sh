#!/bin/sh
# slamvik --headless --seed 3 prints the scene flow's lines in this order, then the match.
exe="$1"
dir="$2"
rm -rf "$dir"
"$exe" --headless --data-dir "$dir" --seed 3 > "$dir.out" || { echo "the run failed"; exit 1; }
last=0
for line in "scene Menu loaded" "scene LoadGame loaded" "scene Gamescene loaded (additive)" \
            "scene Harbourside loaded (additive)" "scene LoadGame unloaded" "music track 1" \
            "match state Playing"; do
  at=$(grep -n -x -F "$line" "$dir.out" | head -1 | cut -d: -f1)
  [ -n "$at" ] || at=$(grep -n -F "$line" "$dir.out" | head -1 | cut -d: -f1)
  if [ -z "$at" ]; then echo "missing: $line"; cat "$dir.out"; exit 1; fi
  if [ "$at" -le "$last" ]; then echo "out of order: $line (line $at)"; cat "$dir.out"; exit 1; fi
  last=$at
done
grep -q '^final score ' "$dir.out" || { echo "no final score"; exit 1; }
echo "scene flow in order"
