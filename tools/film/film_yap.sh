#!/bin/sh
# Makes the medal films (content/film/madalya_<planet>.webm), one per planet with its own medal,
# from the game's own art: plays the film set (scene "MadalyaFilmi") headless at 1280x720 for
# each planet, saves 30 pictures a second and encodes them with the medal and cheering sounds.
# Run by hand on a machine with ffmpeg; the results are committed.
#   tools/film/film_yap.sh [build folder] [planet key ...]
set -eu
kok=$(cd "$(dirname "$0")/../.." && pwd)
derleme=${1:-$kok/build}
[ $# -gt 0 ] && shift
oyun=$derleme/pofito
ses=$derleme/generated/sfx
is=$(mktemp -d)
trap 'rm -rf "$is"' EXIT
saniye=6
kare=$((saniye * 30))
gezegenler=${*:-"AY:ay DÜNYA:dunya GÜNEŞ:gunes JÜPİTER:jupiter MARS:mars MERKÜR:merkur NEPTÜN:neptun PLÜTON:pluton SATÜRN:saturn URANÜS:uranus VENÜS:venus YILDIZLAR:yildizlar"}

mkdir -p "$kok/content/film"
for cift in $gezegenler; do
    anahtar=${cift%%:*}
    dosya=${cift#*:}
    rm -f "$is"/*.png
    # Headless frames are 1/60 s: two frames between pictures make 30 a second.
    i=1
    {
        # The planet is entered before the first frame, when the set picks its medal.
        echo "set-planet $anahtar"
        echo "frames 1"
        while [ $i -le $kare ]; do
            printf 'screenshot %s/%04d.png\nframes 2\n' "$is" "$i"
            i=$((i + 1))
        done
    } > "$is/senaryo.txt"
    rm -rf "$is/veri"
    "$oyun" --headless --size 1280x720 --data-dir "$is/veri" --scene MadalyaFilmi --script "$is/senaryo.txt"
    # Sound: the medal fanfare at once, confetti as it lands, the cheer right after. The
    # picture: VP9 at constant quality, two passes, so the flat art keeps clean edges.
    hedef="$kok/content/film/madalya_$dosya.webm"
    ffmpeg -v error -y -framerate 30 -i "$is/%04d.png" \
        -i "$ses/madalya.ogg" -i "$ses/konfeti.ogg" -i "$ses/cosku_1.ogg" -i "$ses/cosku_2.ogg" \
        -filter_complex "[1]adelay=100|100[a];[2]adelay=1000|1000[b];[3]adelay=1300|1300[c];[4]adelay=3300|3300[d];[a][b][c][d]amix=inputs=4:normalize=0,volume=0.9,apad,atrim=end=$saniye[ses];[0:v]format=yuv420p[v]" \
        -map "[v]" -map "[ses]" -c:v libvpx-vp9 -crf 18 -b:v 1850k -row-mt 1 -deadline good -cpu-used 1 -aq-mode 0 \
        -c:a libopus -b:a 64k -ac 2 -t $saniye "$hedef"
    ls -l "$hedef"
done
