#!/bin/sh
# Runs scripts/save_failed_notice.txt on a whole profile whose every write then fails (each
# file's temporary name is taken by a folder): leaving the menu saves the profile, the notice
# shows and is dismissed, its screenshot is kept (save_failed_notice.png), and the run still
# reports the failure and exits 1.
exe="$1"
dir="$2"
script="$3"
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
"$exe" --headless --data-dir data --seed 1 --frames 5 > first.out 2>&1 || { cat first.out; exit 1; }
for f in data/*.json data/*.csv; do
  mkdir -p "$f.tmp"
done
"$exe" --headless --data-dir data --seed 1 --script "$script" > run.out 2>&1
code=$?
grep -v '^[0-9][0-9]:' run.out
[ "$code" -eq 1 ] || { echo "exit $code, not 1"; exit 1; }
grep -q '^script: done$' run.out || exit 1
grep -q '^profile not saved: ' run.out || exit 1
test -s save_failed_notice.png || { echo "no screenshot"; exit 1; }
