#!/usr/bin/env bash
# Memory that comes back: the resident memory (RSS) of the game in an Xvfb window (1280x720,
# software renderer, one core), sampled every second.
#
#   bench/memory.sh tour [PROGRAM] [CORE]
#       the menu for 8 s, then the hub and every game for 4 s each, then the menu again for
#       12 s: the RSS on the menu the first time (its lowest in the last 3 s) and after the
#       tour (the same), and the difference.
#   bench/memory.sh song [PROGRAM] [CORE]
#       the same for the planets song: the menu for 8 s, the song video opened from its button
#       (it plays, or is given up where no video server answers: either way the video player
#       and its library start), the hub for 4 s, the menu again for 12 s.
#   bench/memory.sh random [PROGRAM] [CORE] [MINUTES] [SEED]
#       random play (--random) for MINUTES (default 15): the lowest RSS of each minute, its
#       growth from the second minute to the last, and the growth of the floor (the lowest of
#       the three minutes after the first against the lowest of the last three): a minute's
#       lowest is that of the scene it was spent in, the floor is between scenes. Then, from
#       the memory log, each scene met in both the first and the last third of the run with
#       its lowest RSS in each, and the median of those differences: growth that every scene
#       carries shows there, whichever scenes the first and last minutes happened to be in.
#
# POFITO_MEMORY_LOG=FILE keeps the program's log (the benchmark has it write one anyway): what
# each cache holds at every scene change and every 5 s (POFITO_MEMORY_LOG_PICTURES=1 adds the
# large pictures).
# POFITO_MEMORY_RSS=FILE keeps the samples (seconds and kB, one a line) for a closer look.
#
# PROGRAM defaults to build/pofito, CORE to 3. Needs Xvfb and taskset.
set -euo pipefail

