#!/usr/bin/env bash
# Makes the Debian package from this build, checks its fields, menu entry, icons and manual page and
# that lintian finds no errors, unpacks it into a scratch root and plays five levels with the unpacked
# game: the files it ships with are found beside it, the player's data goes to XDG_DATA_HOME and
# nothing is written into the install. With a window build it also photographs the unpacked game,
# which needs its fonts.
# Usage: package_test.sh PATH-TO-RECESS   (CTest sets RECESS_CPACK_CONFIG, RECESS_VERSION and RECESS_WINDOW)
set -euo pipefail
config=${RECESS_CPACK_CONFIG:?set it to the CPackConfig.cmake of the build}
version=${RECESS_VERSION:?set it to the version of the project}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

cpack --config "$config" -B "$work/cpack" >"$work/cpack.log" 2>&1 || {
  tail -20 "$work/cpack.log"
  fail "cpack did not make the package"
}
deb="$work/cpack/recess_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || fail "no $(basename "$deb") among: $(ls "$work/cpack")"

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Version) == "$version" ]] || fail "version $(field Version), the project's is $version"
[[ $(field Section) == games ]] || fail "section $(field Section)"
for library in libsqlite3 libcurl libbullet; do
  grep -q "$library" <<<"$(field Depends)" || fail "no $library in Depends: $(field Depends)"
done

lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1 || {
  cat "$work/lintian.txt"
  fail "lintian finds errors in the package"
}

root="$work/root"
dpkg-deb -x "$deb" "$root"
share=usr/share/games/recess
for file in usr/games/recess $share/config/settings.json $share/assets/fonts/DejaVuSans.ttf \
  $share/assets/fonts/DejaVuSans-Bold.ttf usr/share/icons/hicolor/scalable/apps/recess.svg \
  usr/share/man/man6/recess.6.gz usr/share/doc/recess/copyright usr/share/doc/recess/changelog.gz; do
  [[ -f $root/$file ]] || fail "the package has no /$file"
done
file "$root/usr/share/icons/hicolor/256x256/apps/recess.png" | grep -q "PNG image data, 256 x 256" ||
  fail "no 256x256 PNG icon"
entry="$root/usr/share/applications/recess.desktop"
desktop-file-validate "$entry" || fail "the menu entry does not validate"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[[ -x $root$command ]] || fail "the menu entry starts $command, which the package does not hold"

# Played from somewhere else than the build, with no data folder named: only XDG_DATA_HOME.
game="$root/usr/games/recess"
play() {
  (cd "$work" && env -u RECESS_DATA_DIR XDG_DATA_HOME="$work/xdg" "$game" "$@")
}
find "$root" -printf '%p %s %T@\n' | sort >"$work/before"
play --headless --bot --levels 5 >"$work/play.txt" 2>"$work/play.err" || {
  cat "$work/play.err"
  fail "the unpacked game did not play"
}
grep -q '^levels 5 won [0-9]* lost [0-9]* ' "$work/play.txt" || fail "bad report: $(tail -1 "$work/play.txt")"
log="$work/xdg/recess/recess.log"
[[ -f $work/xdg/recess/settings.db ]] || fail "no progress in XDG_DATA_HOME/recess"
if grep -q "settings: cannot read" "$log"; then
  fail "the unpacked game did not find its settings: $(grep -m1 "settings: cannot read" "$log")"
fi

if [[ ${RECESS_WINDOW:-0} == 1 ]] && command -v xvfb-run >/dev/null; then
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" xvfb-run -a -s "-screen 0 1280x1024x24" \
    env -u RECESS_DATA_DIR XDG_DATA_HOME="$work/xdg" "$game" --screenshot "$work/shot.png" --after 1 \
    >"$work/window.txt" 2>&1 || {
    tail -5 "$work/window.txt"
    fail "the unpacked game did not open its window"
  }
  if grep -q "^font .* does not open" "$log"; then
    fail "the unpacked game did not find its fonts: $(grep -m1 "^font" "$log")"
  fi
fi
find "$root" -printf '%p %s %T@\n' | sort >"$work/after"
diff "$work/before" "$work/after" || fail "the game wrote into its install"

# Without its shipped files beside it the game says so: the checks above can tell.
mv "$root/$share" "$work/moved-away"
play --headless --seconds 0 2>/dev/null
grep -q "settings: cannot read .*/$share/config/settings.json" "$log" ||
  fail "a missing settings file went unreported"
echo "package $(basename "$deb") ok: $(tail -1 "$work/play.txt")"
