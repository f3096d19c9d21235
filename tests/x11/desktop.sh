#!/usr/bin/env bash
# End-to-end tests of the game among other programs on an X desktop (Xvfb
# and openbox, optionally the picom compositor): a window the player brings
# in front of the game stays there and takes clicks; every way of closing the
# game keeps a changed option, at once however much input waits.
#
#   desktop.sh none|picom PROGRAM TOOLS_DIR
#
# Exits 77 (skipped) without Xvfb, openbox, xdotool, ImageMagick or xmessage.
set -u
compositor="$1" program="$2" tools="$3"

source "$(dirname "$0")/harness.sh"
need_tools xdotool import xmessage
start_desktop "$compositor"
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
options="$XDG_CONFIG_HOME/dunkadoo/Options.dat"

# Waits until the keyboard is in one of the game's windows, as the X server
# says (at most about 10 s: a busy window manager maps late); sets focus to
# where it is.
wait_focus() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool getwindowfocus 2>/dev/null)
    focus="$(xprop -id "$id" WM_NAME WM_CLASS 2>/dev/null | tr '\n' ' ')"
    [[ "$focus" == *'"dunkadoo"'* ]] && return 0
    sleep 0.1
  done
  return 1
}
# Starts the game and plays from its title; waits until the title has gone
# (at most the ball is left in its box), the net stands at the right and the
# game has the keyboard.
play() {
  local count
  start
  for _ in $(seq 100); do read -r count _ <<<"$(shot)"; [ "$count" -gt 20000 ] && break; sleep 0.05; done
  click_play
  for _ in $(seq 100); do
    read -r count _ <<<"$(shot 239 293 785 474)"
    [ "$count" -lt 3000 ] && read -r count _ <<<"$(shot 862 191 1024 563)" && [ "$count" -gt 10000 ] && break
    sleep 0.05
  done
  sleep 0.5
  wait_focus || fail "the game never got the keyboard: it is in $focus"
}
# The help-panel switch of the options file (the last field): M turns it off.
help_panel() { get_option $help_panel_field; }
# Waits until the game is hidden: nothing of it on the screen for about a
# second, longer than a re-freeze of the full-screen display takes.
wait_hidden() {
  local empty=0 count
  for _ in $(seq 100); do
    read -r count _ <<<"$(shot)"
    [ "$count" = 0 ] && empty=$((empty + 1)) || empty=0
    [ $empty -ge 5 ] && return 0
    sleep 0.1
  done
  return 1
}
# Opens a window of another program at X, Y, in front as a new window is;
# sets other. All of it shows one colour, but for the lines of its parts.
open_other() {
  xmessage -bg '#204060' -fg '#204060' -geometry "300x100+$1+$2" "another program" >/dev/null 2>&1 &
  other=$!
  pids+=("$other")
  for _ in $(seq 100); do xdotool search --onlyvisible --name '^xmessage$' >/dev/null 2>&1 && break; sleep 0.05; done
  sleep 0.2
}
# Whether the other window at X, Y shows: its colour at points across it.
other_shows() {
  import -window root "$work/shot.png" 2>/dev/null
  for at in "150 30" "280 50" "200 90" "60 45" "250 110"; do
    read -r dx dy <<<"$at"
    [ "$("$tools/shot_check" "$work/shot.png" $(($1 + dx)) $(($2 + dy)))" = 204060 ] || return 1
  done
}
# Whether the other window at X, Y shows 1 s and 3 s later; sets at1, at3.
stays_in_front() {
  sleep 1
  other_shows "$1" "$2" && at1=yes || at1=no
  sleep 2
  other_shows "$1" "$2" && at3=yes || at3=no
}

# --- Stacking -----------------------------------------------------------

# The full-screen display (the first start's options) with another program's
# window opened over it: it stays in front while the game plays on, and its
# button takes the click.
play
open_other 100 100
stays_in_front 100 100
xdotool mousemove 128 203 click 1
for _ in $(seq 40); do running "$other" || break; sleep 0.05; done
if [ $at1 = yes ] && [ $at3 = yes ] && ! running "$other" && running "$game"; then
  pass "full screen: another program's window stays in front and takes clicks"
else
  fail "full screen: the other window shown after 1 s: $at1, after 3 s: $at3; $(running "$other" && echo "its button took no click")"
