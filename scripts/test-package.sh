#!/usr/bin/env bash
# The packages as a user gets them, from a fresh clone on its own: builds the player's build
# and its two .deb files (packaging/build-deb.sh), checks them with lintian (pedantic), the desktop
# entry and the metainfo with their validators, unpacks both into a scratch root and plays a
# short script with the installed program there, with the source tree out of its reach.
#   scripts/test-package.sh [BUILD_DIR]     (default: build-player)
# packaging/check-reproducible.sh checks that two builds in other folders give the same bytes.
set -euo pipefail
fail() { echo "test-package: $*" >&2; exit 1; }
cd "$(dirname "$0")/.."
src=$PWD
./scripts/setup.sh
build=${1:-$src/build-player}
packaging/build-deb.sh "$build" >/dev/null
build=$(cd "$build" && pwd)
version=$(sed -n 's/^project(PofitoGezegenler VERSION \([^ ]*\).*/\1/p' CMakeLists.txt)
prog_deb=$(ls "$build"/pofito-gezegenler_"$version"_*.deb)
data_deb="$build/pofito-gezegenler-data_${version}_all.deb"
[ -f "$data_deb" ] || { echo "no data package: $data_deb"; exit 1; }

# Education and Game are both main categories (the one hint it gives): the game belongs in both.
out=$(desktop-file-validate --no-hints packaging/com.pofito.gezegenler.desktop 2>&1) && [ -z "$out" ] ||
    { echo "$out"; fail "the desktop entry is not valid"; }
appstreamcli validate --no-net --pedantic packaging/com.pofito.gezegenler.metainfo.xml

# Every tag lintian can say, down to the pedantic ones, fails the run (a tag that must stay goes
# into an override file with its reason, see packaging/install.cmake).
echo "lintian --pedantic --info:"
lintian --pedantic --info --fail-on error,warning,info,pedantic "$prog_deb" "$data_deb"
echo "(lintian: nothing to report)"

# The two packages fit together: the program needs the content of its own version.
field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$data_deb" Architecture)" = all ] || fail "the data package is not Architecture: all"
field "$prog_deb" Depends | grep -q "pofito-gezegenler-data (= $version)" || fail "the program does not need its own content"
field "$prog_deb" Depends | grep -Eq "mpv|yt-dlp" && fail "the video libraries must be recommended, not needed"
field "$prog_deb" Recommends | grep -q libmpv || fail "libmpv is not recommended"
field "$data_deb" Depends | grep -q fonts-comfortaa || fail "the data package does not need fonts-comfortaa"
for f in "$prog_deb" "$data_deb"; do
    printf '%s: %s kB\n' "$(basename "$f")" "$(( $(stat -c %s "$f") / 1024 ))"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$prog_deb" "$root"
dpkg-deb -x "$data_deb" "$root"
# What Depends brings: Debian's font, at its place in the scratch root.
mkdir -p "$root/usr/share/fonts/truetype/comfortaa"
cp /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf "$root/usr/share/fonts/truetype/comfortaa/"
prog="$root/usr/games/pofito"
font="$root/usr/share/pofito-gezegenler/fonts/Comfortaa-Bold.ttf"
[ -L "$font" ] && [ -e "$font" ] || fail "the font is not a working link to fonts-comfortaa"

# The binary knows no folder of the build machine.
if grep -aqF -e "$src" -e "$build" "$prog"; then fail "the installed program holds a build machine's path"; fi

echo "ldd $prog:"
ldd "$prog" | sed 's/^/  /'
if ldd "$prog" | grep -qi icu; then fail "the program links ICU"; fi
if ldd "$prog" | grep -qi "not found"; then fail "a library is missing"; fi

# Played from another folder, with no way to the sources: the menu, a hub and a game.
cat > "$work/senaryo.txt" <<'SCRIPT'
wait 2
expect-scene Menu
screenshot menu.png
set-pref GezegenİçiAnlatım string Anlatıldı
set-planet MARS
load-scene GezegenIci
wait-scene GezegenIci 10
wait 1
load-scene AtestenKacmaOyunu
wait-scene AtestenKacmaOyunu 10
wait 3
screenshot oyun.png
SCRIPT
mkdir -p "$work/baska" "$work/ev"
(cd "$work/baska" && env -i PATH=/usr/bin:/bin HOME="$work/ev" "$prog" --headless --data-dir "$work/veri" \
     --script "$work/senaryo.txt" 2> "$work/err.txt") || { cat "$work/err.txt"; fail "the installed program failed"; }
for png in menu.png oyun.png; do
    [ -s "$work/baska/$png" ] || fail "no screenshot $png"
done
# "no sound device" is how a headless run plays; anything else on stderr is a missing file.
if grep -v "no sound device" "$work/err.txt" | grep -q .; then
    cat "$work/err.txt"; fail "the installed program reported trouble"
fi
# The man page came from this program's --help.
zcat "$root/usr/share/man/man6/pofito.6.gz" | grep -q -- 'random\\-log' || fail "the man page lacks an option"
# Installed content: at most 30 MB.
size_kb=$(du -sk --apparent-size "$root/usr/share/pofito-gezegenler" | cut -f1)
echo "installed content: $(( size_kb / 1024 )) MB ($size_kb kB)"
[ "$size_kb" -le $(( 30 * 1024 )) ] || fail "installed content is over 30 MB"

echo "test-package: the packages install and play ($prog_deb, $data_deb)"
