#!/bin/sh
# Runs a command and succeeds when it exits with the expected code: run_expect.sh CODE CMD...
expected=$1
shift
"$@"
code=$?
if [ "$code" -ne "$expected" ]; then
  echo "expected exit code $expected, got $code" >&2
  exit 1
fi
exit 0