fi
# A click on the game brings it forward again, and the keyboard with it.
xdotool mousemove 600 300 click 1
if wait_focus; then
  xdotool key Escape
  wait_exit 5
  [ "$code" = 0 ] && pass "a click brings the game and its keyboard back" || fail "Escape after the click back: $code"
else
  fail "the click back left the keyboard in $focus"
  kill "$game"
  wait_exit
fi

# The desktop display: a window opened over the scoreboard stays in front of it
# while the ball flies, bounces and is served again.
set_option $background_picture_field 00000
play
open_other 720 180
stays_in_front 720 180
[ $at1 = yes ] && [ $at3 = yes ] && pass "desktop: another program's window stays in front of the net" ||
  fail "desktop: the other window shown after 1 s: $at1, after 3 s: $at3"
kill "$other" 2>/dev/null
kill -TERM "$game"
wait_exit
set_option $background_picture_field 00001

# --- Closing ------------------------------------------------------------

# Each way of closing, after M turned the help panel off in play and the
# hide key hid the game (once it is hidden, the M before it was taken): the
# game ends with 0 and the next start finds the panel off.
close_by() {
  case "$1" in
    quit-action) "$program" --quit ;;
    window-manager) xdotool key alt+F4 ;;  # openbox's close
    SIGTERM | SIGINT | SIGHUP) kill -s "$1" "$game" ;;
  esac
}
for way in quit-action window-manager SIGTERM SIGINT SIGHUP; do
  set_option $help_panel_field 00001
  play
  xdotool key m h
  wait_hidden
  close_by $way
  wait_exit
  [ "$code" = 0 ] && [ "$(help_panel)" = 00000 ] && pass "$way keeps a changed option" ||
    fail "$way: code $code, help panel field '$(help_panel)'"
  kill "$game" 2>/dev/null && wait_exit
done

# A close acts at once, ahead of the input that waits: 300 key presses take
# the game about 9 s to work through, a key and its character a frame each.
play
xdotool type --delay 0 "$(printf 'x%.0s' $(seq 300))"
sleep 0.3
kill -TERM "$game"
wait_exit 1
[ "$code" = 0 ] && pass "SIGTERM ends the game at once, with 300 key presses waiting" ||
  fail "SIGTERM behind 300 key presses: $code after 1 s"
kill "$game" 2>/dev/null && wait_exit

# --- One game per display -------------------------------------------------

# A second start while the game is hidden: it shows the game again and ends
# with 0, leaving one game.
play
first=$game
xdotool key h
wait_hidden
"$program" 2>>"$work/err.log"
second=$?
for _ in $(seq 60); do read -r count _ <<<"$(shot 0 0 862 768)"; [ "$count" -gt 1000 ] && break; sleep 0.05; done
games=$(xwininfo -root -tree | grep -c '"Dunkadoo": ("dunkadoo"')
if [ $second = 0 ] && [ "$count" -gt 1000 ] && [ "$games" = 1 ] && running $first; then
  pass "a second start shows the hidden game and ends"
else
  fail "second start: exit $second, $count pixels drawn, $games ball windows"
fi
# The desktop entry's Quit reaches the game while other windows come and go
# all the time; afterwards there is no game to reach.
for _ in $(seq 30); do xmessage -geometry 10x10+5+5 x >/dev/null 2>&1 & sleep 0.02; kill $! 2>/dev/null; done &
churn=$!
sleep 0.2
quit_out="$("$program" --quit 2>&1)"
quit_code=$?
wait_exit
wait $churn 2>/dev/null
again_out="$("$program" --quit 2>&1)"
again_code=$?
if [ $quit_code = 0 ] && [ -z "$quit_out" ] && [ "$code" = 0 ] && [ $again_code = 1 ] && [[ "$again_out" == *"no game"* ]]; then
  pass "--quit ends the game among vanishing windows, and then finds none"
else
  fail "--quit: $quit_code '$quit_out', game $code; again: $again_code '$again_out'"
fi

grep -q "X Error\|BadMatch\|BadWindow" "$work/err.log" && fail "X errors: $(cat "$work/err.log")"
[ $failures = 0 ] && echo "all passed" || echo "$failures failed"
exit $((failures > 0))
