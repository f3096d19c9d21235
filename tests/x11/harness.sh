# Shared by the end-to-end scripts (sourced): a work folder and the processes
# to end when the script ends, pass/fail counting, an Xvfb of our own, the
# test desktop, and the helpers that play the game.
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
# LAST, of the size xvfb_screen (1024x768x24 unless set) and with the
# further options xvfb_options; sets number and xvfb. Xvfb writes its number to fd 3 once it accepts
# connections, and exits at once when another run took the number since we
# looked; then the next number is tried.
start_xvfb() {
  number=$1
  while :; do
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
    Xvfb ":$number" -displayfd 3 -noreset -nolisten tcp -screen 0 "${xvfb_screen:-1024x768x24}" ${xvfb_options:-} \
      3>"$work/display" >"$work/xvfb.log" 2>&1 &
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

# Ends the script as skipped (77) unless every tool named is installed.
need_tools() {
  for tool in "$@"; do command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }; done
}

# start_desktop none|picom: an Xvfb of our own as DISPLAY with openbox, the
# test wallpaper ($tools/set_wallpaper) and, with picom, the compositor.
start_desktop() {
  need_tools Xvfb openbox
  [ "$1" = picom ] && need_tools picom
  start_xvfb 90 110
  export DISPLAY=":$number"
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
  "$tools/set_wallpaper"
  if [ "$1" = picom ]; then
    picom --backend xrender >"$work/picom.log" 2>&1 &
    pids+=($!)
    sleep 1
  fi
}

# --- Playing the game: $program, and $tools for shot_check ---------------

# A screenshot in $work/shot.png; shot also reports on it (shot_check's arguments).
shot_file() { import -window root "$work/shot.png" 2>/dev/null; }
shot() { shot_file; "$tools/shot_check" "$work/shot.png" "$@"; }
# Waits until the screen shows something besides the wallpaper; prints it.
wait_for_drawing() {
  local result
  for _ in $(seq 60); do
    result="$(shot)"
    [ "${result%% *}" != 0 ] && { echo "$result"; return 0; }
    sleep 0.05
  done
  echo "$result"
  return 1
}
start() {
  "$program" >"$work/out.log" 2>"$work/err.log" &
  game=$!
  pids+=("$game")
}
# Waits at most about SECONDS (default 3) for the game to end; sets code to
# its exit code (or "running").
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
# Clicks the play area of the title picture (centred on the work area).
click_play() { xdotool mousemove 387 408 click 1; }
# Waits until the only thing on the screen is a W x H panel: a menu in the
# ball window, the net window gone. Sets panel_x, panel_y to its corner and
# shown to what the last screenshot held. At most about 5 s.
wait_for_panel() {
  local count left top right bottom
  for _ in $(seq 50); do
    read -r count left top right bottom <<<"$(shot)"
    shown="$count pixels in ($left,$top)-($right,$bottom)"
    if [ $((right - left)) = "$1" ] && [ $((bottom - top)) = "$2" ] && [ "$count" -ge $(($1 * $2 * 9 / 10)) ]; then
      panel_x=$left panel_y=$top
      return 0
    fi
    sleep 0.05
  done
  return 1
}
# Clicks a row of the menu panel; X, Y relative to the panel's corner (the
# screen's corner when no panel was found, so later checks still report).
panel_x=0 panel_y=0
click_panel() { xdotool mousemove $((panel_x + $1)) $((panel_y + $2)) click 1; }
