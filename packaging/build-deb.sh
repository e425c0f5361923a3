#!/usr/bin/env bash
# Builds the player's build and its two Debian packages the way a Debian package build does:
# Debian's build flags (stack protector, fortify, relro, bindnow), no test libraries, and
# reproducible (SOURCE_DATE_EPOCH from the last commit, file times and modes fixed), so two
# builds of one commit give the same bytes in any folder.
#   packaging/build-deb.sh [BUILD_DIR]     (default: build-player in the source tree)
# The packages are left in BUILD_DIR.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build-player}
mkdir -p "$build"
build=$(cd "$build" && pwd)
cd "$src"
umask 022
export LC_ALL=C.UTF-8 TZ=UTC
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || stat -c %Y packaging/changelog)
fi
export SOURCE_DATE_EPOCH
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
export CFLAGS="$(dpkg-buildflags --get CFLAGS) $CPPFLAGS"
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
export LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$src" -B "$build" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release -DPOFITO_TESTS=OFF \
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
cmake --build "$build" -j"${POFITO_JOBS:-6}"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/*.deb