mode=${1:-tour}
[[ $mode == tour || $mode == song || $mode == random ]] || { echo "memory.sh: tour, song or random" >&2; exit 2; }
program=${2:-build/pofito}
core=${3:-3}
minutes=${4:-15}
seed=${5:-7}
[[ -x $program ]] || { echo "memory.sh: no program at $program" >&2; exit 2; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
source "$(dirname "$0")/xvfb.sh"
home="$work/home"
mkdir -p "$home/run" && chmod 700 "$home/run"

scenes=(GezegenIci AtestenKacmaOyunu GokTaslarindanKacmaOyunu FlappySpaceshipOyunu GezegeneIndirOyunu GezegenKorumaOyunu
    TasToplamaOyunuKontrol BoyamaOyunuYonetim GiydirmeOyunYonetimi HafizaOyunuYonetim NoktaBirlestirmeOyunu
    OgrenOyunuYonetim YapBozOyunuYonetim)
if [[ $mode == tour ]]; then
    {
        echo "set-planet MARS"
        echo "wait 8"
        for s in "${scenes[@]}"; do echo "load-scene $s"; echo "wait 4"; done
        echo "load-scene Menu"
        echo "wait 12"
        echo "quit"
    } >"$work/script.txt"
    args=(--script "$work/script.txt")
    seconds=$((8 + 4 * ${#scenes[@]} + 12))
elif [[ $mode == song ]]; then
    printf '%s\n' "set-planet MARS" "wait 8" "click GezegenlerSarkisiMenusunuAcKapat" "wait 1" "click Izle" "wait 10" \
        "load-scene GezegenIci" "wait 4" "load-scene Menu" "wait 12" "quit" >"$work/script.txt"
    args=(--script "$work/script.txt")
    seconds=$((8 + 1 + 10 + 4 + 12))
else
    args=(--random $((minutes * 60 * 60)) --seed "$seed")
    seconds=$((minutes * 60))
fi

memlog=${POFITO_MEMORY_LOG:-$work/memory.log}
[[ $memlog == - ]] && memlog=$work/memory.log
env POFITO_MEMORY_LOG="$memlog" DISPLAY="$display" HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/run" SDL_RENDER_DRIVER=software \
    taskset -c "$core" "$program" --data-dir "$home/data" "${args[@]}" >"$work/log" 2>&1 &
pid=$!
: >"$work/rss"
# the script's own clock is game time, which falls behind on a loaded machine: sampled until the
# program ends (at most three times as long), so "after the tour" is its last seconds on the menu
if [[ $mode == random ]]; then limit=$seconds; else limit=$((3 * seconds)); fi
for ((t = 1; t <= limit; t++)); do
    sleep 1
    kill -0 $pid 2>/dev/null || break
    echo "$t $(awk '/^VmRSS/ { print $2 }' /proc/$pid/status)" >>"$work/rss"
done
# random play takes a termination request for one more input: it is ended for good after a moment
kill $pid 2>/dev/null || true
for _ in 1 2 3 4 5; do kill -0 $pid 2>/dev/null || break; sleep 0.5; done
kill -9 $pid 2>/dev/null || true
wait $pid 2>/dev/null || true

[[ -n ${POFITO_MEMORY_RSS:-} ]] && cp "$work/rss" "$POFITO_MEMORY_RSS"

if [[ $mode != random ]]; then
    back=$(tail -1 "$work/rss" | cut -d' ' -f1)
    awk -v a=5 -v b=8 -v c=$((back - 3)) -v d=$back '
        $1 >= a && $1 <= b && (f == "" || $2 < f) { f = $2 }
        $1 >= c && $1 <= d && (l == "" || $2 < l) { l = $2 }
        { if ($2 > p) p = $2 }
        END { printf "menu first visit %.1f MB, back on the menu after the %s %.1f MB, difference %+.1f MB (peak %.1f MB)\n",
              f / 1024, what, l / 1024, (l - f) / 1024, p / 1024 }' what="$mode" "$work/rss"
    if [[ $mode == song ]]; then
        grep -q "video library loaded" "$memlog" && seen=yes || seen=no
        echo "video library loaded during the run: $seen; at the end: $(tail -1 "$memlog" | sed 's/.*video library //')"
    fi
else
    awk '{ m = int(($1 - 1) / 60); if (!(m in low) || $2 < low[m]) low[m] = $2; if (m > last) last = m }
         END { for (i = 0; i <= last; i++) printf "minute %d: lowest %.1f MB\n", i + 1, low[i] / 1024
               if (last >= 1) printf "growth from minute 2 to minute %d: %+.1f MB\n", last + 1, (low[last] - low[1]) / 1024
               if (last >= 6) {
                   a = low[1]; for (i = 2; i <= 3; i++) if (low[i] < a) a = low[i]
                   b = low[last]; for (i = last - 2; i < last; i++) if (low[i] < b) b = low[i]
                   printf "floor of minutes 2-4 %.1f MB, of minutes %d-%d %.1f MB, growth %+.1f MB\n", a / 1024, last - 1, last + 1, b / 1024, (b - a) / 1024
               } }' "$work/rss"
    # log lines: "frame N why SCENE: rss R kB ..."; frames start again from 0 when random play
    # starts the game again
    awk '{ f = $2 + 0; if (f < prev) off += prev; prev = f
           n++; t[n] = off + f; s[n] = $4; sub(/:$/, "", s[n]); r[n] = $6 + 0 }
         END {
             for (i = 1; i <= n; i++)
                 if (t[i] <= t[n] / 3) { if (!(s[i] in a) || r[i] < a[s[i]]) a[s[i]] = r[i] }
                 else if (t[i] > 2 * t[n] / 3) { if (!(s[i] in b) || r[i] < b[s[i]]) b[s[i]] = r[i] }
             m = 0
             for (k in a) if (k in b) d[++m] = (b[k] - a[k]) / 1024
             for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (d[j] < d[i]) { x = d[i]; d[i] = d[j]; d[j] = x }
             if (m) printf "lowest RSS of each of %d scenes, last third against first: median %+.1f MB (%+.1f to %+.1f)\n",
                           m, m % 2 ? d[(m + 1) / 2] : (d[m / 2] + d[m / 2 + 1]) / 2, d[1], d[m]
         }' "$memlog"
fi
