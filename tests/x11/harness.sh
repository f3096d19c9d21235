# Shared by the end-to-end scripts (sourced): a work folder and the processes
# to end when the script ends, pass/fail counting, and an Xvfb of our own.
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Whether a process we started still runs (an ended one we did not wait for is a zombie).
running() { kill -0 "$1" 2>/dev/null && [ "$(ps -o stat= -p "$1")" != Z ]; }

# start_xvfb FIRST LAST: a display of our own, numbered from FIRST to below
# LAST; sets number and xvfb. Xvfb writes its number to fd 3 once it accepts
# connections, and exits at once when another run took the number since we
# looked; then the next number is tried.
start_xvfb() {
  number=$1
  while :; do
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
    Xvfb ":$number" -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 200); do { [ -s "$work/display" ] || ! running $xvfb; } && break; sleep 0.05; done
    [ -s "$work/display" ] && break
    kill $xvfb 2>/dev/null
    wait $xvfb 2>/dev/null
    number=$((number + 1))
    [ $number -lt "$2" ] || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
  done
  pids+=("$xvfb")
}
