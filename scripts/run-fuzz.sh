#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each on its committed seed corpus for a bounded time.
# Any crash, sanitizer report, leak, hang or out-of-memory fails the run; the input that caused
# it is left in build/fuzz/findings. Usage: scripts/run-fuzz.sh [SECONDS per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p build/fuzz/findings
# The renderer's font caches live for the process, as in the sanitizer test run.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
for target in svg_import json_read script resources message_order; do
  echo "== fuzz $target for ${seconds}s =="
  work="build/fuzz/corpus-$target"
  rm -rf "$work"
  mkdir -p "$work"
  # A fixed seed: the same binary and corpus make the same inputs, so a run here repeats a
  # longer run made before it landed.
  status=0
  build/fuzz/bin/qv_fuzz_"$target" -seed=1 -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=2560 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/findings/"$target"- "$work" fuzz/corpus/"$target" \
    >"build/fuzz/$target.log" 2>&1 || status=$?
  grep -E "INITED|DONE|number_of_executed_units|ERROR|SUMMARY|Test unit written" \
    "build/fuzz/$target.log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "build/fuzz/$target.log"
    exit "$status"
  fi
done
