#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git clang-format
  libsqlite3-dev sqlite3 libbullet-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev openssl
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ffmpeg curl
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libgles-dev libegl-dev libpng-dev fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri libegl-mesa0 libglx-mesa0 python3 python3-matplotlib time jq
  dpkg-dev file desktop-file-utils librsvg2-bin lintian
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} > 0)); then
  as_root=()
  if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
  fi
  echo "setup: installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

