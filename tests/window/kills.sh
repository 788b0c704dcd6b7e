#!/usr/bin/env bash
# Kills the real game at random moments: in first launches, and in towns that the monkey left with
# jobs running. Left to finish those jobs, each town must come to the same buildings and balances as
# a copy that was never killed, so nothing was lost and nothing was charged twice.
# Usage: [KILLS=100] [FIRST_SEED=1] kills.sh [GAME]
source "$(dirname "$(readlink -f "$0")")/common.sh"

playtest=$(dirname "$game")/playtest
data=$work/data
journal=$data/gridwright.journal
seed=${FIRST_SEED:-1}
RANDOM=$seed

# play SCENARIO DIR SECONDS [OPTION...]: under the referee. Prints the world at the end.
play() {
  "$playtest" "$1" --data-dir "$2" --seconds "$3" "${@:4}" 2>>"$work/log" | tail -n 1
}

# What a copy of the town comes to. Wear and coal go by the clock, so they are left out.
outcome() {
  rm -rf "$work/copy"
  cp -r "$data" "$work/copy"
  play idle "$work/copy" "$1" | python3 -c '
import json, sys
world = json.load(sys.stdin)
print(world["money"], world["keys"], world["coal"], world["material"],
      sorted((name, one["type"], one["chain"]) for name, one in world["buildings"].items()))'
}

# With a name the start scene asks for nothing but Play.
name_the_player() {
  python3 -c '
import json, pathlib, sys
file = pathlib.Path(sys.argv[1])
preferences = json.loads(file.read_text()) if file.exists() else {}
file.write_text(json.dumps(preferences | {"username": "Robin"}))' "$data/preferences.json"
}

empty_town() {
  rm -rf "$data"
  mkdir "$data"
}

prepare_first_launch() {
  empty_town
  name_the_player
  expected=$(outcome 400) || fail "a first launch failed"
}

prepare_busy_town() {
  local as_left=
  expected=
  while [[ $as_left == "$expected" ]]; do
    empty_town
    play monkey "$data" 240 --seed $((seed++)) >/dev/null || fail "the monkey failed"
    name_the_player
    as_left=$(outcome 0) && expected=$(outcome 400) || fail "the monkey's town does not load"
  done
}

has_begun_saving() {
  [[ $journal -nt $work/launched ]] && return
  click 640 504 # Play, in a window of half the screen's size.
  return 1
}

# kill_within MILLISECONDS [COMMAND...]: that long after the launch, or after the command succeeds.
kill_within() {
  touch "$work/launched"
  "$game" --data-dir "$data" --size 640x360 >>"$work/log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  (($# == 1)) || eventually "the game to save" "${@:2}"
  sleep "$((RANDOM % $1))e-3"
  kill -KILL $pid || fail "the game ended by itself"
  wait $pid 2>/dev/null || true
}

for ((kills = 0; kills < ${KILLS:-100}; ++kills)); do
  case $((kills % 5)) in
    0) prepare_first_launch; kill_within 3000 has_begun_saving ;;
    1) prepare_busy_town; kill_within 6000 has_begun_saving ;;
    3) kill_within 100 ;; # While it completes the journal of the last kill.
    *) kill_within 6000 has_begun_saving ;;
  esac
  found=$(outcome 400) || fail "kill $kills left an unsound town"
  [[ $found == "$expected" ]] || fail "kill $kills changed the town from $expected to $found"
  ! grep -qE 'error:|damaged|rebuilt' "$work/log" || fail "kill $kills left damage"
done
echo "window check: the town survived $kills kills"
