#!/usr/bin/env bash
# The game on a 192-dpi screen (Xvfb -dpi 192 and Xft.dpi 192 in the
# resource database, no setting in the environment), with openbox: drawn at
# twice the resolution, so the same size to the eye as at 96 dpi, and played
# in game pixels all the same.
#
#   hidpi.sh PROGRAM TOOLS_DIR
#
# Exits 77 (skipped) without Xvfb.
set -u
program="$1" tools="$2"

source "$(dirname "$0")/harness.sh"
need_tools xdotool import xrdb
# Twice 1024 x 768: the game sees a work area of 1024 x 768 game pixels.
xvfb_screen=2048x1536x24 xvfb_options="-dpi 192"
start_desktop none
echo "Xft.dpi: 192" | xrdb -merge
unset DUNKADOO_SCALE GDK_SCALE
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
options="$XDG_CONFIG_HOME/dunkadoo/Options.dat"

# Whether the pointer at (X, Y) is over one of the game's windows: see-through
# pixels must let it reach what lies beneath.
over_game() {
  local WINDOW="" id root
  eval "$(xdotool mousemove "$1" "$2" getmouselocation --shell)"
  root=$(($(xwininfo -root | awk '/Window id:/ {print $4}')))
  [ "$WINDOW" = "$root" ] && return 1
  # The game's window, or the window manager's frame round it.
  for id in "$WINDOW" $(xwininfo -children -id "$WINDOW" 2>/dev/null | awk '$1 ~ /^0x/ {print $1}'); do
    xprop -id "$id" WM_CLASS 2>/dev/null | grep -q dunkadoo && return 0
  done
  return 1
}
# The court, the screen left of the net, where the ball is 102 screen pixels
# (51 game pixels) across.
court="0 0 1724 1536" scale=2

# The title, once at scale 1 as the setting asks, then at the screen's 192
# dpi: twice as wide and high about the work area's centre, the screen's
# (1024, 768) with openbox and no panel.
title_box() {
  start
  read -r count left top right bottom <<<"$(wait_for_drawing)"
  kill -TERM "$game"
  wait_exit
  echo "$left $top $right $bottom"
}
read -r l1 t1 r1 b1 <<<"$(export DUNKADOO_SCALE=1; title_box)"
read -r l2 t2 r2 b2 <<<"$(title_box)"
near() { [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]; }
if near $l2 $((2 * l1 - 1024)) && near $r2 $((2 * r1 - 1024)) && near $t2 $((2 * t1 - 768)) &&
   near $b2 $((2 * b1 - 768)); then
  pass "title at 192 dpi: ($l2,$t2)-($r2,$b2), twice ($l1,$t1)-($r1,$b1) about the work area's centre"
else
  fail "title at 192 dpi: ($l2,$t2)-($r2,$b2); at scale 1 ($l1,$t1)-($r1,$b1)"
fi
[ "$(stat -c %s "$options" 2>/dev/null)" = 115 ] || fail "the first run wrote no options file"
# The title window stands at (239, 293) in game pixels: its ball at (387, 408).
click_play() { xdotool mousemove 774 816 click 1; }

# Full screen over the frozen desktop, the shot zone off: the court shows the
# ball and nothing else, so the frozen desktop is the live one pixel for pixel.
set_option $shot_zone_field 00000
start
wait_for_drawing >/dev/null
click_play
if wait_for_ball; then
  pass "full screen: a ball of 102 pixels over the frozen desktop, the same as the live one"
else
  fail "full screen: the court shows $(shot $court)"
fi
xdotool key Escape
wait_exit

# The desktop display: the ball window over the live desktop.
set_option $background_picture_field 00000
start
wait_for_drawing >/dev/null
click_play
if wait_for_rest; then
  read -r left top right bottom <<<"$ball_box"
  # The corner of the ball's box is see-through: the pointer reaches the desktop.
  if over_game $ball_x $ball_y && ! over_game $((left + 3)) $((top + 3)); then
    pass "the ball takes the pointer, its see-through corner lets it through"
  else
    fail "pointer: over the ball's centre or corner ($ball_box) the game's window is wrong"
  fi
  # A drag straight up, and the ball flies on from where it was let go.
  throw_up
else
  fail "desktop: the ball never came to rest"
fi
# A right click on the resting ball: the main menu (160 x 300 game pixels)
# stands beside it.
if wait_for_rest; then
  xdotool mousemove $ball_x $ball_y click 3
  found=""
  for _ in $(seq 50); do
    read -r count left top right bottom <<<"$(shot)"
    if [ $((right - left)) = 320 ] && [ $((bottom - top)) = 600 ]; then found=1; break; fi
    sleep 0.05
  done
  if [ -n "$found" ] && [ $((left - 400)) -lt $ball_x ] && [ $((right + 400)) -gt $ball_x ] &&
     [ $((top - 400)) -lt $ball_y ] && [ $((bottom + 400)) -gt $ball_y ]; then
    pass "right click opens the menu at the ball: ($left,$top)-($right,$bottom), ball at ($ball_x,$ball_y)"
  else
    fail "menu: $count pixels in ($left,$top)-($right,$bottom), ball at ($ball_x,$ball_y)"
  fi
else
  fail "menu: the ball never came to rest"
fi
kill -TERM "$game"
wait_exit

[ $failures = 0 ] && echo "all passed" || echo "$failures failed"
exit $((failures > 0))
