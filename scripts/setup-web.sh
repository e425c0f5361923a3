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
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js and npm may come from elsewhere than Debian (a newer Node with its own npm): take
# Debian's only where the commands are missing.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
