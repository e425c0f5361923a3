#!/bin/sh
# Makes the medal film (content/film/madalya.webm) from the game's own art: plays the film set
# (scene "MadalyaFilmi") headless, saves 30 pictures a second and encodes them with the medal
# and cheering sounds. Run by hand on a machine with ffmpeg; the result is committed.
#   tools/film/film_yap.sh [build folder]
set -eu
kok=$(cd "$(dirname "$0")/../.." && pwd)
derleme=${1:-$kok/build}
oyun=$derleme/pofito
ses=$derleme/generated/sfx
is=$(mktemp -d)
trap 'rm -rf "$is"' EXIT
saniye=6
kare=$((saniye * 30))

# Headless frames are 1/60 s: two frames between pictures make 30 a second.
i=1
{
    echo "frames 1"
    while [ $i -le $kare ]; do
        printf 'screenshot %s/%04d.png\nframes 2\n' "$is" "$i"
        i=$((i + 1))
    done
} > "$is/senaryo.txt"
"$oyun" --headless --data-dir "$is/veri" --scene MadalyaFilmi --script "$is/senaryo.txt"

mkdir -p "$kok/content/film"
# Sound: the medal fanfare at once, confetti as it lands, the cheer right after.
ffmpeg -v error -y -framerate 30 -i "$is/%04d.png" \
    -i "$ses/madalya.wav" -i "$ses/konfeti.wav" -i "$ses/cosku_1.wav" -i "$ses/cosku_2.wav" \
    -filter_complex "[1]adelay=100|100[a];[2]adelay=1000|1000[b];[3]adelay=1300|1300[c];[4]adelay=3300|3300[d];[a][b][c][d]amix=inputs=4:normalize=0,volume=0.9,apad,atrim=end=$saniye[ses];[0:v]scale=854:480,format=yuv420p[v]" \
    -map "[v]" -map "[ses]" -c:v libvpx-vp9 -b:v 520k -crf 50 -row-mt 1 -deadline good -cpu-used 4 \
    -c:a libopus -b:a 64k -ac 2 -t $saniye "$kok/content/film/madalya.webm"
ls -l "$kok/content/film/madalya.webm"
