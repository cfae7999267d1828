#!/usr/bin/env bash
# The same seed plays the same rotation: two seeds, each run twice side by side, must leave the same
# level lines, events and store, with every mini-game of the rotation played.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
RECESS=$1 "$root/scripts/rotation_compare.sh" "${BOT_LEVELS:-60}" 1 2
