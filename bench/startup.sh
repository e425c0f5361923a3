#!/usr/bin/env bash
# Start-up benchmark: the seconds from starting the game to its first complete menu frame, and
# its peak resident memory 10 s after the start, over RUNS cold starts, with the median of each.
#
#   bench/startup.sh [PROGRAM] [RUNS]        (from the repository's root; build/pofito, 5)
#
# Every run starts the program on a new Xvfb display (1280x720, black until it draws) with a new
# empty HOME and XDG folders, so that nothing (preferences, the cache of rasterised pictures) is
# left from an earlier run. The screen is watched by bench/startup/firstframe.c (built here with
# gcc; it says how a frame is judged complete). Needs Xvfb, gcc and the X11 headers (xvfb,
# libx11-dev). Extra environment for the program can be given as usual: VAR=x bench/startup.sh
set -euo pipefail

program=${1:-build/pofito}
runs=${2:-5}
wait_s=10
here=$(cd "$(dirname "$0")" && pwd)

[[ -x $program ]] || { echo "startup.sh: no program at $program (build it first)" >&2; exit 2; }
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "startup.sh: RUNS must be a positive number" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "startup.sh: needs Xvfb (xvfb)" >&2; exit 2; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

work=$(mktemp -d)
xvfb=""
cleanup() {
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

gcc -O2 -std=c11 -o "$work/firstframe" "$here/startup/firstframe.c" -lX11 ||
    { echo "startup.sh: could not build the watcher (needs gcc and libx11-dev)" >&2; exit 2; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

frames=() rss=()
for ((i = 1; i <= runs; i++)); do
    # Xvfb picks a free display itself and writes its number once it is ready for clients.
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x720x24 -br -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
    [[ -s $work/display ]] || { echo "startup.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    home="$work/home$i"
    mkdir -p "$home" && mkdir -m 700 "$home/run"
    line=$(cd "$home" && env DISPLAY=":$(head -1 "$work/display")" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" \
        XDG_RUNTIME_DIR="$home/run" "$work/firstframe" --wait "$wait_s" --log "$work/run$i.log" -- "$program") ||
        { echo "startup.sh: run $i failed; the program said:" >&2; cat "$work/run$i.log" >&2; exit 1; }
    kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true
    xvfb=""
    rm -rf "$home"
    echo "run $i: $line"
    f=$(sed -n 's/.*first_frame_s=\([^ ]*\).*/\1/p' <<<"$line")
    m=$(sed -n 's/.*peak_rss_kb=\([^ ]*\).*/\1/p' <<<"$line")
    [[ $f == none || -z $f ]] && { echo "startup.sh: run $i showed no complete frame" >&2; cat "$work/run$i.log" >&2; exit 1; }
    frames+=("$f") rss+=("$m")
done

echo "median of $runs: first_frame_s=$(printf '%s\n' "${frames[@]}" | median)" \
    "peak_rss_kb=$(printf '%s\n' "${rss[@]}" | median)"
