#!/usr/bin/env bash
# Plays the settings panel in the real game: listens to what the two switches do, and follows the
# reset into a new process. Usage: settings.sh [GAME]
source "$(dirname "$(readlink -f "$0")")/common.sh"

# The peak of the last second of captured sound (16-bit stereo at 44100 Hz), in thousandths.
peak() {
  local second=176400 size
  size=$(stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null) && ((size >= 2 * second)) || return 1
  dd if="$SDL_DISKAUDIOFILE" bs=$second skip=$((size / second - 1)) count=1 status=none |
    sox -t raw -r 44100 -e signed -b 16 -c 2 - -n stat 2>&1 |
    awk '/^Maximum amplitude/ { printf "%d\n", $3 * 1000 + 0.999 }'
}
is_heard() { local level && level=$(peak) && ((level >= 10)); }
is_silent() { local level && level=$(peak) && ((level == 0)); }
# The capture must go on meanwhile, and a pause in the tune must not pass for silence.
stays() {
  local size
  for _ in 1 2 3; do
    size=$(stat -c %s "$SDL_DISKAUDIOFILE")
    sleep 1
    (($(stat -c %s "$SDL_DISKAUDIOFILE") > size)) && "$1" || return 1
  done
}
has_no_saves() { ! compgen -G "$work/data/*.dat" >/dev/null; }
has_ended() { ! kill -0 "$pid" 2>/dev/null; }
ends_on_quit() { click 640 444 && has_ended; }

# opens WHAT X Y: a click there brings up a window.
opens() {
  remember
  click "$2" "$3"
  eventually "$1" changed_by 50
  eventually "$1 to come to rest" is_at_rest
}

# Through a link that can be taken away, into a town whose lessons are over.
open_settings() {
  rm -rf "$work/data"
  "$(dirname "$game")/playtest" idle --seconds 0 --data-dir "$work/data" >/dev/null
  sed -i 's/"username": ""/"username": "Ada"/' "$work/data/preferences.json"
  ln -sf "$game" "$work/game"
  launch "$work/game"
  enter_town
  opens "the settings" 1130 39
}

reset_progress() {
  opens "the confirmation" 889 483
  click 465 499
  eventually "the wipe" has_no_saves
}

open_settings
eventually "the music" stays is_heard
for switch in "Music 285" "Sound 384"; do
  read -r name y <<<"$switch"
  click 908 "$y"
  eventually "$name to be stored as off" has_preference "\"$name\": 0"
  eventually "silence with $name off" stays is_silent
  click 908 "$y"
  eventually "the music with $name on again" stays is_heard
done

reset_progress
eventually "the name screen of a new launch" give_name Robin
has_no_saves || fail "a save outlived the reset"
! has_preference Music || fail "a preference outlived the reset"
quit

open_settings
rm "$work/game"
reset_progress
eventually "a failed restart to be logged" has_logged "could not restart itself"
eventually "the notice of it" is_at_rest
! has_ended || fail "the game ended before the player had read why"
eventually "Quit to end the game" ends_on_quit
wait "$pid" && fail "a failed restart was reported as success"
echo "window check of the settings: passed"
