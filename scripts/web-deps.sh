#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_ttf with FreeType,
# SDL2_mixer with Ogg Vorbis, Box2D, SQLite) from Debian's source packages with Emscripten,
# once, into a cache folder outside the clone:
#   ${POFITO_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/pofito-web-deps}/<key>
# The key is made of the source versions and the compiler's version; inside it each library
# keeps a stamp of the flags it was built with (and of those before it), so a Debian update
# builds a fresh prefix, a changed flag rebuilds that library and the ones after it, and a
# finished prefix is reused in a second. Prints the prefix on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
"$(pwd)/scripts/setup-web.sh"

SOURCES=(libsdl2 libsdl2-image libsdl2-ttf freetype libsdl2-mixer libogg libvorbis box2d sqlite3)
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

# apt-get source needs a deb-src line for the suite the binaries come from.
if ! apt-get source --print-uris libsdl2 >/dev/null 2>&1; then
  echo "Adding deb-src entries for the installed Debian suites"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    $SUDO sed -i -E 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
  fi
  if ! grep -qs '^Types:.*deb-src' /etc/apt/sources.list.d/debian.sources &&
     [ -f /etc/apt/sources.list ] && grep -qs '^deb ' /etc/apt/sources.list; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $SUDO tee /etc/apt/sources.list.d/pofito-deb-src.list >/dev/null
  fi
  $SUDO apt-get update -qq
fi

# The version apt would fetch for each source package, without fetching it.
versions=""
for s in "${SOURCES[@]}"; do
  v=$(apt-cache showsrc "$s" 2>/dev/null | awk '/^Version:/{print $2; exit}')
  [ -n "$v" ] || { echo "web-deps: no Debian source for $s (deb-src missing?)" >&2; exit 1; }
  versions+="$s=$v "
done
key=$( { echo "$versions"; emcc --version | head -1; } | sha256sum | cut -c1-16)
root=${POFITO_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/pofito-web-deps}
P=$root/$key

# What each library was built from: its flags and everything built before it.
sig=""
signature() { sig=$(printf '%s\n' "$sig" "$@" | sha256sum | cut -c1-16); }
fresh() { [ "$(cat "$P/.stamp-$1" 2>/dev/null)" != "$sig" ]; }

# Every step's flags, in build order; a finished prefix with the same stamps is done.
steps_done() {
  sig=""
  local name
  while read -r name; do
    signature "$name" "$(step_flags "$name")"
    fresh "$name" && return 1
  done < <(printf '%s\n' "${STEPS[@]}")
  return 0
}

work=$root/src-$key
STEPS=(SDL2 freetype SDL2_ttf SDL2_image ogg vorbis SDL2_mixer box2d sqlite3)
step_flags() {
  case $1 in
    SDL2) echo -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON ;;
    freetype) echo -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
      -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON ;;
    SDL2_ttf) echo -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_INSTALL=ON ;;
    SDL2_image) echo -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
      -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
      -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG_SAVE=ON \
      -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
      -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
      -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF ;;
    # CMake cannot read type sizes out of Emscripten's test programs: they are given.
    ogg) echo -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF -DINT16_SIZE=2 -DUINT16_SIZE=2 -DU_INT16_SIZE=2 \
      -DINT32_SIZE=4 -DUINT32_SIZE=4 -DU_INT32_SIZE=4 -DINT64_SIZE=8 -DSHORT_SIZE=2 -DINT_SIZE=4 \
      -DLONG_SIZE=4 -DLONG_LONG_SIZE=8 ;;
    vorbis) echo -DBUILD_TESTING=OFF ;;
    SDL2_mixer) echo -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
      -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
      -DSDL2MIXER_WAVE=ON \
      -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
      -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF ;;
    box2d) echo -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF ;;
    # One thread; no extensions to load; WAL without shared memory (one page owns the store).
    sqlite3) echo -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 ;;
  esac
}
src_of() {
  case $1 in
    SDL2) echo libsdl2 ;; SDL2_ttf) echo libsdl2-ttf ;; SDL2_image) echo libsdl2-image ;;
    SDL2_mixer) echo libsdl2-mixer ;; ogg) echo libogg ;; vorbis) echo libvorbis ;; *) echo "$1" ;;
  esac
}

if [ -f "$P/.done" ] && steps_done; then
  echo "$P"
  exit 0
fi
rm -f "$P/.done"

work=$root/src-$key
mkdir -p "$work" "$P/lib/pkgconfig" "$P/include"
cd "$work"
# An interrupted run keeps what it fetched.
for s in "${SOURCES[@]}"; do
  ls "$work/${s}_"*.dsc >/dev/null 2>&1 && continue
  echo "web-deps: fetching the Debian source of $s"
  # apt warns that it downloads as root rather than as _apt; that is expected here.
  apt-get source -qq --download-only "$s" 2>&1 | grep -v 'unsandboxed as root' || true
  ls "$work/${s}_"*.dsc >/dev/null 2>&1 || { echo "web-deps: could not fetch $s" >&2; exit 1; }
done
mkdir -p "$work/src"
for dsc in *.dsc; do
  [ -d "$work/src/$(basename "$dsc" .dsc)" ] ||
    dpkg-source -x --no-check "$dsc" "$work/src/$(basename "$dsc" .dsc)" >/dev/null
done
# The unpacked source of one package (libsdl2_2.26.5+dfsg-1 and not libsdl2-image_...).
srcdir() { find "$work/src" -maxdepth 1 -type d -name "$1_*" | head -1; }

export NODE_PATH=/usr/share/nodejs
JOBS=${JOBS:-6}
# Static libraries only; CMake finds what we installed first (and never the host's).
cm() {
  local name=$1 src=$2; shift 2
  echo "web-deps: building $name"
  rm -rf "$work/build-$name"
  emcmake cmake -S "$src" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$P" -DCMAKE_FIND_ROOT_PATH="$P" \
    -DCMAKE_PREFIX_PATH="$P" "$@" >"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log"; exit 1; }
  cmake --build "$work/build-$name" -j"$JOBS" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log"; exit 1; }
}

# SQLite: Debian ships the full source; its amalgamation is made on the host (needs tclsh).
build_sqlite() {
  echo "web-deps: building sqlite3"
  local sq b=$work/build-sqlite3
  sq=$(srcdir sqlite3)
  rm -rf "$b" && mkdir -p "$b"
  ( cd "$b" && "$sq/configure" --disable-tcl >"$work/sqlite3.log" 2>&1 &&
    make sqlite3.c >>"$work/sqlite3.log" 2>&1 ) || { tail -30 "$work/sqlite3.log"; exit 1; }
  # shellcheck disable=SC2046
  emcc $(step_flags sqlite3) -c "$b/sqlite3.c" -o "$b/sqlite3.o"
  emar rcs "$P/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$P/include/"
}

sig=""
for name in "${STEPS[@]}"; do
  signature "$name" "$(step_flags "$name")"
  fresh "$name" || continue
  if [ "$name" = sqlite3 ]; then
    build_sqlite
  else
    # shellcheck disable=SC2046
    cm "$name" "$(srcdir "$(src_of "$name")")" $(step_flags "$name")
  fi
  echo "$sig" > "$P/.stamp-$name"
done

printf '%s\n' "$versions" > "$P/versions.txt"
touch "$P/.done"
rm -rf "$work"
echo "$P"
