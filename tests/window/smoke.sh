#!/usr/bin/env bash
# Starts the real game on a display of its own, plays it with the mouse and watches the screen.
# Usage: smoke.sh [GAME]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
game=${1:-$here/../../build/release/gridwright}

if [[ -z ${GRIDWRIGHT_SMOKE_DIR:-} ]]; then
  export GRIDWRIGHT_SMOKE_DIR
  GRIDWRIGHT_SMOKE_DIR=$(mktemp -d)
  trap 'rm -rf "$GRIDWRIGHT_SMOKE_DIR"' EXIT
  xvfb-run -a -s "-screen 0 1280x720x24 -noreset -fbdir $GRIDWRIGHT_SMOKE_DIR" "$0" "$game"
  exit
fi
work=$GRIDWRIGHT_SMOKE_DIR
screen=$work/Xvfb_screen0
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw

fail() {
  echo "window check: $1"
  cat "$work/log"
  exit 1
}

# eventually WHAT COMMAND...: the command must succeed within a minute.
eventually() {
  local deadline=$((SECONDS + 60))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "waited in vain for $1"
    sleep 0.2
  done
}

# refuses WORDS COMMAND...: the command must fail with one line that holds the words.
refuses() {
  local said
  said=$(timeout 60 "${@:2}" 2>&1) && fail "${*:2} succeeded"
  [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "${*:2} said: $said"
}

remember() { cp "$screen" "$work/before"; }
changed() { "$here/changed_share.py" "$work/before" "$screen"; }
changed_by() { (($(changed) >= $1)); }
is_at_rest() { remember && sleep 1 && ! changed_by 3; }
is_audible() { [[ -s $work/sound.raw ]] && (($(tr -d '\0' <"$work/sound.raw" | wc -c) > 0)); }
click() { xdotool mousemove "$1" "$2" click 1; }

touch "$work/log"
refuses "bogus" "$game" --bogus
refuses "WxH" "$game" --size 12
refuses "data directory" "$game" --data-dir "$work/log/data"
refuses "no display" env -u DISPLAY "$game" --data-dir "$work/data"
refuses "shaders/" env GRIDWRIGHT_CONTENT="$work" "$game" --data-dir "$work/data"

remember
"$game" --data-dir "$work/data" >"$work/log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
eventually "the logo" changed_by 90
remember
eventually "the name screen" changed_by 90
click 740 424 # The name entry.
xdotool sleep 0.5 type Robin
xdotool key Return
eventually "the name to be stored" grep -qs Robin "$work/data/preferences.json"
sleep 1.5 # The last fade ends.
remember
click 640 648 # Play.
eventually "the loading screen" changed_by 80
remember
eventually "the town" changed_by 80
eventually "the town to stand" is_at_rest
eventually "the music" is_audible
refuses "another copy" "$game" --data-dir "$work/data"

remember
click 70 430
eventually "the Network button to open the build menu" changed_by 8
eventually "the menu to come to rest" is_at_rest

xdotool mousemove 900 300 mousedown 1
for x in 880 860 840 820 800; do xdotool sleep 0.1 mousemove "$x" 300; done
xdotool sleep 0.1 mouseup 1
eventually "a drag to move the town" changed_by 25

kill "$pid"
wait "$pid" || fail "the game did not close cleanly"
! grep -q 'error:' "$work/log" || fail "the game logged an error"
echo "window check: passed"
