#!/usr/bin/env bash
# Two player builds of the committed HEAD, in folders of different names and depths (one build
# folder inside its sources, one outside), must give byte-identical programs and packages.
#   packaging/check-reproducible.sh [WORK_DIR]     (default: a temporary folder, removed after)
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
if [ -n "${1:-}" ]; then
    work=$1
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
commit=$(git -C "$src" rev-parse HEAD)
a_src="$work/a/pofito" a_build="$work/a/pofito/build-player"
b_src="$work/ikinci/yer/kaynak-agaci" b_build="$work/ikinci/derleme"
for s in "$a_src" "$b_src"; do
    rm -rf "$s"
    git clone -q --no-hardlinks "$src" "$s"
    git -C "$s" checkout -q "$commit"
done
"$a_src/packaging/build-deb.sh" "$a_build" >/dev/null
"$b_src/packaging/build-deb.sh" "$b_build" >/dev/null
same=1
check() {
    if cmp -s "$1" "$2"; then
        echo "same:    $(basename "$1") ($(sha256sum < "$1" | cut -c1-16))"
    else
        echo "differs: $(basename "$1")"
        same=0
    fi
}
check "$a_build/pofito" "$b_build/pofito"
for deb in "$a_build"/*.deb; do
    check "$deb" "$b_build/$(basename "$deb")"
done
if [ "$same" = 1 ]; then
    echo "reproducible: commit $commit built in two folders gives the same bytes"
else
    echo "not reproducible: commit $commit"
    exit 1
fi
