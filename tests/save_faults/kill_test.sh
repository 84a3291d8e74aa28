#!/usr/bin/env bash
# tests/save_faults/kill_test.sh BUILD_DIR [KILLS]   (opt-in; about 30 s for 1000 kills)
# Kills a process that saves the profile over and over (SIGKILL at a random
# moment, most often inside a write), then checks that the profile it leaves
# loads cleanly and never goes back. Every other run saves as the end of a
# frame does (in the background while the next values are set), the rest as
# quitting does (at once). Prints the figures; exit 1 on any corrupt or lost
# profile.
set -euo pipefail
build=${1:?usage: kill_test.sh BUILD_DIR [KILLS]}
kills=${2:-1000}
probe=$build/tests/save_faults/save_probe
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
profile=$folder/profile.json
corrupt=0 lost=0 advanced=0 last=-1
for ((i = 1; i <= kills; i++)); do
  way=()
  [ $((i % 2)) -eq 0 ] && way=(quit)
  "$probe" "$profile" loop "${way[@]}" 2>/dev/null &
  pid=$!
  sleep "$(printf "0.%03d" $((RANDOM % 40 + 5)))"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  if ! value=$("$probe" "$profile" check 2>/dev/null); then
    corrupt=$((corrupt + 1))
    rm -f "$profile"
    last=-1
    continue
  fi
  # "check" reads -1 while there is no profile yet (killed before the first
  # save); once there is one, the value never goes back.
  if [ "$value" -lt "$last" ]; then lost=$((lost + 1)); fi
  if [ "$value" -gt "$last" ]; then advanced=$((advanced + 1)); fi
  last=$value
done
echo "kill test: $kills kills ($((kills - kills / 2)) in background saves), $advanced after new saves reached the disk, $corrupt corrupt, $lost lost"
[ "$corrupt" -eq 0 ] && [ "$lost" -eq 0 ]
