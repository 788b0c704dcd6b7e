# What the checks of the real window share. Sourcing it runs the check again on a display of its own,
# with the sound captured in a file. Places are pixels of a 1280x720 screen, from its upper left.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
game=$(readlink -f "${1:-$here/../../build/release/gridwright}")

if [[ -z ${GRIDWRIGHT_WINDOW_DIR:-} ]]; then
  export GRIDWRIGHT_WINDOW_DIR
  GRIDWRIGHT_WINDOW_DIR=$(mktemp -d)
  trap 'rm -rf "$GRIDWRIGHT_WINDOW_DIR"' EXIT
  xvfb-run -a -s "-screen 0 1280x720x24 -noreset -fbdir $GRIDWRIGHT_WINDOW_DIR" "$0" "$game"
  exit
fi
work=$GRIDWRIGHT_WINDOW_DIR
screen=$work/Xvfb_screen0
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw
touch "$work/log"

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

remember() { cp "$screen" "$work/before"; }
changed() { "$here/changed_share.py" "$work/before" "$screen"; }
changed_by() { (($(changed) >= $1)); }
is_at_rest() { remember && sleep 1 && ! changed_by 3; }
click() { xdotool mousemove "$1" "$2" click 1; }
has_logged() { grep -q "$1" "$work/log"; }
has_preference() { grep -qs "$1" "$work/data/preferences.json"; }

# launch GAME: waits until the logo has given way to the title, or to the name screen.
launch() {
  : >"$work/log"
  "$1" --verbose --data-dir "$work/data" >>"$work/log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  eventually "the logo to go" has_logged "The logo has gone"
}

give_name() {
  click 740 424 # The name entry.
  xdotool sleep 0.5 type "$1"
  xdotool key Return sleep 1
  has_preference "$1"
}

enter_town() {
  sleep 1.5 # The last fade ends.
  remember
  click 640 648 # Play.
  eventually "the town to stand" has_logged "The town stands"
  eventually "the town to be drawn" changed_by 50
}

quit() {
  kill "$pid"
  wait "$pid" || fail "the game did not close cleanly"
  ! grep -q 'error:' "$work/log" || fail "the game logged an error"
}
