#!/usr/bin/env bash
# Fuzzes the text readers (automation scripts, animation controllers, settings, texts tables)
# with libFuzzer, each for SECONDS (default 900) in parallel, seeded from the real content.
#   ./scripts/fuzz.sh [SECONDS]
# Needs clang and libclang-rt-14-dev (installed when missing). Corpora grow in build-fuzz/corpus;
# a crash leaves build-fuzz/crash-* and its target's log in build-fuzz/fuzz-<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-900}"
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get install -y clang libclang-rt-14-dev
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPOFITO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target pofito_fuzz -j"$(nproc)"
declare -A SEEDS=(
  [script]="tests/hub"
  [anim]="content/anim"
  [settings]="content"
  [texts]="content/texts"
)
pids=()
for t in script anim settings texts; do
  mkdir -p "build-fuzz/corpus/$t"
  (cd build-fuzz && ASAN_OPTIONS=detect_leaks=0 ./fuzz_$t -max_total_time="$SECONDS_EACH" -max_len=4096 \
     -artifact_prefix="$PWD/crash-$t-" "corpus/$t" "../${SEEDS[$t]}" >"fuzz-$t.log" 2>&1) &
  pids+=($!)
done
rc=0
for i in "${!pids[@]}"; do wait "${pids[$i]}" || rc=1; done
for t in script anim settings texts; do
  echo "== $t: $(grep -E '^#[0-9]+.*(DONE|pulse)' build-fuzz/fuzz-$t.log | tail -n 1)"
  grep -E 'ERROR|SUMMARY|deadly' "build-fuzz/fuzz-$t.log" | head -n 5 || true
done
exit $rc
