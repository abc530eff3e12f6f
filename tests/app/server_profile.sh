#!/bin/sh
# The server's copy of a profile on an empty data folder: the popup shows its name, and
# loading it makes it the local profile (the script checks the header).
# usage: server_profile.sh SLAMVIK SLAMVIK_SERVER SEED SCRIPT WORK
slamvik=$1 server=$2 seed=$3 script=$4 work=$5
rm -rf "$work"
mkdir -p "$work"
. "$(dirname "$0")/game_server.sh"
cd "$work" || exit 1
SLAMVIK_DEVICE_ID=copy-test-device "$slamvik" --headless --data-dir "$work/data" --frames 20000 \
  --server-url "http://127.0.0.1:$port/" --script "$script" > "$work/out" 2>&1
rc=$?
cat "$work/out"
[ $rc -eq 0 ] || exit 1
test -s "$work/server-profile.png" || exit 1
test -s "$work/data/UserProfile.json" || { echo "the copy was not saved as the local profile"; exit 1; }
