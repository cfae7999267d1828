#!/usr/bin/env bash
# Kill -9 torture: rounds of the bot, each killed with SIGKILL at a random moment and resumed by the next
# round on the same data folder. After every kill the store must hold what the last printed level line
# says (the level counter and the coins), or the next level won and not yet paid, or won and paid; and
# each round's lines must carry on from what the store held before it. Usage: kill_test.sh RECESS [ROUNDS]
# (or KILL_ROUNDS; 50 by default).
set -euo pipefail
recess=$1
rounds=${2:-${KILL_ROUNDS:-50}}
longest_ms=${KILL_LONGEST_MS:-1500}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
db=$work/data/settings.db
# A won level pays 30 to 79 coins when the win screen is left (the bot always takes the plain reward);
# a chest room opened on the way adds its coin prizes, a few thousand at the most.
min_pay=30
max_pay=${KILL_MAX_PAY:-5000}

# Line-buffered output, so a kill loses no printed line. The sanitizer runtime must come first in the
# library list, which stdbuf's preload would upset; the order check is all that is switched off.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"

fail() {
    echo "round $round: $*"
    echo "last lines:"; tail -3 "$work/out.txt"
    tail -5 "$work/err.txt"
    exit 1
}

# Prints "level coins" as stored; a store not yet created holds the defaults.
stored() {
    if [[ ! -s $db ]] || [[ $(sqlite3 -readonly "$db" "select count(*) from sqlite_master where name='settings'") == 0 ]]; then
        echo "0 0"
        return
    fi
    sqlite3 -readonly -separator ' ' "$db" \
        "select coalesce((select value from settings where key='currentLevel'), 0),
                coalesce((select cast(value as integer) from settings where key='coins0'), 0)"
}

# Moves level and coins on by one printed line: "level N minigame M won|lost|skipped coins C seconds S".
# A line that does not follow from the state before it fails the round.
follow() {
    local line=$1
    [[ $line =~ ^level\ ([0-9]+)\ minigame\ [0-8]\ (won|lost|skipped)\ coins\ ([0-9]+)\ seconds\ [0-9]+\.[0-9]{2}$ ]] ||
        fail "not a level line: $line"
    local number=${BASH_REMATCH[1]} outcome=${BASH_REMATCH[2]} now=${BASH_REMATCH[3]}
    ((number == level + 1)) || fail "'$line' after $level levels done"
    local paid=$((now - coins))
    case $outcome in
    won) ((paid >= min_pay && paid <= max_pay)) || fail "'$line' pays $paid coins after $coins" ;;
    *) ((paid == 0)) || fail "'$line' changes the coins from $coins" ;;
    esac
    [[ $outcome == lost ]] || level=$number
    coins=$now
}

exact=0 unpaid=0 paid=0 levels=0
read -r level coins < <(stored)
for ((round = 1; round <= rounds; round++)); do
    stdbuf -oL "$recess" --headless --bot --levels 1000000 --seed "$round" --data-dir "$work/data" \
        >"$work/out.txt" 2>"$work/err.txt" &
    pid=$!
    wait_ms=$((RANDOM % longest_ms))
    sleep "$((wait_ms / 1000)).$(printf '%03d' $((wait_ms % 1000)))"
    kill -KILL "$pid" 2>/dev/null || fail "the bot was gone before the kill"
    wait "$pid" 2>/dev/null || true
    # A line torn by the kill was never printed in full.
    [[ -z $(tail -c 1 "$work/out.txt") ]] || sed -i '$d' "$work/out.txt"
    while IFS= read -r line; do
        follow "$line"
        ((++levels))
    done <"$work/out.txt"
    read -r store_level store_coins < <(stored) || fail "cannot read the store"
    if ((store_level == level && store_coins == coins)); then
        ((++exact))
    elif ((store_level == level + 1 && store_coins == coins)); then
        ((++unpaid))
    elif ((store_level == level + 1 && store_coins >= coins + min_pay && store_coins <= coins + max_pay)); then
        ((++paid))
    else
        kind=mismatch
        if ((store_level < level || store_coins < coins)); then
            kind="lost write"
        elif ((store_level > level + 1 || store_coins > coins + max_pay ||
            (store_level == level && store_coins > coins))); then
            kind="doubled write"
        fi
        fail "$kind: the store holds level $store_level coins $store_coins after $level levels and $coins coins"
    fi
    level=$store_level
    coins=$store_coins
done
echo "kill test: $rounds rounds, $levels level lines, store exact $exact, next level won unpaid $unpaid," \
    "won and paid $paid; no lost or doubled write, every resume carried on"
