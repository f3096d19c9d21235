#!/usr/bin/env bash
# End-to-end test of the desktop program under XWayland: weston (nested in an
# Xvfb, which gives it a seat) runs Xwayland, xdotool clicks through XTEST.
# Weston draws override-redirect windows without their shape and lags a frame
# behind, so the checks read the windows' geometry, not screenshots. Weston
# takes the X focus from override-redirect windows: no key reaches the game.
#
#   e2e.sh PROGRAM
#
# Exits 77 (skipped) without Xvfb, weston or Xwayland.
set -u
program="$1"
for tool in Xvfb weston Xwayland xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

source "$(dirname "$0")/../x11/harness.sh"
start_xvfb 120 140
outer=":$number"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
DISPLAY=":$number" weston --backend=x11-backend.so --use-pixman --xwayland --no-config --socket=dunkadoo-wl \
  --width=1024 --height=768 --log="$work/weston.log" >"$work/weston.out" 2>&1 &
weston=$!
pids+=("$weston")
# Weston picks the X display number of its Xwayland itself.
DISPLAY=
for _ in $(seq 100); do
  DISPLAY="$(grep -o 'listening on display :[0-9]*' "$work/weston.log" 2>/dev/null | grep -o ':[0-9]*' | head -1)"
  [ -n "$DISPLAY" ] && break
  sleep 0.05
done
[ -n "$DISPLAY" ] || { echo "FAIL: weston started no Xwayland: $(tail -5 "$work/weston.log" "$work/weston.out")"; exit 1; }
export DISPLAY
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
options="$XDG_CONFIG_HOME/dunkadoo/Options.dat"

start() {
  "$program" >"$work/out.log" 2>>"$work/err.log" &
  game=$!
  pids+=("$game")
}
# "WIDTHxHEIGHT+X+Y" of the named window when it is mapped, else "unmapped".
geometry() {
  local id
  id="$(xwininfo -root -tree 2>/dev/null | grep "\"$1\": (\"dunkadoo\"" | awk '{print $1}' | head -1)"
  [ -n "$id" ] || { echo none; return; }
  xwininfo -id "$id" 2>/dev/null | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } /Map State/ { state = $NF }
    END { if (state == "IsViewable") print w "x" h "+" x "+" y; else print "unmapped" }'
}
# Waits up to about 5 s until the named window has the geometry matching the pattern.
wait_geometry() {
  for _ in $(seq 100); do
    [[ "$(geometry "$1")" =~ $2 ]] && return 0
    sleep 0.05
  done
  return 1
}
ball_rests() {
  local previous="" now
  for _ in $(seq 150); do
    now="$(geometry Dunkadoo)"
    [ "$now" = "$previous" ] && [[ "$now" =~ ^5[0-9]x5[0-9]\+ ]] && return 0
    previous="$now"
    sleep 0.1
  done
  return 1
}
click_play() { xdotool mousemove 387 408 click 1; }
# Keys typed on the keyboard of the Xvfb weston runs in: weston hands them to
# the window it gave the keyboard to. (xdotool on XWayland's display would
# put them into the X server directly, past weston.)
type_keys() { DISPLAY="$outer" xdotool key "$@"; }
# The options file's time set far back, to tell whether the game writes it.
mark_options() { [ -e "$options" ] && touch -d 2001-01-01 "$options"; }
options_written() { [ -e "$options" ] && [ "$(stat -c %Y "$options")" -gt "$(date -d 2001-01-02 +%s)" ]; }
help_panel() { get_option $help_panel_field; }
# The X window covers the opaque part of the game's window: for the title,
# its cream plate, over 500 pixels wide.
title_shown() { wait_geometry Dunkadoo '^[5-9][0-9][0-9]x[0-9]+\+'; }

# The title centred on the whole screen: XWayland has no work area.
start
if title_shown; then
  IFS='x+' read -r w h x y <<<"$(geometry Dunkadoo)"
  centre=$((x + w / 2))
  [ "$centre" -ge 496 ] && [ "$centre" -le 528 ] && pass "title centred on the screen" || fail "title at $(geometry Dunkadoo)"
else
  fail "no title: $(geometry Dunkadoo)"
fi

# A second start leaves the one game.
"$program" 2>>"$work/err.log"
second=$?
balls=$(xwininfo -root -tree | grep -c '"Dunkadoo": ("dunkadoo"')
[ $second = 0 ] && [ "$balls" = 1 ] && kill -0 "$game" && pass "a second start leaves one game" ||
  fail "second start: exit $second, $balls ball windows"

