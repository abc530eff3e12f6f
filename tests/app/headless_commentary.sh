#!/bin/sh
# The commentary and the opponent's emote style in a headless quick match three a side:
# the style is told once; the introduction names the team size and then the court; after
# every basket but the last (whose line the end of the match may replace or the run's end cut
# off) a scoring line (a dunk's or a throw's) starts before the next basket; the final score.
# Arguments: the executable, a work folder (emptied first), the seed.
set -u
exe=$1 dir=$2 seed=$3
rm -rf "$dir"; mkdir -p "$dir" && cd "$dir" || exit 1
"$exe" --headless --data-dir data --seed "$seed" --players-per-team 3 > run.out 2>&1; code=$?
grep -E '^(emote|commentary|basket|final score)' run.out
[ $code -eq 0 ] || { echo "the run failed ($code)"; exit 1; }
[ "$(grep -c '^emote opponent style [A-Za-z]* [A-Za-z]*$' run.out)" -eq 1 ] ||
  { echo "the opponent's emote style is not told once"; exit 1; }
grep '^commentary ' run.out | head -2 | tr '\n' ' ' | grep -q '^commentary team3v3SO_[0-9]* commentary [A-Za-z]*_Court $' ||
  { echo "the introduction does not name the team size, then the court"; exit 1; }
awk '
  /^basket / { if (waiting) { print "no scoring line after a basket"; bad = 1 } waiting = 1; baskets++ }
  /^commentary (DunkSlam|DunkRim|ScoreClean|ScoreBucket)_/ { waiting = 0 }
  /^final score / { final = 1 }
  END { if (!final) { print "no final score"; bad = 1 } if (!baskets) { print "no basket"; bad = 1 } exit bad }
' run.out
