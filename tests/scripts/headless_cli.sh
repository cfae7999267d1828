#!/usr/bin/env bash
# The command line: --help lists the flags, a headless run of a few seconds exits cleanly and keeps
# its progress in the data folder, and a bad flag is refused.
set -euo pipefail
recess=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$recess" --help | grep -q -- "--headless"
"$recess" --help | grep -q -- "--bot --levels N"
"$recess" --headless --seconds 3 --data-dir "$work/data" 2>/dev/null
[[ -f "$work/data/settings.db" ]] || { echo "no store file"; exit 1; }
watched=$(sqlite3 "$work/data/settings.db" "select value from settings where key='watchAndGetVideoSeen'")
[[ $watched == 0 ]] || { echo "start-up did not write the store"; exit 1; }
if "$recess" --headless --no-such-flag 2>/dev/null; then
  echo "a bad flag was accepted"; exit 1
fi
RECESS_DATA_DIR="$work/env" "$recess" --headless --seconds 1 2>/dev/null
[[ -f "$work/env/settings.db" ]] || { echo "RECESS_DATA_DIR was not honoured"; exit 1; }
echo "command line ok"
