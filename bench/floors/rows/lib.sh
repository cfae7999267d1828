# Helpers for the rows of bench/floors/run.sh; source it.

# The median of the numbers given as arguments.
median() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# game / floor with two decimals.
ratio() {
    awk -v f="$1" -v g="$2" 'BEGIN { printf "%.2f", g / f }'
}

# A number with the given count of decimals.
fixed() {
    awk -v v="$1" -v d="$2" 'BEGIN { printf "%.*f", d, v }'
}

# One field of a benchmark in Google Benchmark's JSON on stdin: bench_field NAME FIELD [AGGREGATE],
# NAME without its /arguments, AGGREGATE (median, mean, ...) for a benchmark with repetitions.
bench_field() {
    jq -r --arg name "$1" --arg field "$2" --arg aggregate "${3:-}" '.benchmarks[]
        | select((.name | split("/")[0]) == $name and ($aggregate == "" or .aggregate_name == $aggregate))
        | .[$field]'
}
