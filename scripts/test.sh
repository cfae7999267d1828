#!/usr/bin/env bash
# Sets up the machine, checks the formatting, then builds and runs every test: the warnings-as-errors
# build, then the sanitizer build, then a short run of each fuzz target, then the web page in headless
# Chromium. Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
echo "== format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
jobs=$(nproc)
export CTEST_PARALLEL_LEVEL=$jobs
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for preset in ci sanitize; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs" --timeout 900
done

echo "== fuzz"
FUZZ_SECONDS=20 bash scripts/fuzz.sh 1000000

echo "== web"
bash scripts/web_test.sh
