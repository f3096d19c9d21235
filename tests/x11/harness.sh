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
# Waits until the screen shows something besides the wallpaper, the same in
# two screenshots in a row (a window caught half drawn is not the drawing
# yet); prints it. At most about 10 s.
wait_for_drawing() {
  local result previous=""
  for _ in $(seq 100); do
    result="$(shot)"
    [ "${result%% *}" != 0 ] && [ "$result" = "$previous" ] && { echo "$result"; return 0; }
    previous="$result"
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
# Waits at most about SECONDS (default 10: a sanitized build on a busy
# machine ends slowly) for the game to end; sets code to its exit code (or
# "running").
wait_exit() {
  code=running
  for _ in $(seq $((${1:-10} * 20))); do
    if ! running "$game"; then
      wait "$game"
      code=$?
      return
    fi
    sleep 0.05
  done
}
# drag_ball X Y STEP HOLD X1 Y1 X2 Y2 ...: presses the left button at (X, Y),
# moves to each point in turn STEP seconds apart, waits HOLD seconds more
# (0: none) and releases. One xdotool run plays the whole drag: the game
# takes the throw's speed from the last moves before the release, which a
# slow start of another xdotool between the last move and the release would
# turn into a drop.
drag_ball() {
  local x=$1 y=$2 step=$3 hold=$4 moves=()
  shift 4
  while [ $# -ge 2 ]; do
    moves+=(sleep "$step" mousemove "$1" "$2")
    shift 2
  done
  [ "$hold" = 0 ] || moves+=(sleep "$hold")
  xdotool mousemove "$x" "$y" mousedown 1 "${moves[@]}" mouseup 1
}
# throw_ball X Y DX DY MS: a press at (X, Y), a drag by (DX, DY) in MS ms at
# an even speed, let go on the move ($tools/throw_pointer): the throw's speed
# does not depend on when xdotool or the game gets the processor.
throw_ball() { "$tools/throw_pointer" "$@"; }
# set_option OFFSET TEXT writes one five-byte field of the options file
# $options, get_option OFFSET prints it (offsets as the file's layout).
set_option() { printf '%s' "$2" | dd of="$options" bs=1 seek="$1" conv=notrunc 2>/dev/null; }
get_option() { dd if="$options" bs=1 skip="$1" count=5 2>/dev/null; }
shot_zone_field=95 background_picture_field=100 help_panel_field=110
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

# --- The ball on the court: $court is the box of the screen where the game
# draws only the ball, $scale the screen pixels a game pixel (1 unless set).

# Whether shot's report (PIXELS LEFT TOP RIGHT BOTTOM) is the ball (51 game
# pixels across) and nothing else: a disc, so no square, no black corners, no
# trail of old balls.
is_ball() {
  local s=${scale:-1}
  [ "$1" -ge $((1900 * s * s)) ] && [ "$1" -le $((2200 * s * s)) ] && [ $(($4 - $2)) -le $((51 * s)) ] &&
    [ $(($5 - $3)) -le $((51 * s)) ]
}
# Waits until the ball, and only the ball, shows on the court; at most about 5 s.
wait_for_ball() {
  for _ in $(seq 40); do
    is_ball $(shot $court) && return 0
    sleep 0.05
  done
  return 1
}
# Waits until three screenshots in a row show the ball in the same place (two
# may catch it at the top of a bounce); sets ball_x, ball_y to its centre and
# ball_box to its box. At most about 15 s.
wait_for_rest() {
  local previous="" same=0 count left top right bottom
  for _ in $(seq 100); do
    read -r count left top right bottom <<<"$(shot $court)"
    if [ "$count" -gt 0 ] && [ "$previous" = "$left $top" ]; then same=$((same + 1)); else same=0; fi
    if [ $same = 2 ]; then
      ball_x=$(((left + right) / 2)) ball_y=$(((top + bottom) / 2)) ball_box="$left $top $right $bottom"
      return 0
    fi
    previous="$left $top"
    sleep 0.05
  done
  return 1
}
# A throw straight up from where wait_for_rest found the ball at rest, let
# go 180 game pixels higher: the ball must fly on from there, above where it
# was let go while it moves, however late the screenshots come.
throw_up() {
  local s=${scale:-1} let_go previous="" seen="" count left top right bottom
  let_go=$((ball_y - 180 * s))
  throw_ball $ball_x $ball_y 0 $((-180 * s)) 200
  for _ in $(seq 40); do
    read -r count left top right bottom <<<"$(shot $court)"
    seen+=" ($left,$top)"
    if is_ball "$count" "$left" "$top" "$right" "$bottom" && [ -n "$previous" ] && [ "$previous" != "$left $top" ] &&
       [ $((top + 25 * s)) -lt $let_go ]; then
      pass "drag and release throws the ball"
      return
    fi
    previous="$left $top"
  done
  fail "throw: released at ($ball_x,$let_go), the ball's corner at$seen"
}
