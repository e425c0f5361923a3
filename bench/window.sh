#!/usr/bin/env bash
# Frames in a real window on one core: for each scene, the game runs in an Xvfb window
# (1280x720, SDL's software renderer) pinned to one core, every narration already told, and
# from 5 s to 16 s after the scene is loaded it reports the share of the core it used, the
# frames a second, the CPU per frame, the slowest 1 % of the gaps between frames and the share
# of frames that kept to a 60 Hz display's period (a gap under 1.5 periods, 25 ms).
#
#   bench/window.sh [PROGRAM] [CORE] [busy] [SCENE...]    (from the repository's root)
#
# PROGRAM defaults to build/pofito, CORE to 3. With `busy` a process that never sleeps shares
# the core (the pacing on a loaded machine). Scenes default to the menu, the hub and every game.
# A program built before the frame-time log (POFITO_FRAME_TIMES) gives the core's share only.
# The last column says how the whole run's frames were drawn: in full, in part (only where
# they changed) and not at all (nothing changed). POFITO_FULL_REDRAW=1 in the environment
# measures the same with every frame drawn in full. NARRATION=untold leaves every narration
# untold, so a game opens typing its narration; FROM and TO (seconds of the run, 5 and 16 by
# default) then choose the frames while it types.
# Needs Xvfb and taskset.
set -euo pipefail

program=${1:-build/pofito}
core=${2:-3}
busy=${3:-quiet}
from=${FROM:-5} to=${TO:-16}
shift $(( $# < 3 ? $# : 3 ))
scenes=("$@")
[[ ${#scenes[@]} -gt 0 ]] || scenes=(Menu GezegenIci AtestenKacmaOyunu GokTaslarindanKacmaOyunu FlappySpaceshipOyunu
    GezegeneIndirOyunu GezegenKorumaOyunu TasToplamaOyunuKontrol BoyamaOyunuYonetim GiydirmeOyunYonetimi
    HafizaOyunuYonetim NoktaBirlestirmeOyunu OgrenOyunuYonetim YapBozOyunuYonetim)
[[ -x $program ]] || { echo "window.sh: no program at $program" >&2; exit 2; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
source "$(dirname "$0")/xvfb.sh"
if [[ $busy == busy ]]; then
    taskset -c "$core" sh -c 'while :; do :; done' &
    hog=$!
fi

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

printf '%-26s %7s %6s %9s %9s %7s  %s\n' scene core% fps ms/frame p99gap_ms held% full/partial/skipped
for scene in "${scenes[@]}"; do
    home="$work/home-$scene"
    mkdir -p "$home/run" && chmod 700 "$home/run"
    {
        [[ ${NARRATION:-told} == untold ]] ||
        for key in AtestenKacmaOyunuAnlatım GökTaşlarındanKacmaOyunuAnlatım FlappyOyunuAnlatım GezegeneİndirOyunuAnlatım \
            GezegenKorumaOyunuAnlatım TaşToplamaOyunuAnlatım BoyamaOyunuAnlatım GiydirmeOyunuAnlatım \
            NoktaBirleştirmeOyunuAnlatım ÖğrenOyunuAnlatım GezegenİçiAnlatım; do
            echo "set-pref $key string Anlatıldı"
        done
        echo "set-planet MARS"
        [[ $scene == Menu ]] || echo "load-scene $scene"
        echo "wait $(awk -v b="$to" 'BEGIN { print b + 1 }')"
        echo "quit"
    } >"$work/$scene.txt"
    env DISPLAY="$display" HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
        XDG_RUNTIME_DIR="$home/run" SDL_RENDER_DRIVER=software POFITO_FRAME_TIMES="$work/$scene.times" \
        taskset -c "$core" "$program" --data-dir "$home/data" --script "$work/$scene.txt" >"$work/$scene.log" 2>&1 &
    pid=$!
    sleep "$from"
    c0=$(cpu_ticks $pid); t0=$(date +%s.%N)
    sleep "$(awk -v a="$from" -v b="$to" 'BEGIN { print b - a }')"
    c1=$(cpu_ticks $pid); t1=$(date +%s.%N)
    wait $pid || { echo "window.sh: $scene failed:" >&2; tail -5 "$work/$scene.log" >&2; continue; }
    share=$(awk -v a="$c0" -v b="$c1" -v s="$t0" -v e="$t1" -v k="$ticks" 'BEGIN { printf "%.1f", 100 * (b - a) / k / (e - s) }')
    if [[ -s $work/$scene.times ]]; then
        # the frames between FROM and TO of the run (the times are the program's own clock)
        awk -v a="$from" -v b="$to" 'NR == 1 { first = $1 } { t = $1 - first; if (t >= a && t <= b) print $1 }' "$work/$scene.times" >"$work/t"
        n=$(wc -l <"$work/t")
        if ((n < 2)); then printf '%-26s %7s   (no frames)\n' "$scene" "$share"; continue; fi
        awk 'NR > 1 { print ($1 - prev) * 1000 } { prev = $1 }' "$work/t" | sort -g >"$work/gaps"
        p99=$(awk -v n=$((n - 1)) '{ v[NR] = $1 } END { k = int(n * 0.99) + 1; if (k > n) k = n; print v[k] }' "$work/gaps")
        held=$(awk '$1 < 25 { h++ } END { printf "%.1f", 100 * h / NR }' "$work/gaps")
        fps=$(awk -v n="$n" 'NR == 1 { a = $1 } { b = $1 } END { printf "%.1f", (n - 1) / (b - a) }' "$work/t")
        ms=$(awk -v s="$share" -v f="$fps" 'BEGIN { printf "%.2f", s / 100 * 1000 / f }')
        drawn=$(awk '{ printf "%d/%d/%d", $2, $4, $6 }' "$work/$scene.times.drawn" 2>/dev/null || true)
        printf '%-26s %7s %6s %9s %9.1f %7s  %s\n' "$scene" "$share" "$fps" "$ms" "$p99" "$held" "$drawn"
    else
        printf '%-26s %7s\n' "$scene" "$share"
    fi
done
