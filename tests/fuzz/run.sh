#!/usr/bin/env bash
# tests/fuzz/run.sh SECONDS   builds the libFuzzer targets with clang (build-fuzz/)
# and runs each for SECONDS, growing its corpus folder; a crash input is kept
# there as well, so the corpus replay of every build tries it from then on.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:?usage: tests/fuzz/run.sh SECONDS}
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    { [ "$(id -u)" -eq 0 ] || sudo=sudo; ${sudo:-} apt-get install -y -qq "$p"; }
done
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"
for loader in scene template settings input profile clip controller sprite project; do
  corpus=tests/fuzz/corpus/$loader
  echo "fuzz: $loader for ${seconds}s"
  build-fuzz/tests/fuzz/fuzz_$loader -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 \
    -artifact_prefix="$corpus/crash-" "$corpus" 2>&1 | grep -E "^(#[0-9]+ *DONE|==|SUMMARY)" || true
done
