#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks and runs them, on a display of their own. The last table
# sets each figure beside its goal. Arguments go to the benchmarks, such as --benchmark_filter=Launch.
set -euo pipefail
cd "$(dirname "$0")"

source scripts/setup.sh
install_packages
build default benchmarks
SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1280x1024x24" build/bench "$@"
