#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (installing what is missing)
# and runs every test; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
arcade_install_deps
arcade_build dev
export SDL_VIDEODRIVER=offscreen
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
ctest --preset dev -j "$(nproc)"
