#!/usr/bin/env bash
# The command line: --help lists the flags, a headless run of a few seconds exits cleanly and keeps
# its progress in the data folder, a bad flag is refused, --minigame plays one mini-game by name
# or id with the progress kept, and --safe-area and --screen take only what they describe.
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
"$recess" --help | grep -q -- "--minigame ID|NAME.*railvex"
for chosen in railvex 0; do
  report=$("$recess" --headless --bot --levels 2 --minigame "$chosen" --data-dir "$work/only-$chosen")
  grep -q "^level 2 minigame 0 " <<<"$report" || { echo "--minigame $chosen: $report"; exit 1; }
  level=$(sqlite3 "$work/only-$chosen/settings.db" "select value from settings where key='currentLevel'")
  [[ $level == 2 ]] || { echo "--minigame $chosen did not keep the progress"; exit 1; }
done
if "$recess" --headless --bot --levels 1 --minigame no-such-game --data-dir "$work/none" 2>/dev/null; then
  echo "an unknown mini-game was accepted"; exit 1
fi
for room in 0 3 x; do
  if "$recess" --headless --seconds 0 --shop "$room" --data-dir "$work/shop" 2>/dev/null; then
    echo "--shop $room was accepted"; exit 1
  fi
done
"$recess" --headless --seconds 0 --shop 2 --shop-panel --data-dir "$work/shop"
"$recess" --help | grep -q -- "--safe-area T,R,B,L"
"$recess" --headless --seconds 0 --safe-area 141,0,102,0 --screen win --data-dir "$work/insets"
for insets in 1,2,3 1,2,3,-4 a,b,c,d 1,2,3,4,5; do
  if "$recess" --headless --seconds 0 --safe-area "$insets" --data-dir "$work/insets" 2>/dev/null; then
    echo "--safe-area $insets was accepted"; exit 1
  fi
done
if "$recess" --headless --seconds 0 --screen shop --data-dir "$work/insets" 2>/dev/null; then
  echo "--screen shop was accepted"; exit 1
fi
echo "command line ok"
