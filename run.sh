#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
"$root/tools/install_packages.sh"
(
  cd "$root"
  [[ -f build/release/build.ninja ]] || cmake --preset release
  cmake --build --preset release --target gridwright
) >&2
exec "$root/build/release/gridwright" "$@"
