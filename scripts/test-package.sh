#!/usr/bin/env bash
# A player's build: tests off and the test libraries hidden from CMake, so it proves the game
# builds without them; then the .deb from the main build, checked with lintian, and the desktop
# entry and metainfo checked with their validators.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build-player -DCMAKE_BUILD_TYPE=Release -DPOFITO_TESTS=OFF \
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
cmake --build build-player -j"$(nproc)" --target pofito
desktop-file-validate packaging/com.pofito.gezegenler.desktop
appstreamcli validate --no-net packaging/com.pofito.gezegenler.metainfo.xml
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/pofito-gezegenler_*.deb | head -1)
# lintian refuses nothing here that matters to a user; errors fail the run.
lintian --fail-on error "$deb"
echo "package: $deb"
