#!/usr/bin/env bash
# Photographs the kid rooms in a window on a virtual display: each room empty, half and fully
# decorated from a prepared store, room 2 locked, the shop panel of each room and an object-shop menu; checks that the
# decoration shows (the bed of room 1, the tent of room 2) and that rooms fill up as objects are owned.
# Keeps the pictures in $RECESS_SHOTS_DIR when it is set.
# Usage: kidroom_screenshot_test.sh PATH-TO-RECESS   (CTest sets RECESS_WINDOW and RECESS_PNG_PROBE)
set -euo pipefail

recess=$1
source "$(dirname "$0")/lib/window_guard.sh"
probe=${RECESS_PNG_PROBE:?set it to the png_probe tool}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# prepare NAME COINS ROOM1-OWNED ROOM2-OWNED ROOM2-OPEN: a store with the first objects of each room owned.
prepare() {
  local dir=$work/$1 sql
  "$recess" --headless --seconds 0 --data-dir "$dir" >/dev/null 2>&1
  sql="INSERT OR REPLACE INTO settings VALUES('coins0', $2.0);"
  sql+="INSERT OR REPLACE INTO settings VALUES('roomUnlocked1', $5);"
  for ((n = 0; n < $3; n++)); do sql+="INSERT OR REPLACE INTO settings VALUES('kidStuff$n', 1);"; done
  for ((n = 0; n < $4; n++)); do sql+="INSERT OR REPLACE INTO settings VALUES('kidStuff${n}room2', 1);"; done
  sqlite3 "$dir/settings.db" "$sql"
}

# shoot NAME ROOM FLAGS...
shoot() {
  local name=$1 room=$2
  shift 2
  xvfb-run -a -s "-screen 0 1280x1024x24" "$recess" --data-dir "$work/$name" --size 540x960 --shop "$room" "$@" \
    --screenshot "$work/$name.png" --after 4 >"$work/$name.log" 2>&1 || {
    echo "FAIL: the screenshot run of $name failed:"
    tail -20 "$work/$name.log"
    exit 1
  }
}

prepare room1_empty 0 0 0 0 && shoot room1_empty 1
prepare room1_half 300 7 0 0 && shoot room1_half 1
prepare room1_full 1500 14 0 0 && shoot room1_full 1
prepare room2_locked 1500 14 0 0 && shoot room2_locked 2
prepare room2_empty 500 14 0 1 && shoot room2_empty 2
prepare room2_half 500 14 7 1 && shoot room2_half 2
prepare room2_full 500 14 14 1 && shoot room2_full 2
prepare panel1 100 3 0 0 && shoot panel1 1 --shop-panel
prepare panel2 300 14 5 1 && shoot panel2 2 --shop-panel
prepare objects 150 0 0 0 && shoot objects 1 --object-shop

failures=0
colours() { "$probe" "$work/$1.png" | awk '{print $5}'; }
expect() { # NAME LEFT TOP RIGHT BOTTOM FAMILY...
  local name=$1 box=("${@:2:4}") families=("${@:6}") line family
  line=$("$probe" "$work/$name.png" "${box[@]}")
  family=${line##* }
  for f in "${families[@]}"; do
    [[ $family == "$f" ]] && { echo "ok: $name $family ($line)"; return; }
  done
  echo "FAIL: $name at ${box[*]} should be ${families[*]}, is $line"
  failures=$((failures + 1))
}
fills() { # EMPTY HALF FULL: more colours as the room fills
  local a b c
  a=$(colours "$1") b=$(colours "$2") c=$(colours "$3")
  if ((a < b && b < c)); then echo "ok: $1 $a < $2 $b < $3 $c colours"; else
    echo "FAIL: $1 $a, $2 $b, $3 $c colours should grow"
    failures=$((failures + 1))
  fi
}

fills room1_empty room1_half room1_full
fills room2_empty room2_half room2_full
expect room1_empty 0.67 0.40 0.83 0.50 orange
expect room1_full 0.67 0.40 0.83 0.50 red
expect room2_empty 0.68 0.42 0.80 0.50 white green
expect room2_full 0.68 0.42 0.80 0.50 orange
expect panel1 0.10 0.808 0.90 0.822 white
expect panel2 0.10 0.808 0.90 0.822 white
expect objects 0.10 0.63 0.90 0.65 white

if [[ -n ${RECESS_SHOTS_DIR:-} ]]; then
  mkdir -p "$RECESS_SHOTS_DIR" && cp "$work"/*.png "$RECESS_SHOTS_DIR"/
fi
if ((failures > 0)); then
  mkdir -p "${TMPDIR:-/tmp}/recess-kidroom-shots" && cp "$work"/*.png "${TMPDIR:-/tmp}/recess-kidroom-shots"/
  echo "the pictures are kept in ${TMPDIR:-/tmp}/recess-kidroom-shots"
  exit 1
fi
echo "kid room screenshot test passed"
