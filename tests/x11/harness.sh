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

# start_desktop none|picom TOOLS_DIR: openbox on our display, the test
# wallpaper, and the compositor when asked for.
start_desktop() {
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
  "$2/set_wallpaper"
  if [ "$1" = picom ]; then
    picom --backend xrender >"$work/picom.log" 2>&1 &
    pids+=($!)
    sleep 1
  fi
}

# Waits at most about SECONDS (default 3) for the game (pid in game) to end;
# sets code to its exit code, or "running".
wait_exit() {
  code=running
  for _ in $(seq $((${1:-3} * 20))); do
    if ! running "$game"; then
      wait "$game"
      code=$?
      return
    fi
    sleep 0.05
  done
}
