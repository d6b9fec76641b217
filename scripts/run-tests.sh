#!/usr/bin/env bash
# Sets up a fresh machine and runs the whole test suite: once in the optimised build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the Windows builds (x64 tests run
# under Wine; the x86 DLLs are checked without running them, against the x64 ones, so x64
# comes first); then checks that a plain Release configure builds. The page's browser tests
# run in the default and asan presets, with the npm packages pinned in tests/page.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
(cd tests/page && npm ci --no-audit --no-fund --loglevel=error)
for preset in default asan windows-x64 windows-x86; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
# The usual way a person builds: a plain Release configure, warnings not errors, must build.
echo "== plain Release configure =="
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF \
  -DQV_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/release
