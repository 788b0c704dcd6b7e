#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every check.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
step() { printf '\n== %s (at %d s)\n' "$1" "$SECONDS"; }

tools/install_packages.sh
export MESA_GLES_VERSION_OVERRIDE=3.0

step "Format and include order"
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 clang-format-19 --dry-run --Werror
tools/checks/include_order.py

for preset in release sanitize; do
  step "Build: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -- --quiet
done

step "Lint"
tools/checks/lint.sh

step "Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ctest --test-dir build/sanitize --parallel "$(nproc)" --output-on-failure

step "The playtest scenarios that have an end"
for scenario in idle build network tour tutorial; do
  build/release/playtest "$scenario" >/dev/null
  echo "$scenario: passed"
done

step "A short burst of fuzzing on the save reader"
tests/fuzz/fuzz_save_reader.sh 15

step "The first hour of a career, and of a neglected one"
build/release/playtest career --seconds 3600 >/dev/null
build/release/playtest neglect --seconds 3600 >/dev/null

step "The monkey"
tools/playtest/monkey_seeds.sh 1 6

step "The real window, played with the mouse"
tests/window/smoke.sh

step "The real window: captured sound, and the reset's relaunch"
tests/window/settings.sh

step "The real window, killed at random moments"
KILLS=5 tests/window/kills.sh
