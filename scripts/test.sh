#!/usr/bin/env bash
# Set up, build and run every test (headless: no window, no sound device, no network needed).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300
