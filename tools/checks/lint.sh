#!/usr/bin/env bash
# Runs clang-tidy on the given .cpp files, or on all of the game and its tools.
set -euo pipefail
cd "$(dirname "$0")/../.."
if (($#)); then
  printf '%s\n' "$@" | xargs -P 2 -n 1 clang-tidy-19 -p build/release --quiet 2>&1
else
  find src tools -name '*.cpp' | xargs -P "$(nproc)" -n 1 clang-tidy-19 -p build/release --quiet 2>&1
fi | { grep -v 'warnings\? generated\.$' || true; }
