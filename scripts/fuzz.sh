#!/usr/bin/env bash
# Fuzzes what the game reads from outside: scripts/fuzz.sh [SECONDS [TARGET...]]. See docs/testing.md.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]})) || targets=(level record reply tables control bundle settings)

source scripts/setup.sh
install_packages
build fuzz

export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-16
export LSAN_OPTIONS=suppressions=$PWD/tests/support/leaks.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1

# run TARGET MODE SECONDS
# Leaks are looked for once, at the end: to look after each input, libFuzzer would run most of them twice.
run() {
    local work=build-fuzz/fuzzing/$1
    mkdir -p "$work/$2"
    printf '%-8s %s: ' "$1" "$2"
    if build-fuzz/fuzz "--$1" "--$2" "--seeds=$work/$2" -max_total_time="$3" -timeout=120 -max_len=32768 \
        -detect_leaks=0 -artifact_prefix="$work/" "$work/$2" 2>"$work/$2.log"; then
        grep '^Done' "$work/$2.log"
    else
        echo "FAILED; see $work/$2.log"
        status=1
    fi
}

status=0
for target in "${targets[@]}"; do
    case $target in
        level | record | reply | tables)
            run "$target" read $((seconds / 3 + 1))
            run "$target" play $((seconds * 2 / 3 + 1))
            ;;
        *) run "$target" read "$seconds" ;;
    esac
done
exit $status
