#!/usr/bin/env bash
# Every test again in a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer, so a
# use after free or an overflow fails the run instead of passing by luck. Then a bounded run of
# random play over every scene (README: "Random play") under the same sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build-sanitized -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" >/dev/null
cmake --build build-sanitized -j"$(nproc)"
# Leak reports are off: SDL and the sound and video libraries keep process-lifetime allocations.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
# The kill test's tours take about a minute each here; a few kills are enough beside the
# release run's dozen.
POFITO_KILL_CYCLES=3 ctest --test-dir build-sanitized --output-on-failure -j"$(nproc)" --timeout 600
./scripts/random-play.sh build-sanitized/pofito "${POFITO_RANDOM_FRAMES:-15000}"
