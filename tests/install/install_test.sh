#!/usr/bin/env bash
# Installs the game into a temporary prefix and plays a short script with the installed program,
# from another working directory: everything it needs must come from the installed tree (an
# installed program never reads the build tree), and nothing may be reported missing.
#   install_test.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
prog="$work/prefix/games/pofito"
[ -x "$prog" ] || { echo "no installed program at $prog"; exit 1; }
for f in share/applications/com.pofito.gezegenler.desktop share/metainfo/com.pofito.gezegenler.metainfo.xml \
         share/icons/hicolor/256x256/apps/com.pofito.gezegenler.png share/man/man6/pofito.6.gz \
         share/pofito-gezegenler/fonts/Comfortaa-Bold.ttf share/pofito-gezegenler/music/ana_muzik.ogg \
         share/pofito-gezegenler/voice/GezegenIci.ogg share/pofito-gezegenler/film/madalya_mars.webm; do
    [ -e "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
cat > "$work/senaryo.txt" <<'SCRIPT'
wait 1
set-pref GezegenİçiAnlatım string Anlatıldı
set-planet MARS
load-scene GezegenIci
wait-scene GezegenIci 10
wait 1
click OyunlarPaneliniAc
wait 1
load-scene OgrenOyunuYonetim
wait-scene OgrenOyunuYonetim 10
wait 3
screenshot kare.png
SCRIPT
mkdir -p "$work/baska"
cd "$work/baska"
env -u POFITO_CONTENT "$prog" --headless --data-dir "$work/veri" --script "$work/senaryo.txt" 2> "$work/err.txt" || {
    echo "the installed program failed:"; cat "$work/err.txt"; exit 1; }
[ -s kare.png ] || { echo "no screenshot"; exit 1; }
# "no sound device" is how a headless run plays; anything else on stderr is a missing file.
if grep -v "no sound device" "$work/err.txt" | grep -q .; then
    echo "the installed program reported:"; cat "$work/err.txt"; exit 1
fi
echo "installed program ran from $work/prefix"
