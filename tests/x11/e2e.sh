#!/usr/bin/env bash
# End-to-end tests of the desktop program on a real X server (Xvfb) with a
# window manager, optionally with a compositor, xdotool as the player and
# screenshots taken with `import -window root`.
#
#   e2e.sh none|picom demo|game PROGRAM TOOLS_DIR
#
# "demo" runs the backend's own demo program through every case; "game" runs
# the cases the game supports so far. Exits 77 (skipped) without Xvfb.
set -u
compositor="$1" profile="$2" program="$3" tools="$4"
for tool in Xvfb openbox xdotool import xclip; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ "$compositor" = picom ] && ! command -v picom >/dev/null; then echo "SKIP: picom is not installed"; exit 77; fi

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

# A display number nobody uses.
number=90
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
export DISPLAY=":$number"
Xvfb "$DISPLAY" -noreset -nolisten tcp -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
xvfb=$!
pids+=("$xvfb")
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
"$tools/set_wallpaper"
if [ "$compositor" = picom ]; then
  picom --backend xrender >"$work/picom.log" 2>&1 &
  pids+=($!)
  sleep 1
fi

export XDG_CONFIG_HOME="$work/config"
mkdir -p "$work/bin"
# A stand-in browser that records what it was asked to open.
printf '#!/bin/sh\nprintf "%%s|%%s\\n" "$#" "$1" >>"%s/links"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"

shot() { import -window root "$work/shot.png" 2>/dev/null; "$tools/shot_check" "$work/shot.png"; }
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
# What the game's files hold now, to tell later whether anything rewrote them
# (the first run itself writes both files with their defaults).
files_state() {
  (cd "$XDG_CONFIG_HOME/dunkadoo" 2>/dev/null && ls -A | sort | while read -r f; do echo "$f $(cksum < "$f")"; done)
}
# Waits for the program to end; sets code to its exit code (or "running").
wait_exit() {
  code=running
  for _ in $(seq 60); do
    if ! kill -0 "$game" 2>/dev/null || [ "$(ps -o stat= -p "$game")" = Z ]; then
      wait "$game"
      code=$?
      return
    fi
    sleep 0.05
  done
}

# --- The cases ---------------------------------------------------------

# Without a display: a clear message and exit code 1.
out="$(DISPLAY= "$program" 2>&1)"; code=$?
[ $code = 1 ] && [[ "$out" == *display* ]] && pass "no display" || fail "no display: code $code, '$out'"

if [ "$profile" = game ]; then
  # The title picture (546 x 181) in the middle of the work area, the
  # desktop around and through it: nothing drawn outside that rectangle.
  start
  read -r count left top right bottom <<<"$(wait_for_drawing)"
  if [ "$count" -ge 20000 ] && [ "$left" -ge 239 ] && [ "$right" -le 785 ] && [ "$top" -ge 293 ] && [ "$bottom" -le 474 ]; then
    pass "title centred, desktop around it ($left,$top)-($right,$bottom)"
  else
    fail "title: $count pixels in ($left,$top)-($right,$bottom)"
  fi
  before="$(files_state)"
  kill -TERM "$game"
  wait_exit
  [ "$code" = 0 ] && pass "SIGTERM ends cleanly" || fail "SIGTERM: $code"
  [ "$(files_state)" = "$before" ] || fail "SIGTERM rewrote the game's files"
else
  start
  # The title, centred on the work area.
  read -r count left top right bottom <<<"$(wait_for_drawing)"
  cx=$(((left + right) / 2)) cy=$(((top + bottom) / 2))
  if [ "$count" = $(((right - left) * (bottom - top))) ] && [ $((cx - 512)) -ge -1 ] && [ $((cx - 512)) -le 1 ] &&
     [ $((cy - 384)) -ge -1 ] && [ $((cy - 384)) -le 1 ]; then
    pass "title centred ($left,$top)-($right,$bottom)"
  else
    fail "title: $count pixels in ($left,$top)-($right,$bottom)"
  fi
  # A click starts play: the ball flies over the wallpaper, nothing else.
  xdotool mousemove 512 384 click 1
  sleep 0.3
  last=""
  good=0
  for i in 1 2 3 4 5; do
    read -r count left top right bottom <<<"$(shot)"
    # A disc of radius 25 in at most a 51-pixel square: no square, no trail, no corners.
    if [ "$count" -ge 1800 ] && [ "$count" -le 2100 ] && [ $((right - left)) -le 51 ] && [ $((bottom - top)) -le 51 ] &&
       [ "$last" != "$left $top" ]; then
      good=$((good + 1))
    else
      echo "  shot $i: $count pixels in ($left,$top)-($right,$bottom)"
    fi
    last="$left $top"
    sleep 0.07
  done
  [ $good = 5 ] && pass "ball flies with the wallpaper around it" || fail "ball flight: $good of 5 screenshots clean"
  # The hide key hides and restores.
  xdotool key h
  sleep 0.3
  read -r count _ <<<"$(shot)"
  xdotool key h
  sleep 0.5
  read -r count2 _ <<<"$(shot)"
  [ "$count" = 0 ] && [ "$count2" -ge 1800 ] && pass "hide key hides and restores" || fail "hide key: $count then $count2"
  # The ball comes to rest; a right click on it opens a panel.
  previous=""
  for _ in $(seq 100); do
    read -r count left top right bottom <<<"$(shot)"
    [ "$previous" = "$left $top" ] && break
    previous="$left $top"
    sleep 0.1
  done
  xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 3
  sleep 0.3
  read -r count left top right bottom <<<"$(shot)"
  [ "$count" = 36000 ] && pass "right click opens the panel" || fail "panel: $count pixels in ($left,$top)-($right,$bottom)"
  xdotool mousemove 512 384 click 1
  sleep 0.3
  # The clipboard, as another program reads it.
  xdotool key t
  sleep 0.2
  text="$(timeout 2 xclip -o -selection clipboard 2>&1)"
  [ "$text" = "Dunkadoo transfer café" ] && pass "clipboard" || fail "clipboard: '$text'"
  # A link goes to xdg-open as its one argument.
  xdotool key l
  sleep 0.5
  [ "$(cat "$work/links" 2>/dev/null)" = "1|https://dunkadoo.example/demo" ] && pass "link" || fail "link: $(cat "$work/links" 2>&1)"
  [ -z "$(ps -o stat= --ppid "$game" | grep Z)" ] || fail "a finished xdg-open is left as a zombie"
  # Escape exits 0 and writes the file.
  xdotool key Escape
  wait_exit
  [ "$code" = 0 ] && [ -s "$XDG_CONFIG_HOME/dunkadoo/demo-options.dat" ] && pass "Escape exits 0 and writes" ||
    fail "Escape: code $code: $(grep -A4 -m3 "ERROR\|leak of" "$work/err.log")"
fi

# The X server goes away: a message, a non-zero exit, no hang.
rm -rf "$XDG_CONFIG_HOME"
start
sleep 0.5
before="$(files_state)"
kill "$xvfb"
wait_exit
if [ "$code" != running ] && [ "$code" != 0 ] && grep -q "lost" "$work/err.log"; then
  pass "lost X server"
else
  fail "lost X server: code $code, $(cat "$work/err.log")"
fi
[ "$(files_state)" = "$before" ] || fail "lost X server: files rewritten"

[ $failures = 0 ] && echo "all passed" || echo "$failures failed"
exit $((failures > 0))
