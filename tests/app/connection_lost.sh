#!/bin/sh
# The connection monitor after the login: the server is stopped once the menu shows, so the
# next check fails and the connection-lost panel comes up (screenshot connection-lost.png).
# usage: connection_lost.sh SLAMVIK SLAMVIK_SERVER SEED SCRIPT WORK
slamvik=$1 server=$2 seed=$3 script=$4 work=$5
rm -rf "$work"
mkdir -p "$work"
. "$(dirname "$0")/game_server.sh"
cd "$work" || exit 1
"$slamvik" --headless --data-dir "$work/data" --frames 20000 \
  --server-url "http://127.0.0.1:$port/" --script "$script" > "$work/out" 2>&1 &
game=$!
# The server goes once the menu shows (or the run has ended: the wait is bounded by the run's
# own frame limit).
while kill -0 $game 2>/dev/null && ! grep -q '^script line 3: ok' "$work/out"; do sleep 0.05; done
kill $server_pid 2>/dev/null
wait $game
rc=$?
cat "$work/out"
[ $rc -eq 0 ] && test -s "$work/connection-lost.png"
