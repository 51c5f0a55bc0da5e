#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    source scripts/setup.sh
    install_packages
    build default quorble
)
exec "$root/build/quorble" "$@"
