#!/usr/bin/env bash
# Everything CI runs: set-up, both presets built, every test run under each, and the import
# fuzzer built with clang and run for a minute, so that it keeps building and finds no crash.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
for preset in default asan; do
  echo "== $preset"
  scripts/build.sh "$preset"
  ctest --preset "$preset" -j"$(nproc)"
done

echo "== fuzz"
rm -rf build/fuzz/crashes
scripts/fuzz.sh "${SPECCTRAIF_CI_FUZZ_SECONDS:-60}" >build/fuzz.log 2>&1 || {
  tail -n 40 build/fuzz.log
  exit 1
}
if [ -n "$(ls -A build/fuzz/crashes 2>/dev/null)" ]; then
  echo "fuzz: crashing inputs in build/fuzz/crashes:" >&2
  ls build/fuzz/crashes >&2
  grep -m 20 -A 20 "ERROR: " build/fuzz.log >&2 || true
  exit 1
fi
echo "fuzz: no crash ($(grep -m1 -o 'exiting: .*' build/fuzz.log || echo "run ended"))"
