#!/usr/bin/env bash
# End-to-end tests of the game among other programs on an X desktop (Xvfb
# and openbox, optionally the picom compositor): every way of closing the
# game keeps a changed option, at once however much input waits; one game
# plays per display.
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

# Starts the game and plays from its title; waits until the title has gone
# (at most the ball is left in its box) and the net stands at the right.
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
}
# The help-panel switch of the options file (the last field): M turns it off.
help_panel() { dd if="$options" bs=1 skip=110 count=5 2>/dev/null; }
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

# --- Closing ------------------------------------------------------------

# Each way of closing, after M turned the help panel off in play and the
# hide key hid the game (once it is hidden, the M before it was taken): the
# game ends with 0 and the next start finds the panel off.
close_by() {
  case "$1" in
    quit-action) "$program" --quit ;;
    SIGTERM | SIGINT | SIGHUP) kill -s "$1" "$game" ;;
  esac
}
for way in quit-action SIGTERM SIGINT SIGHUP; do
  printf 00001 | dd of="$options" bs=1 seek=110 conv=notrunc 2>/dev/null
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
