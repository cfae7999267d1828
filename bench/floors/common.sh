# Shared by the rows that run the game: the build folder ($1), the rounds (ROUNDS) and a scratch folder in
# the build that goes at exit. Sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/rows/lib.sh"
build=${1:-build/release}
rounds=${ROUNDS:-5}
game="$build/app/recess"
[[ -x $game ]] || { echo "$game is missing: build the release preset first" >&2; exit 1; }
scratch=$(mktemp -d -p "$build")
trap 'rm -rf "$scratch"' EXIT

# A fresh data folder per game run: every round starts from a first launch.
fresh_data() {
  mktemp -d -p "$scratch"
}

