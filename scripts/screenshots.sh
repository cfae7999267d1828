#!/usr/bin/env bash
# Photographs the waiting, playing, win and loss screens of each mini-game of the rotation on three
# phones: 540x960, a notched 1170x2532 (insets 141 at the top, 102 at the bottom) and a 4:3 1536x2048.
# Each shot starts from a fresh data folder, so the level is the mini-game's first. Board cleaning and
# the lockers are never lost: they have no loss shot.
# Usage: scripts/screenshots.sh OUT-FOLDER [RECESS]   (RECESS defaults to build/ci/app/recess)
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:?usage: scripts/screenshots.sh OUT-FOLDER [RECESS]}
recess=${2:-build/ci/app/recess}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

minigames=(railvex board commuters plank organize traintaxi trainrush service ticket)
never_lost=" board organize "
# name, size, safe-area insets (top, right, bottom, left in window pixels)
phones=("540x960 540x960 0,0,0,0" "1170x2532 1170x2532 141,0,102,0" "1536x2048 1536x2048 0,0,0,0")
# shot, screen, simulated seconds: the level waits from about 1.6 s; the end screens need their delay
# and entrance. A loss is shot twice: with a second-chance offer's decline button up (where the
# mini-game has one and a video is ready), and after the offer has run out.
screens=("waiting waiting 3" "playing playing 4" "win win 5.5" "offer loss 7" "loss loss 12")

shoot() {
  local file=$1 size=$2 insets=$3 minigame=$4 screen=$5 after=$6
  local flags=(--minigame "$minigame" --size "$size" --safe-area "$insets" --after "$after" --screenshot "$file")
  [[ $screen != waiting ]] && flags+=(--screen "$screen")
  rm -rf "$work/data"
  xvfb-run -a -s "-screen 0 1600x2600x24" "$recess" --data-dir "$work/data" "${flags[@]}" >"$work/log" 2>&1 || {
    echo "FAIL: $file" >&2
    tail -5 "$work/log" >&2
    return 1
  }
}

for minigame in "${minigames[@]}"; do
  for phone in "${phones[@]}"; do
    read -r name size insets <<<"$phone"
    for entry in "${screens[@]}"; do
      read -r shot screen after <<<"$entry"
      [[ $screen == loss && $never_lost == *" $minigame "* ]] && continue
      shoot "$out/$minigame-$name-$shot.png" "$size" "$insets" "$minigame" "$screen" "$after"
    done
  done
  echo "$minigame done"
done
