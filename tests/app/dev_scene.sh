#!/bin/sh
# One development scene by script (dev_scene.sh SLAMVIK FOLDER SCENE SCRIPT): it runs to the
# script's end, leaves its screenshot and its log file under the data folder.
slamvik=$1 folder=$2 scene=$3 script=$4
rm -rf "$folder" && mkdir -p "$folder" && cd "$folder" || exit 1
"$slamvik" --headless --seed 1 --scene "$scene" --data-dir data --script "$script" > run.out 2>&1
code=$?
cat run.out
test $code -eq 0 || { echo "exit code $code"; exit 1; }
grep -q '^script: done$' run.out || exit 1
ls *.png > /dev/null 2>&1 || { echo "no screenshot"; exit 1; }
set -- data/YOUR_LOGS/log-*.txt
test -s "$1" || { echo "no log file under data/YOUR_LOGS"; exit 1; }
grep -q "ConsoleOutput: this run's log is" "$1" || { echo "the log does not name itself"; exit 1; }
