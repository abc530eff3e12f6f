#!/bin/sh
# Without --server-url the game runs its server inside itself, its store in the data
# folder: the run logs in and backs its profile up, and a second run on the same folder logs
# in as the same user (the store then holds one account, with the copy).
# usage: embedded_login.sh SLAMVIK SCRIPT WORK
slamvik=$1 script=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
for run in 1 2; do
  "$slamvik" --headless --data-dir "$work/data" --frames 20000 --script "$script" > "$work/out$run" 2>&1 || { cat "$work/out$run"; exit 1; }
  grep -q '^.*game server: embedded at http://127.0.0.1:[0-9]*/$' "$work/out$run" || { cat "$work/out$run"; exit 1; }
done
first=$(grep -o 'logged in as user [0-9]*' "$work/out1")
second=$(grep -o 'logged in as user [0-9]*' "$work/out2")
echo "first run: $first; second run: $second"
[ -n "$first" ] && [ "$first" = "$second" ] || exit 1
python3 - "$work/data/GameServer.sqlite" <<'PY'
import sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute("SELECT user_id, length(profile) FROM accounts").fetchall()
print("accounts:", rows)
sys.exit(0 if len(rows) == 1 and rows[0][1] > 0 else 1)
PY
