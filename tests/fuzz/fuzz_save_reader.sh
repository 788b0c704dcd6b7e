#!/usr/bin/env bash
# fuzz_save_reader.sh SECONDS: fuzzes the save reader of the sanitize build, from sound save files.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
corpus=build/sanitize/save_reader_corpus

for style in typed untyped untyped-boxed nested; do
  mkdir -p "$corpus/$style"
  tests/state/saves/second_opinion.py write "$corpus/$style" "$style"
done
build/sanitize/save_reader_fuzzer "$corpus" -max_total_time="$1" -timeout=5 -malloc_limit_mb=32 \
  -artifact_prefix=build/sanitize/ -verbosity=0 -print_funcs=0 -print_final_stats=1
