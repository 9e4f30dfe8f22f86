#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: once in a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; the tests whose work crosses threads also run under
# ThreadSanitizer; then each fuzz target runs for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPARKLINE_SANITIZE=ON -DPARKLINE_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The ad network answers on its own thread, as a phone's does.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPARKLINE_TSAN=ON -DPARKLINE_BENCH=OFF
cmake --build build-tsan -j "$jobs" --target tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -j "$jobs" \
  -R 'CallbackQueue|RewardedAdContract|RewardedShow|RewardedOverlay|RewardOrder|ScriptedRewardedAd|MainThreadQueue|LocalAds'

# A few seconds per fuzz target, all at once: a new crash in a loader shows up here.
bash scripts/fuzz.sh 3
