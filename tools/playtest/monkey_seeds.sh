#!/usr/bin/env bash
# Lets the monkey play a range of seeds, and adds up what it achieved.
# Usage: monkey_seeds.sh FIRST LAST [SECONDS [PROCESSES [PLAYTEST]]]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
export seconds=${3:-1200} playtest=${5:-$here/../../build/release/playtest} work
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
  "$playtest" monkey --seed "$1" --seconds "$seconds" >"$work/$1.out" 2>"$work/$1.log" && return
  echo "seed $1 failed: $(head -n 8 "$work/$1.log")"
  return 1
}
export -f play

status=0
seq "$1" "$2" | xargs -P "${4:-$(nproc)}" -I SEED bash -c 'play SEED' || status=1
awk '!/^\{/ { count = $1; $1 = ""; total[$0] += count }
     END { for (what in total) printf "%8d%s\n", total[what], what }' "$work"/*.out | sort -k 2
exit $status
