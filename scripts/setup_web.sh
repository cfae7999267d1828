#!/usr/bin/env bash
# Sets up what the web page's build and test need, once: Debian's emscripten (with node-acorn), chromium
# and fonttools; the sources of Bullet and SQLite, of the versions the desktop build links,
# from Debian's source packages (a deb-src entry for the same suites is added for that) and unpacked
# into .cache/web-deps/; playwright-core from the npm registry, as tests/web's lockfile pins it.
# Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

deps=.cache/web-deps

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi

packages=(emscripten node-acorn chromium python3-fonttools librsvg2-bin dpkg-dev tcl)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A node from another archive brings its own npm.
command -v npm >/dev/null || missing+=(npm)

sources=/etc/apt/sources.list.d/recess-src.sources
if [[ ! -f $sources ]] && ! grep -rqs '^Types: deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "setup-web: adding Debian's source packages to apt"
  "${as_root[@]}" tee "$sources" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  updated=yes
fi
if ((${#missing[@]} > 0)) || [[ ${updated:-} == yes ]]; then
  "${as_root[@]}" apt-get update -qq
fi
if ((${#missing[@]} > 0)); then
  echo "setup-web: installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The source package of the version the desktop build links (any version the archive has once that one
# is gone), unpacked into $deps/NAME.
fetch_source() { # SOURCE-PACKAGE DEV-PACKAGE
  local version
  version=$(dpkg-query -W -f='${Version}' "$2" 2>/dev/null || true)
  rm -rf "$deps/unpack" && mkdir -p "$deps/unpack"
  (cd "$deps/unpack" && { apt-get source -qq "$1${version:+=$version}" || apt-get source -qq "$1"; })
  mv "$deps/unpack/$1"-*/ "$deps/$1" && rm -rf "$deps/unpack"
}

mkdir -p "$deps"
if [[ ! -f $deps/bullet/src/btBulletDynamicsAll.cpp ]]; then
  fetch_source bullet libbullet-dev
fi
if [[ ! -f $deps/sqlite-amalgamation/sqlite3.c ]]; then
  [[ -d $deps/sqlite3 ]] || fetch_source sqlite3 libsqlite3-dev
  # The amalgamation (one sqlite3.c) is made from the source tree by its own build, with tclsh.
  mkdir -p "$deps/sqlite-amalgamation"
  (cd "$deps/sqlite-amalgamation" && ../sqlite3/configure --disable-tcl >/dev/null && make -s sqlite3.c >/dev/null)
fi

(cd tests/web && npm ci --no-audit --no-fund --silent)
