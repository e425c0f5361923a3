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
exec "$(dirname "$0")/install-packages.sh" "${PKGS[@]}"
