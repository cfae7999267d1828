#!/usr/bin/env bash
# Serves a promotion document over HTTPS (openssl s_server, with a certificate made here and trusted
# through the settings), starts the game in a window on a virtual display and photographs the waiting
# screen: the panel must show a shipped clip's picture and the document's orange play button.
# Usage: crosspromo_screenshot_test.sh PATH-TO-RECESS   (CTest sets RECESS_WINDOW and RECESS_PNG_PROBE)
set -euo pipefail

recess=$1
source "$(dirname "$0")/lib/window_guard.sh"
probe=${RECESS_PNG_PROBE:?set it to the png_probe tool}

work=$(mktemp -d)
server=
cleanup() {
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1 \
  -addext subjectAltName=IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/cert.pem" >/dev/null 2>&1
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkdir "$work/www"
cat >"$work/www/games.json" <<'JSON'
{"PlayNow": ["Play!"], "Colors": ["FF8800"], "gameData": [
 {"gameName": "Lane Runner", "bundleID": "com.quillo.lanes", "index": 1, "available": true,
  "availableOnAndroid": true, "clickTrackerURL": "https://t.example/c?app={0}&l={1}",
  "VideoContent": [{"name": "promo_lanes", "available": true, "link": ""}]}]}
JSON
(cd "$work/www" && exec openssl s_server -accept "$port" -cert "$work/cert.pem" -key "$work/key.pem" -WWW -quiet) \
  >"$work/server.log" 2>&1 &
server=$!
python3 - "$(dirname "$recess")/../config/settings.json" "$work/settings.json" "$port" "$work/cert.pem" <<'PY'
import json, sys
settings = json.load(open(sys.argv[1]))
settings["crossPromoUrl"] = "https://127.0.0.1:%s/games.json" % sys.argv[3]
settings["trustedCaFile"] = sys.argv[4]
json.dump(settings, open(sys.argv[2], "w"))
PY
for _ in $(seq 50); do
  curl -sf --cacert "$work/cert.pem" "https://127.0.0.1:$port/games.json" >/dev/null && break
  sleep 0.1
done

# The download and the clip's first frames take real time, while the screenshot mode runs faster
# than real time: on a busy machine the panel may not be up at the first moment, so later moments
# are tried too.
shoot() {
  rm -rf "$work/data"
  xvfb-run -a -s "-screen 0 1280x1024x24" "$recess" --data-dir "$work/data" --config "$work/settings.json" \
    --size 540x960 --screenshot "$work/shot.png" --after "$1" >"$work/log" 2>&1 || {
    echo "FAIL: the screenshot run failed:"
    tail -20 "$work/log"
    exit 1
  }
  if ! grep -q "Requested with success!" "$work/data/recess.log"; then
    echo "FAIL: the promotion document was not downloaded:"
    tail -20 "$work/data/recess.log"
    exit 1
  fi
}

failures=0
expect() {
  local name=$1 box=("${@:2:4}") families=("${@:6}")
  local line family
  line=$("$probe" "$work/shot.png" "${box[@]}")
  family=${line##* }
  for f in "${families[@]}"; do
    if [[ $family == "$f" ]]; then
      echo "ok: $name is $family ($line)"
      return
    fi
  done
  echo "FAIL: $name should be ${families[*]}, is $line"
  failures=$((failures + 1))
}

for after in 4 8 16; do
  shoot "$after"
  failures=0
  # The panel sits at the right under the level hint; the clip's bars fill its picture.
  expect "the play button" 0.82 0.41 0.93 0.43 orange
  expect "the clip's red bar" 0.59 0.305 0.63 0.33 red
  expect "the clip's yellow bar" 0.72 0.29 0.76 0.32 yellow
  [[ $failures -eq 0 ]] && break
done

if [[ $failures -gt 0 ]]; then
  cp "$work/shot.png" "${TMPDIR:-/tmp}/recess-crosspromo-test-failed.png"
  echo "the picture is kept at ${TMPDIR:-/tmp}/recess-crosspromo-test-failed.png"
  exit 1
fi
echo "cross-promotion screenshot test passed"