# A click on the title starts play full screen over the frozen desktop, which
# XWayland cannot show: the live desktop shows through instead, with a note,
# and the game's own drawing spans the screen from side to side.
click_play
if wait_geometry Dunkadoo '^1024x[0-9]+\+0\+' && sleep 1 && kill -0 "$game" && grep -q "desktop cannot be read" "$work/err.log"; then
  pass "a click starts play full screen"
else
  fail "full screen: window $(geometry Dunkadoo), $(cat "$work/err.log")"
fi
# Escape leaves play, and the game, writing the options file.
mark_options
type_keys Escape
wait_exit 10
[ "$code" = 0 ] && options_written && pass "Escape ends the game and writes the options file" ||
  fail "Escape: code $code, options file $(stat -c '%s bytes, %y' "$options" 2>&1)"
kill "$game" 2>/dev/null && wait_exit

# On the desktop: the ball and the net are windows of their own. The help
# panel is on, for M to turn off.
set_option $background_picture_field 00000
set_option $help_panel_field 00001
start
title_shown && click_play
if wait_geometry "Dunkadoo Net" '^162x37[0-9]\+862\+' && wait_geometry Dunkadoo '^5[0-9]x5[0-9]\+'; then
  first="$(geometry Dunkadoo)"
  sleep 0.2
  [ "$(geometry Dunkadoo)" != "$first" ] && pass "desktop: the ball flies beside the net" || fail "desktop: the ball stays at $first"
else
  fail "desktop: ball $(geometry Dunkadoo), net $(geometry "Dunkadoo Net")"
fi
# The hide key hides the game and brings it back (M before it turns the help
# panel off: the options file shows that at the end).
hide_and_show() {
  type_keys h && wait_geometry "Dunkadoo Net" '^unmapped$' && type_keys h && wait_geometry "Dunkadoo Net" '^162x37'
}
type_keys m
hide_and_show && pass "the hide key hides the game and shows it again" ||
  fail "hide key: ball $(geometry Dunkadoo), net $(geometry "Dunkadoo Net")"
# Another program takes the keyboard; a click on the ball brings it back.
xmessage -geometry +300+300 "another program" &
other=$!
pids+=("$other")
for _ in $(seq 100); do
  [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = xmessage ] && break
  sleep 0.05
done
if [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" != xmessage ]; then
  fail "the other program never got the keyboard"
elif ball_rests; then
  IFS='x+' read -r w h x y <<<"$(geometry Dunkadoo)"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
  hide_and_show && pass "a click on the ball brings the keyboard back" ||
    fail "keys after the click: ball $(geometry Dunkadoo), net $(geometry "Dunkadoo Net")"
else
  fail "the ball never came to rest after the keys"
fi
kill "$other"
# A right click on the resting ball opens the menu and the net window goes;
# its QUIT ends the game with exit code 0, the options file written.
if ball_rests; then
  IFS='x+' read -r w h x y <<<"$(geometry Dunkadoo)"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
  if wait_geometry "Dunkadoo Net" '^unmapped$' && wait_geometry Dunkadoo '^160x300\+'; then
    pass "right click opens the menu"
    mark_options
    IFS='x+' read -r w h x y <<<"$(geometry Dunkadoo)"
    xdotool mousemove $((x + 64)) $((y + 227)) click 1
    wait_exit
    if [ "$code" = 0 ] && options_written && [ "$(help_panel)" = 00000 ]; then
      pass "QUIT exits 0 and writes the options file, with M's change"
    else
      fail "QUIT: code $code, help panel '$(help_panel)', options file $(stat -c '%s bytes, %y' "$options")"
    fi
  else
    fail "right click: menu $(geometry Dunkadoo), net $(geometry "Dunkadoo Net")"
  fi
else
  fail "the ball never came to rest"
fi
kill -TERM "$game" 2>/dev/null
wait_exit

grep -q "X Error\|BadMatch\|BadWindow" "$work/err.log" && fail "X errors: $(cat "$work/err.log")"

# The desktop entry's Quit reaches the game.
start
title_shown
"$program" --quit
wait_exit
[ "$code" = 0 ] && pass "--quit ends the game" || fail "--quit: $code"
kill "$game" 2>/dev/null && wait_exit

# The compositor goes, and Xwayland with it: a message, a non-zero exit, no hang.
start
title_shown
kill "$weston"
wait_exit
if [ "$code" != running ] && [ "$code" != 0 ] && grep -q "lost" "$work/err.log"; then
  pass "lost XWayland"
else
  fail "lost XWayland: code $code, $(cat "$work/err.log")"
fi

[ $failures = 0 ] && echo "all passed" || echo "$failures failed"
exit $((failures > 0))
