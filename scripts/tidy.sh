#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source of the player's build, and fails on any finding.
# "scripts/tidy.sh src/board" looks only at the files under those folders.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/setup.sh
install_packages
build default  # for compile_commands.json and the precompiled headers

if (($#)); then folders=("$@"); else folders=(src tools tests bench); fi
pattern="^$PWD/($(IFS='|' && echo "${folders[*]}"))/"
# clang-tidy counts on standard error the warnings that it has left out, which are those of the libraries.
run-clang-tidy-16 -p build -quiet -j "$(nproc)" "$pattern" 2> >(grep -vE '^[0-9]+ warnings? generated\.$' >&2)
