# Sourced by the window benchmarks: a fresh Xvfb display (1280x720) in a work folder, both gone
# when the script ends. Sets `work`, `xvfb` (its process) and `display`; `hog`, when set, is a
# process to end too.
command -v Xvfb >/dev/null || { echo "$(basename "$0"): needs Xvfb (xvfb)" >&2; exit 2; }
work=$(mktemp -d)
xvfb="" hog=""
cleanup() {
    [[ -n $hog ]] && kill "$hog" 2>/dev/null
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
: >"$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -br -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { echo "$(basename "$0"): Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$(head -1 "$work/display")"
