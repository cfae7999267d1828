#!/usr/bin/env bash
# Runs each fuzz target for N inputs (default 100000), all targets at once, each split over FUZZ_JOBS
# processes (default 1) that share one corpus in build/fuzz/corpus. FUZZ_SECONDS caps each process's
# time (the test command's smoke). Each run logs to a folder of its own in build/fuzz/logs; an input
# that fails is kept in build/fuzz/findings and the script exits non-zero.
# Usage: scripts/fuzz.sh [N] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-100000}
shift $(($# > 0 ? 1 : 0))
targets=("$@")
((${#targets[@]} > 0)) || targets=(config_document_fuzz settings_file_fuzz rotation_fuzz settings_rows_fuzz cross_document_fuzz)
jobs=${FUZZ_JOBS:-1}
per_job=$(((runs + jobs - 1) / jobs))
time_cap=()
[[ -n ${FUZZ_SECONDS:-} ]] && time_cap=(-max_total_time="$FUZZ_SECONDS")

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${BUILD_JOBS:-6}"
work=$PWD/build/fuzz
logs=$work/logs/$(date +%Y%m%d-%H%M%S)-$$
mkdir -p "$work/findings" "$logs"

# The store's seeds are database files as the game and the sqlite3 shell write them.
seed_store() {
    local seeds=$1 page
    mkdir -p "$seeds"
    for page in 512 4096; do
        rm -f "$seeds/settings$page.db"
        sqlite3 "$seeds/settings$page.db" "PRAGMA page_size=$page;
          CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
          INSERT INTO settings VALUES('currentLevel', 12), ('coins0', 345.0), ('nan', NULL),
            ('text', 'a string'), ('blob', x'00ff'), ('big', 4294967296), ('huge', 1e300), ('neg', -7);"
    done
}

max_len() {
    case $1 in
    settings_rows_fuzz) echo 16384 ;;
    rotation_fuzz) echo 64 ;; # three orders of the longest kind
    *) echo 4096 ;;
    esac
}

run_target() {
    local target=$1 seeds=$work/seeds/$1 corpus=$work/corpus/$1 job pids=()
    rm -rf "$seeds"
    cp -r fuzz/seeds/"$target" "$seeds" 2>/dev/null || mkdir -p "$seeds"
    [[ $target == settings_rows_fuzz ]] && seed_store "$seeds"
    mkdir -p "$corpus"
    for ((job = 0; job < jobs; job++)); do
        "$work/fuzz/$target" -runs="$per_job" "${time_cap[@]}" -max_len="$(max_len "$target")" -seed=$((job + 1)) \
            -artifact_prefix="$work/findings/$target-" -print_final_stats=1 "$corpus" "$seeds" \
            >"$logs/$target.$job.log" 2>&1 &
        pids+=($!)
    done
    local failed=0 pid
    for pid in "${pids[@]}"; do
        wait "$pid" || failed=1
    done
    local total
    total=$(cat "$logs/$target".*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
        awk '{n += $1} END {print n + 0}')
    if ((failed)); then
        echo "$target: FINDING after $total inputs; see $logs/$target.*.log and $work/findings"
        return 1
    fi
    echo "$target: $total inputs in $jobs process(es), no finding"
}

pids=()
for target in "${targets[@]}"; do
    run_target "$target" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
exit $status
