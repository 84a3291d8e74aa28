#!/usr/bin/env bash
# tests/fuzz/run.sh SECONDS [LOADER...]   builds the libFuzzer targets with clang
# (build-fuzz/) and runs each named loader (all by default, one per folder of
# corpus/) for SECONDS, seeded with its corpus folder, JOBS of them at a time
# (default: all processors). The inputs it finds grow build-fuzz/corpus/; a
# crash input is written into the corpus folder in the tree, so the corpus
# replay of every build tries it from then on.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:?usage: tests/fuzz/run.sh SECONDS [LOADER...]}
shift
jobs=${JOBS:-$(nproc)}
if [ $# -gt 0 ]; then loaders=("$@"); else mapfile -t loaders < <(ls tests/fuzz/corpus); fi
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    { [ "$(id -u)" -eq 0 ] || sudo=sudo; ${sudo:-} apt-get install -y -qq "$p"; }
done
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target "${loaders[@]/#/fuzz_}"

fuzz() {
  local loader=$1 corpus=tests/fuzz/corpus/$1 found=build-fuzz/corpus/$1
  mkdir -p "$found"
  build-fuzz/tests/fuzz/fuzz_$loader -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 -timeout=30 \
    -artifact_prefix="$corpus/crash-" -print_final_stats=1 "$found" "$corpus" 2>&1 |
    grep -E "^(Done [0-9]+ runs|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)" | sed "s/^/$loader: /" || true
}
echo "fuzz: ${loaders[*]} for ${seconds}s each, $jobs at a time"
for loader in "${loaders[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  fuzz "$loader" &
done
wait
