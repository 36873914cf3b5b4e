#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (installing what is missing)
# and runs every test; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
arcade_install_deps
arcade_build dev
export SDL_VIDEODRIVER=offscreen
# Leak checking is opt-in (LEAKS=1 ./test.sh): LeakSanitizer's own tracer can crash at
# exit while scanning the software GL driver's threads, which would fail a sound run.
if [ "${LEAKS:-0}" = "1" ]; then
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
else
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
fi
ctest --preset dev -j "$(nproc)"
