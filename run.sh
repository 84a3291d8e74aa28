#!/usr/bin/env bash
# ./run.sh           build (Release) the game alone and start it; headless demo where there is no display
# ./run.sh test      build everything and run every test through CTest
# ./run.sh sanitize  the same under the address and undefined behaviour sanitizers (build-asan/)
set -euo pipefail
cd "$(dirname "$0")"

game_packages=(cmake g++ pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
               fonts-dejavu-core libbox2d-dev nlohmann-json3-dev libglm-dev libcli11-dev libfmt-dev
               zlib1g-dev libvorbis-dev)
# The test libraries, the formatter the tree is checked against, and the Debian tools that check the
# desktop files and the package.
test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format
               desktop-file-utils appstream dpkg-dev file)

install_missing_packages() {
  local missing=()
  for p in "$@"; do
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

# The demo where there is no display: skip the intro, press play, choose the first hero, start the first level
# from the main menu, then follow the recorded route to the level's exit. The tile is pressed in frame 97 and the
# route played from there: physics steps at 50 Hz, five steps every six frames, so a route recorded from a level's
# first frame replays step for step only from a frame 6n + 1. The route has 2100 frames, as in its own test.
demo=(--headless --input tests/fixtures/demo.json --frames 2200)

# configure DIR [CMAKE_OPTIONS...]
configure() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}

case "${1:-play}" in
  test)
    install_missing_packages "${game_packages[@]}" "${test_packages[@]}"
    extra=()
    [ "${CI:-}" = "true" ] && extra+=(-DGAME_WERROR=ON)
    configure build -DBUILD_TESTING=ON "${extra[@]}"
    cmake --build build -j "$jobs"
    ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
  sanitize)
    install_missing_packages "${game_packages[@]}" "${test_packages[@]}"
    configure build-asan -DBUILD_TESTING=ON -DGAME_SANITIZE=address,undefined
    cmake --build build-asan -j "$jobs"
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
    ;;
  play)
    install_missing_packages "${game_packages[@]}"
    configure build -DBUILD_TESTING=OFF
    cmake --build build -j "$jobs" --target game
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      echo "run.sh: no display found, running a headless demo: the intro, the start and main menus, the first level"
      exec build/game "${demo[@]}" --profile-dir "$(mktemp -d)" --screenshot build/demo.png
    fi
    exec build/game
    ;;
  *)
    echo "usage: ./run.sh [test|sanitize]" >&2
    exit 2
    ;;
esac
