#!/bin/sh
# The device services around a match, over two runs on one fresh data folder. The first plays
# the quick match to its end: the analytics log gets the match's start and finish (counters 1
# and 2) and its progression events; on quit it schedules the reminders a first trip away
# brings (no no-activity reminder, since nothing was pending). The second run starts by
# cancelling exactly those. Both start at the lowest quality with haptics off.
# Arguments: the executable, a data folder (emptied first).
set -u
exe=$1 dir=$2
rm -rf "$dir" "$dir.first" "$dir.second"
fail() { echo "$1"; cat "$dir.first"; [ -f "$dir.second" ] && cat "$dir.second"; exit 1; }
"$exe" --headless --data-dir "$dir" --seed 7 > "$dir.first" || fail "first run failed"
grep -q '^final score .*; match ended)$' "$dir.first" || fail "the first run's match did not end"
log="$dir/analytics.jsonl"
[ -s "$log" ] || fail "no analytics log"
grep '"name":"level_start"' "$log" | grep -q '"level_counter":"1"' || fail "no level_start with counter 1"
grep '"name":"level_finish"' "$log" | grep -q '"level_counter":"2"' || fail "no level_finish with counter 2"
grep '"event":"progression"' "$log" | grep -q '"GType1"' || fail "no league progression event"
[ "$(grep -c '"event":"progression"' "$log")" -eq 2 ] || fail "not one progression start and one end"
grep -q '^settings: quality Low, haptics off$' "$dir.first" || fail "the first run's settings"
grep -q '^reminders cancelled: 0$' "$dir.first" || fail "the first start cancels nothing"
if grep -q '^reminder "slamvik 2"' "$dir.first"; then fail "a first trip away schedules no no-activity reminder"; fi
if grep '^reminder ' "$dir.first" | grep -vq '^reminder "[^"]*" at [0-9][0-9]/[0-9][0-9]/[0-9]\{4\} [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$'; then
  fail "a reminder line is not 'reminder \"TITLE\" at MM/dd/yyyy HH:mm:ss'"
fi
scheduled=$(grep -c '^reminder ' "$dir.first")
echo "first run: $scheduled reminders scheduled on quit"
"$exe" --headless --data-dir "$dir" --seed 3 --frames 1 > "$dir.second" || fail "second run failed"
grep -q "^reminders cancelled: $scheduled\$" "$dir.second" || fail "the second run did not start by cancelling them"
grep -q '^settings: quality Low, haptics off$' "$dir.second" || fail "the second run's settings"
echo "second run: cancelled $scheduled"
