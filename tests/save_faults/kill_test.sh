#!/usr/bin/env bash
# tests/save_faults/kill_test.sh BUILD_DIR [KILLS]   (opt-in; about 30 s for 1000 kills)
# Kills a process that saves the profile over and over (SIGKILL at a random
# moment, most often inside a write), then checks that the profile it leaves
# loads cleanly and never goes back. Prints the figures; exit 1 on any corrupt
# or lost profile.
set -euo pipefail
build=${1:?usage: kill_test.sh BUILD_DIR [KILLS]}
kills=${2:-1000}
probe=$build/tests/save_faults/save_probe
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
profile=$folder/profile.json
corrupt=0 lost=0 last=-1
for ((i = 1; i <= kills; i++)); do
  "$probe" "$profile" loop 2>/dev/null &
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
  last=$value
done
# Each run saves the next number, so the last one read counts the saves that completed.
echo "kill test: $kills kills, $((last > 0 ? last : 0)) saves completed between them, $corrupt corrupt, $lost lost"
[ "$corrupt" -eq 0 ] && [ "$lost" -eq 0 ]
