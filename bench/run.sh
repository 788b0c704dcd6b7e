#!/usr/bin/env bash
# Builds and runs every benchmark, and prints the figures against their targets. Most of them are
# wall-clock times, so leave the machine alone meanwhile.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
tools/install_packages.sh
[[ -f build/release/build.ninja ]] || cmake --preset release >/dev/null
cmake --build --preset release --target gridwright benchmarks save_full_town -- --quiet

# The saves go under the working directory, so that they are flushed to a real disk.
work=$(mktemp -d "$PWD/build/bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
export MESA_GLES_VERSION_OVERRIDE=3.0 LIBGL_ALWAYS_SOFTWARE=1

echo "$(nproc) processors; load before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
../release/benchmarks --benchmark_out=benchmarks.json >&2
../release/save_full_town town
../../bench/window.py ../release/gridwright town >window.json
../../bench/report.py benchmarks.json window.json
