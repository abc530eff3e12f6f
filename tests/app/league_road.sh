#!/bin/sh
# The road of a league match by script, from a copy of the fixture (level 12, 5,000 coins, one
# player a side). "road": menu, game modes, court select, the 50-coin fee, the match played by
# the computer on the user's side, the end panel and the menu again; the scenes load and unload
# in order and the last profile line holds 4,950 coins after a loss, 5,050 after a win. "poor":
# with the fixture's coins at 10, Play leaves the court select up and no match loads.
# "screens": the game modes and the court select at level 5, with their screenshots.
# "rematch": the road through the opponent search, a match, the rematch scene's rematch, a
# second match left to time out and the decline; 4,900 coins plus 100 a win. "cancel": the
# search's cancel button gives the fee back (5,000 coins) and the menu returns.
# Arguments: the executable, the fixture folder, a work folder (emptied first), the script,
# road, poor, screens, rematch or cancel.
set -u
exe=$1 fixture=$2 dir=$3 script=$4 mode=$5
rm -rf "$dir" && mkdir -p "$dir/data" && cp "$fixture"/* "$dir/data"/ || exit 1
fail() { echo "$1"; cat "$2"; exit 1; }
cd "$dir" || exit 1
coinsAtEnd() { grep '^profile level ' "$1" | tail -n 1 | sed 's/.*coins \([0-9]*\)$/\1/'; }

if [ "$mode" = screens ]; then
  sed -i 's/"userLevel":12/"userLevel":5/' data/UserProfile.json
  "$exe" --headless --data-dir data --seed 4 --script "$script" > run.out || fail "the run failed" run.out
  for shot in game_modes court_select court_select_locked_size; do
    [ -s "$shot.png" ] || fail "no $shot.png" run.out
  done
  echo "the game modes and the court select show as expected"
  exit 0
fi
if [ "$mode" = poor ]; then
  sed -i 's/"currentCoins":5000/"currentCoins":10/' data/UserProfile.json
  "$exe" --headless --data-dir data --seed 4 --script "$script" > run.out || fail "the run failed" run.out
  if grep -q '^scene LoadGame loaded' run.out; then fail "a match loaded without the fee" run.out; fi
  [ "$(coinsAtEnd run.out)" = 10 ] || fail "the coins changed" run.out
  echo "too few coins start no match"
  exit 0
fi
inOrder() {
  last=0
  for line in "$@"; do
    at=$(grep -n -F -x "$line" run.out | cut -d: -f1 | awk -v after="$last" '$1 > after { print; exit }')
    [ -n "$at" ] || fail "no '$line' after line $last" run.out
    last=$at
  done
}
if [ "$mode" = cancel ]; then
  "$exe" --headless --data-dir data --seed 4 --script "$script" > run.out || fail "the run failed" run.out
  inOrder 'scene LoadGame loaded' 'scene Menu loaded'
  if grep -q '^scene Gamescene loaded' run.out; then fail "the match loaded after the cancel" run.out; fi
  [ "$(coinsAtEnd run.out)" = 5000 ] || fail "the cancel left $(coinsAtEnd run.out) coins, not 5000" run.out
  echo "the cancel gives the fee back"
  exit 0
fi
if [ "$mode" = rematch ]; then
  "$exe" --headless --data-dir data --seed 4 --script "$script" > run.out || fail "the road run failed" run.out
  inOrder 'scene LoadGame loaded' 'scene Gamescene loaded (additive)' 'scene Harbourside loaded (additive)' \
    'scene LoadGame unloaded' 'scene RematchScene loaded' 'scene Gamescene loaded (additive)' \
    'scene Harbourside loaded (additive)' 'scene RematchScene unloaded' 'scene RematchScene loaded' 'scene Menu loaded'
  wins=$(grep '^final score ' run.out | sed 's/^final score \([0-9]*\):\([0-9]*\).*/\1 \2/' | awk '$1 > $2' | wc -l)
  [ "$(grep -c '^final score ' run.out)" = 2 ] || fail "not two matches" run.out
  expected=$((4900 + 100 * wins))
  [ "$(coinsAtEnd run.out)" = "$expected" ] || fail "$wins wins left $(coinsAtEnd run.out) coins, not $expected" run.out
  for shot in road_search_candidate road_search_pot road_rematch road_rematch_declined; do
    [ -s "$shot.png" ] || fail "no $shot.png" run.out
  done
  echo "the road runs through the search and the rematch"
  exit 0
fi

"$exe" --headless --data-dir data --seed 4 --script "$script" > run.out || fail "the road run failed" run.out
last=0
for line in 'scene LoadGame loaded' 'scene Gamescene loaded (additive)' 'scene Harbourside loaded (additive)' \
  'scene LoadGame unloaded' 'scene Menu loaded'; do
  at=$(grep -n -F -x "$line" run.out | cut -d: -f1 | awk -v after="$last" '$1 > after { print; exit }')
  [ -n "$at" ] || fail "no '$line' after line $last" run.out
  last=$at
done
grep -q '^final score ' run.out || fail "no final score" run.out
set -- $(grep '^final score ' run.out | tail -n 1 | sed 's/^final score \([0-9]*\):\([0-9]*\).*/\1 \2/')
if [ "$1" -gt "$2" ]; then expected=5050; else expected=4950; fi
[ "$(coinsAtEnd run.out)" = "$expected" ] || fail "the match $1:$2 left $(coinsAtEnd run.out) coins, not $expected" run.out
[ -s league_game_modes.png ] && [ -s league_court_select.png ] || fail "no screenshots" run.out
echo "the league road runs as expected"
