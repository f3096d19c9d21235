#!/usr/bin/env bash
# Runs a check of the X11 backend on an Xvfb of its own, with no window
# manager and no compositor. Exits 77 (skipped) without Xvfb.
#
#   backend.sh PROGRAM [ARGS...]
set -u
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
source "$(dirname "$0")/harness.sh"
start_xvfb 70 90
DISPLAY=":$number" "$@"
exit $?
