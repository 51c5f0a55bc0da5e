#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# "./test.sh sanitize" runs them under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-default}
if [[ $preset != default && $preset != sanitize ]]; then
    echo "usage: $0 [sanitize]" >&2
    exit 2
fi

source scripts/setup.sh
install_packages
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
