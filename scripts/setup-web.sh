#!/usr/bin/env bash
# Installs the Debian 12 packages the browser build and its tests need:
# Emscripten (with its own frozen system libraries), the tools the dependency
# build uses (tclsh for SQLite's amalgamation, dpkg-dev for apt-get source,
# ninja), Chromium for the tests and Node.js with npm for puppeteer-core.
# Idempotent: silent when everything is already there.
set -euo pipefail
PKGS=(
  build-essential cmake pkg-config ninja-build dpkg-dev
  emscripten tcl
  chromium
  python3 fonts-dejavu-core
)
# Node.js and npm may come from elsewhere than Debian (a newer Node with its own npm): take
# Debian's only where the commands are missing.
command -v node >/dev/null || PKGS+=(nodejs)
command -v npm >/dev/null || PKGS+=(npm)
exec "$(dirname "$0")/install-packages.sh" "${PKGS[@]}"
