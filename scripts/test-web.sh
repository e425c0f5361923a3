#!/usr/bin/env bash
# Builds the browser build (scripts/web.sh --build) and tests it in Debian's Chromium, headless,
# through the DevTools protocol (puppeteer-core from npm, pinned in tests/web; no browser is
# downloaded): the menu as on the desktop, fire-dodge won by touch with the star on Mars's hub,
# the star after a reload, and the page closed at random moments of a tour
# (POFITO_WEB_KILLS times, default 20) losing nothing that was saved.
# Works from a fresh clone; the libraries are built once into a cache outside it.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-6}

./scripts/setup-web.sh
./scripts/setup.sh
# The desktop program draws the reference picture; its build also holds the content tools.
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build -j"$JOBS" --target pofito pofito_sfx pofito_music pofito_voice >/dev/null
./scripts/web.sh --build

echo "test-web: installing the test driver (puppeteer-core, without a browser of its own)"
( cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null )

out=build-web/test-out
rm -rf "$out"
# Generous but bounded: the tests themselves end each wait on their own long before this.
timeout --kill-after=30 1200 node tests/web/run.js build-web/site build/pofito "$out"
echo "test-web: screenshots and the page's console are in $out"
timeout --kill-after=30 420 node tests/web/app.js build-web/site "$out/app"   # installable, offline, page life, upright
timeout --kill-after=30 300 node tests/web/camera.js build-web/site "$out/camera"   # the booth's camera, its question, photos out
timeout --kill-after=30 300 node tests/web/film.js build-web/site "$out/film"   # medal film to its end, a missing film, songs offline and refused
