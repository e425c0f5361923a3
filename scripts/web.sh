#!/usr/bin/env bash
# Builds the game for the browser and serves it on this machine:
#   ./scripts/web.sh            build, then serve build-web/site on http://127.0.0.1:8080/
#   ./scripts/web.sh --build    build only
#   PORT=9000 ./scripts/web.sh  another port
# Installs what is missing (scripts/setup-web.sh), builds the libraries once from Debian's
# sources (scripts/web-deps.sh, cached outside the clone), the content tools for this machine
# (in build/, the desktop build) and then build-web/ with Emscripten. The site folder,
# build-web/site, holds exactly what a browser fetches.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
JOBS=${JOBS:-6}

./scripts/setup-web.sh
prefix=$(./scripts/web-deps.sh | tail -1)

# The sounds, music and voices are made by our own tools, which run on this machine.
./scripts/setup.sh
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build -j"$JOBS" --target pofito_sfx pofito_music pofito_voice pofito_icon >/dev/null

export NODE_PATH=/usr/share/nodejs   # this Emscripten's optimiser finds Debian's acorn there
if [ ! -f build-web/CMakeCache.txt ] || ! grep -q "POFITO_WEB_DEPS:PATH=$prefix\$" build-web/CMakeCache.txt; then
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOFITO_WEB_DEPS="$prefix" \
    -DPOFITO_HOST_TOOLS_DIR="$root/build/tools" >/dev/null
fi
cmake --build build-web -j"$JOBS"
echo "web: the site is in build-web/site ($(du -sh build-web/site | cut -f1))"

[ "${1:-}" = "--build" ] && exit 0
PORT=${PORT:-8080}
echo "web: open http://127.0.0.1:$PORT/ (Ctrl+C stops the server)"
exec python3 -m http.server "$PORT" --bind 127.0.0.1 --directory build-web/site
