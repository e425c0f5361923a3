#!/usr/bin/env bash
# Random play: several seeds at once, each for FRAMES frames, with the given pofito binary.
#   ./scripts/random-play.sh [BINARY] [FRAMES] [SEEDS...]
# Seeds default to 1 2 3 and today's date (a new one each day, printed, so any run can be
# played again: the log of a failed seed is kept and replays with --script LOG --seed SEED).
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="${1:-build-sanitized/pofito}"
FRAMES="${2:-15000}"
shift $(( $# > 2 ? 2 : $# ))
SEEDS=("$@")
[ ${#SEEDS[@]} -eq 0 ] && SEEDS=(1 2 3 "$(date +%Y%m%d)")
OUT="$(mktemp -d /tmp/pofito-random-XXXXXX)"
pids=()
for s in "${SEEDS[@]}"; do
  "$BIN" --headless --data-dir "$OUT/data-$s" --seed "$s" --random "$FRAMES" --random-log "$OUT/seed-$s.txt" \
    >"$OUT/out-$s.txt" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  s="${SEEDS[$i]}"
  if wait "${pids[$i]}"; then
    grep -h "^random input" "$OUT/out-$s.txt" || true
  else
    failed=1
    echo "random play FAILED for seed $s; its actions: $OUT/seed-$s.txt; output:"
    tail -n 60 "$OUT/out-$s.txt"
  fi
done
[ $failed -eq 0 ] && rm -rf "$OUT"
exit $failed
