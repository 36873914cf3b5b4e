#!/usr/bin/env bash
# Builds the release app and its data (installing what is missing) and starts it; arguments
# are passed on. The tests are ./test.sh's business.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
arcade_install_deps
arcade_build release pocket-arcade

headless=0
for a in "$@"; do
  case "$a" in --headless|--help|-h|--version) headless=1 ;; esac
done
if [ "$headless" -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display here, so the window cannot open." >&2
  echo "Run headless instead, for example:" >&2
  echo "  ./run.sh --headless --seconds 20 --screenshot shot.png" >&2
  echo "  ./run.sh --headless --script my.script --report -" >&2
  exit 2
fi
exec ./build/release/pocket-arcade "$@"
