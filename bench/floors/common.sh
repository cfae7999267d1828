# Shared by the rows: the build folder ($1), the rounds (ROUNDS), a scratch folder in the build that
# goes at exit, and the median. Sourced, not run.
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

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
