#!/usr/bin/env bash
# The long monkey run: random input under the sanitizers, from a new, a mid-game and a late save, in three window
# shapes, at 30, 60 and 144 frames a second. "scripts/monkey.sh 1000000 4" shares a million inputs out among the 27
# runs, four at a time. A run stops at its first failure; its commands, answers and log stay in build-sanitize/monkey/.
set -euo pipefail
cd "$(dirname "$0")/.."

inputs=${1:-1000000}
jobs=${2:-4}
readonly chunk=500
# A command that has not answered by then has hung.
readonly longest_answer=900
saves=(new mid late)
sizes=(540x960 540x1200 768x1024)
rates=(30 60 144)

source scripts/setup.sh
install_packages
build sanitize playtest

export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-16
export LSAN_OPTIONS="suppressions=$PWD/tests/support/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
out=build-sanitize/monkey
rm -rf "$out"
mkdir -p "$out"

runs=$((${#saves[@]} * ${#sizes[@]} * ${#rates[@]}))
each=$(((inputs + runs - 1) / runs))

# run NUMBER SAVE SIZE RATE: writes the commands that it sends to NAME/commands, the answers to NAME/answers.
run() {
    local number=$1 save=$2 size=$3 rate=$4
    local name="$out/$number-$save-$size-$rate" left=$each answer line
    mkdir -p "$name/data"
    {
        [[ $save == new ]] || cat "tests/fixtures/Saves/$save.txt"
        while ((left > 0)); do
            echo "monkey $((left < chunk ? left : chunk))"
            left=$((left - chunk))
        done
    } >"$name/commands"

    coproc game {
        exec build-sanitize/playtest --data "$name/data" --seed "$number" --size "$size" --fps "$rate" 2>"$name/log"
    }
    local failure=""
    while read -r line; do
        echo "$line" >&"${game[1]}"
        if ! read -r -t "$longest_answer" answer <&"${game[0]}"; then
            failure="no answer to \"$line\""
            kill "$game_PID" 2>/dev/null || true
            break
        fi
        echo "$answer" >>"$name/answers"
        if [[ $answer != '{"ok":true'* ]]; then
            failure="\"$line\" answered $answer"
            break
        fi
    done <"$name/commands"
    eval "exec ${game[1]}>&-"
    wait "$game_PID" || failure=${failure:-"the game exited with $?"}

    if [[ -n $failure ]]; then
        echo "FAILED $name: $failure; see its log" | tee -a "$out/failures"
    else
        echo "passed $name"
    fi
}

number=0
# Each kind of save in turn, so that a run cut short has tried them all.
for size in "${sizes[@]}"; do
    for rate in "${rates[@]}"; do
        for save in "${saves[@]}"; do
            while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
            number=$((number + 1))
            run "$number" "$save" "$size" "$rate" &
        done
    done
done
wait

failed=0
[[ ! -f $out/failures ]] || failed=$(wc -l <"$out/failures")
echo "$((runs * each)) inputs in $runs runs"
echo "$((runs - failed)) passed, $failed failed"
((failed == 0))
