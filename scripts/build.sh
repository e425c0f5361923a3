#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (sounds, music and voices are
# generated as part of the build).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
BUILD_TYPE="${BUILD_TYPE:-Release}"
cmake -S . -B build -DCMAKE_BUILD_TYPE="$BUILD_TYPE" >/dev/null
cmake --build build -j"$(nproc)"
