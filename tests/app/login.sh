#!/bin/sh
# The start-up login against the game server program: slamvik-server on a free loopback
# port, seeded; the game's run logs the three status lines in order, the login (the
# fixture's user id), and a backup the server confirmed.
# usage: login.sh SLAMVIK SLAMVIK_SERVER SEED SCRIPT WORK
slamvik=$1 server=$2 seed=$3 script=$4 work=$5
rm -rf "$work"
mkdir -p "$work"
. "$(dirname "$0")/game_server.sh"
cd "$work" || exit 1
SLAMVIK_DEVICE_ID=login-test-device "$slamvik" --headless --data-dir "$work/data" --frames 20000 \
  --server-url "http://127.0.0.1:$port/" --script "$script" > "$work/out" 2>&1
rc=$?
cat "$work/out"
[ $rc -eq 0 ] || exit 1
stages=$(grep -o 'Login: .*' "$work/out" | tr '\n' '|')
case "$stages" in
  "Login: Connecting to server|Login: Checking for user profile|Login: Loading tutorial|"*) ;;
  *) echo "status lines: $stages"; exit 1 ;;
esac
grep -q 'Game server: logged in as user 4242$' "$work/out" || exit 1
grep -q 'Profile backup: confirmed by the server$' "$work/out" || exit 1
grep -q 'event 2 from user 4242$' "$work/server.out" || { cat "$work/server.out"; exit 1; }
