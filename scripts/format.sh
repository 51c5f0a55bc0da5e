#!/usr/bin/env bash
# Formats the sources in place. With --check it changes nothing, and fails if a file needs formatting.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format-16 "${mode[@]}"
