#!/usr/bin/env bash
# Installs the Debian 12 packages this project builds and runs with.
# Idempotent: silent when everything is already there.
set -euo pipefail
PKGS=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libsqlite3-dev libicu-dev libmpv-dev libv4l-dev
  espeak-ng sox libvorbis-dev libebur128-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  lintian desktop-file-utils appstream dpkg-dev
  fonts-comfortaa
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
