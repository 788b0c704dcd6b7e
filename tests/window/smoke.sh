#!/usr/bin/env bash
# Starts the real game on a display of its own, plays it with the mouse and watches the screen.
# Usage: smoke.sh [GAME]
source "$(dirname "$(readlink -f "$0")")/common.sh"

# refuses WORDS COMMAND...: the command must fail with one line that holds the words.
refuses() {
  local said
  said=$(timeout 60 "${@:2}" 2>&1) && fail "${*:2} succeeded"
  [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "${*:2} said: $said"
}

is_audible() { [[ -s $work/sound.raw ]] && (($(tr -d '\0' <"$work/sound.raw" | wc -c) > 0)); }

refuses "bogus" "$game" --bogus
refuses "WxH" "$game" --size 12
refuses "data directory" "$game" --data-dir "$work/log/data"
refuses "no display" env -u DISPLAY "$game" --data-dir "$work/data"
refuses "cannot be read" env GRIDWRIGHT_CONTENT="$work" "$game" --data-dir "$work/data"

launch "$game"
eventually "the name screen to take a name" give_name Robin
enter_town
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

quit
echo "window check: passed"
