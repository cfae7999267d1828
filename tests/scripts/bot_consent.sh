#!/usr/bin/env bash
# With the consent state "applies" the bot answers the consent menu as a player does (the switch on,
# then confirm), plays its levels, and the consent is kept in the store.
set -euo pipefail
recess=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sed 's/"adConsentState": *"[a-z_]*"/"adConsentState": "applies"/' "$root/config/settings.json" >"$work/settings.json"
grep -q '"adConsentState": "applies"' "$work/settings.json" || { echo "the consent state was not set"; exit 1; }
if ! "$recess" --headless --bot --levels 3 --config "$work/settings.json" --data-dir "$work/data" \
    >"$work/out" 2>"$work/err"; then
  echo "the bot did not get past the consent menu:"; cat "$work/err"; exit 1
fi
lines=$(grep -c '^level [0-9]* minigame [0-9]* \(won\|lost\|skipped\) coins [0-9]* seconds [0-9]*\.[0-9][0-9]$' "$work/out" || true)
[[ $lines -eq 3 ]] || { echo "$lines level lines, expected 3:"; cat "$work/out"; exit 1; }
consent=$(sqlite3 "$work/data/settings.db" "select value from settings where key='gdprConsent'")
[[ $consent == 1 ]] || { echo "gdprConsent is '$consent', expected 1"; exit 1; }
echo "consent answered: $(tail -1 "$work/out")"
