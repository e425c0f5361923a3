#!/usr/bin/env bash
# Set up, build and start the game in a window. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
exec ./build/pofito "$@"
