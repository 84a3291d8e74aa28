#!/usr/bin/env bash
# ./run.sh        build (Release) and start the game; headless demo where there is no display
# ./run.sh test      build and run every test through CTest
# ./run.sh sanitize  the same under the address and undefined behaviour sanitizers (build-asan/)
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
          fonts-dejavu-core libbox2d-dev nlohmann-json3-dev libglm-dev libcli11-dev libfmt-dev
          googletest libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev libvorbis-dev)

install_missing_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "run.sh: installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

install_missing_packages

case "${1:-play}" in
  test)
    extra=()
    [ "${CI:-}" = "true" ] && extra+=(-DGAME_WERROR=ON)
    build build "${extra[@]}"
    ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
  sanitize)
    build build-asan -DGAME_SANITIZE=address,undefined
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
    ;;
  play)
    build build
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      echo "run.sh: no display found, running a headless demo: the recorded route through the first level"
      exec build/game --headless --level level1 --input tests/fixtures/routes/level1.json --frames 1800 \
        --profile-dir "$(mktemp -d)" --screenshot build/demo.png
    fi
    exec build/game
    ;;
  *)
    echo "usage: ./run.sh [test|sanitize]" >&2
    exit 2
    ;;
esac
