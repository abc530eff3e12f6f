#!/bin/sh
# What a headless quick match three a side shows and says around the play: the commentary
# script's checks (the emote style once, the introduction, a scoring line after every basket,
# the final score), then the crowd cheering and the picture-in-picture view going live after
# each three-pointer, before the next basket. Arguments: the executable, a work folder
# (emptied first), a seed whose match has a three-pointer.
set -u
exe=$1 dir=$2 seed=$3
sh "$(dirname "$0")/headless_commentary.sh" "$exe" "$dir" "$seed" || exit 1
cd "$dir" || exit 1
grep -E '^(crowd|pip)' run.out
grep -q '^crowd Cheers$' run.out || { echo "the crowd never cheers"; exit 1; }
awk '
  /^basket / {
    if (three) { print "no picture-in-picture after a three-pointer"; bad = 1 }
    three = ($0 ~ / for 3 points; /); if (three) threes++
  }
  /^pip live ".+"$/ { if (three) { three = 0; shown++ } }
  END {
    if (!threes) { print "no three-pointer in this seed"; bad = 1 }
    if (!shown) { print "the picture-in-picture never went live"; bad = 1 }
    exit bad
  }
' run.out
