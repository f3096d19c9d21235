#!/usr/bin/env bash
# Figures of the game under Xvfb with openbox, played in the desktop display:
# CPU time of our process (all threads) and of the X server in four states
# (ball flying, ball at rest, main menu open, hidden), frame intervals while
# flying, time from launch to the title, resident memory; and the same CPU
# figures for oneko, for comparison. Prints figures; never fails.
#
#   bench/x11_bench.sh BUILD_DIR [PROGRAM]   (PROGRAM: BUILD_DIR/dunkadoo by default)
set -u
build="$1"
program="${2:-$build/dunkadoo}"
tools="$build/tests/x11"
probe="$(find "$build" -name x11_probe -type f | head -1)"
seconds=10      # length of each measure
fly_seconds=4   # the served ball bounces for about 6 s: a shorter window, scaled to per second
pids=()
notes=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  # Whatever ignores the polite signal within 2 s is killed outright.
  for pid in "${pids[@]}"; do
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
  done
  wait 2>/dev/null
  [ -n "${XDG_CONFIG_HOME:-}" ] && rm -rf "$XDG_CONFIG_HOME"
}
trap cleanup EXIT
trap 'exit 1' TERM INT
[ -x "$program" ] || { echo "no program at $program"; exit 0; }
# A whole run takes about a minute; past three the run is ended.
( trap 'kill $timer; exit' TERM
  sleep 180 &
  timer=$!
  wait $timer && { echo "bench: out of time"; kill -TERM $$; } ) &
pids+=($!)

number=80
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
export DISPLAY=":$number"
Xvfb "$DISPLAY" -noreset -nolisten tcp -screen 0 1024x768x24 >/dev/null 2>&1 &
xserver=$!
pids+=("$xserver")
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
"$tools/set_wallpaper"
export XDG_CONFIG_HOME="$(mktemp -d)" SDL_AUDIODRIVER=dummy
options="$XDG_CONFIG_HOME/dunkadoo/Options.dat"

# The work area: the whole screen unless the window manager says otherwise.
read -r width height <<<"$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')"
read -r area_x area_y area_w area_h <<<"$(xprop -root _NET_WORKAREA 2>/dev/null | awk -F'[=,]' '/=/ {print $2, $3, $4, $5}')"
[ -n "${area_h:-}" ] || { area_x=0 area_y=0 area_w=$width area_h=$height; }
# The title picture (546 x 181) is centred in the work area; its play area
# spans 58 < x < 238, 53 < y < 176 from its corner.
play_x=$((area_x + (area_w - 546) / 2 + 148)) play_y=$((area_y + (area_h - 181) / 2 + 115))
# The net window (162 pixels wide) stands at the work area's right edge; left
# of it, only the ball is drawn.
court="0 0 $((area_x + area_w - 162)) $height"
net="$((area_x + area_w - 162)) 0 $width $height"

x() { timeout 5 xdotool "$@"; }
# Pixels off the wallpaper in a screenshot: "N LEFT TOP RIGHT BOTTOM".
shot() { timeout 5 import -window root png:- 2>/dev/null | "$tools/shot_check" /dev/stdin "$@"; }
# Waits up to 5 s for a process to end.
wait_gone() { for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done; return 1; }
# CPU time in ms of every thread of a process, from the scheduler's own count.
cpu_ms() {
  local total=0 ns
  for task in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$task" 2>/dev/null && total=$((total + ns))
  done
  echo $((total / 1000000))
}
# CPU ms per second of a process and of the X server over the next SECONDS
# (10 unless told), and how often the ball window moved meanwhile ("-" when
# not watched). Leaves the probe's "INTERVALS MEAN P99" in frames.
measure() {
  local p0 x0 p1 x1 span="${3:-$seconds}" watcher="" moves=-
  frames=""
  if [ "${4:-}" = watch ]; then
    "$probe" frames Dunkadoo "$span" >"$XDG_CONFIG_HOME/frames" &
    watcher=$!
    pids+=("$watcher")
  fi
  p0=$(cpu_ms "$1") x0=$(cpu_ms "$xserver")
  sleep "$span"
  p1=$(cpu_ms "$1") x1=$(cpu_ms "$xserver")
  if [ -n "$watcher" ]; then
    wait "$watcher"
    frames="$(cat "$XDG_CONFIG_HOME/frames")"
    moves="${frames%% *}"
  fi
  printf '%-26s %9.2f ms/s %11.2f ms/s %5s s %11s\n' "$2" "$(echo "($p1 - $p0) / $span" | bc -l)" \
    "$(echo "($x1 - $x0) / $span" | bc -l)" "$span" "$moves"
}
# Starts the game; sets game to its pid and title to the ms until the title shows.
launch() {
  { read -r game; read -r title; } < <("$probe" title "$program")
  [ -n "${game:-}" ] && pids+=("$game")
}

echo "program: $program"
# The first run writes the options file; Escape leaves the title, a second
# Escape ends the game.
launch
first_title="$title"
sleep 0.5
x key Escape
sleep 0.3
x key Escape
wait_gone "$game" || { notes+=("the first run did not end on Escape"); kill "$game" 2>/dev/null; wait_gone "$game"; }
for _ in $(seq 20); do [ "$(stat -c %s "$options" 2>/dev/null)" = 115 ] && break; sleep 0.1; done
if [ "$(stat -c %s "$options" 2>/dev/null)" = 115 ]; then
  # BACKGROUND PICTURE and FREEZE BACKGROUND off: play in the desktop display.
  for field in 100 105; do printf 00000 | dd of="$options" bs=1 seek=$field conv=notrunc 2>/dev/null; done
else
  notes+=("no options file after the first run: the game played full screen")
fi

launch
echo "launch to title: $title ms (first run, no files yet: $first_title ms)"
printf '%-26s %14s %16s %7s %11s\n' state "our CPU" "X server CPU" window "ball moves"
sleep 0.5
x mousemove "$play_x" "$play_y" click 1
sleep 0.3
measure "$game" "ball flying, bouncing" "$fly_seconds" watch
read -r intervals mean p99 <<<"$frames"

# At rest: a whole second without the ball window moving; at most 25 s.
rest=no
for _ in $(seq 25); do
  read -r moves _ <<<"$("$probe" frames Dunkadoo 1)"
  [ "${moves:-1}" = 0 ] && { rest=yes; break; }
done
[ $rest = yes ] || notes+=("the ball never came to rest")
measure "$game" "ball at rest" "$seconds" watch

read -r count left top right bottom <<<"$(shot $court)"
[ "${count:-0}" -ge 1900 ] && [ "$count" -le 2200 ] || notes+=("before the menu the court shows ${count:-no} pixels, not just the ball")
x mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 3
sleep 0.5
# Menu mode takes the net window away.
read -r count _ <<<"$(shot $net)"
[ "${count:-1}" = 0 ] || notes+=("the right click left the net window showing: no menu open?")
measure "$game" "main menu open" "$seconds" watch

# Escape leaves the menu; the hide key hides the game.
x key Escape
sleep 0.5
x key h
sleep 0.5
read -r count _ <<<"$(shot)"
[ "${count:-1}" = 0 ] || notes+=("after the hide key the screen still shows ${count:-no} pixels")
measure "$game" "hidden" "$seconds" watch
memory="$(awk '/VmRSS/ {print $2, $3}' /proc/"$game"/status) (peak $(awk '/VmHWM/ {print $2, $3}' /proc/"$game"/status))"
x key h
sleep 0.3
x key Escape
wait_gone "$game" || notes+=("the game did not end on Escape")

# What merely waking costs on this machine, for reading the figures above:
# every 15 ms (a frame), every 60 ms (a resting frame, a ticker step), and a
# bare program that moves a round 51-pixel window and draws it every 15 ms.
for ms in 15 60; do
  "$probe" idle $ms &
  idle=$!
  pids+=("$idle")
  measure "$idle" "bare wake every $ms ms"
  kill "$idle"
done
"$probe" mover 15 &
mover=$!
pids+=("$mover")
measure "$mover" "bare ball mover, 15 ms"
kill "$mover"

oneko="$(command -v oneko || echo /usr/games/oneko)"
if [ -x "$oneko" ]; then
  "$oneko" >/dev/null 2>&1 &
  cat=$!
  pids+=("$cat")
  sleep 1
  ( for i in $(seq 50); do x mousemove $((100 + (i % 2) * 700)) $((100 + (i % 3) * 250)); sleep 0.2; done ) &
  mover=$!
  pids+=("$mover")
  measure "$cat" "oneko chasing"
  wait "$mover"
  sleep 3
  measure "$cat" "oneko asleep"
  cat_memory="$(awk '/VmRSS/ {print $2, $3}' /proc/"$cat"/status)"
fi

echo "frames while flying: ${intervals:-0} intervals between moves of the ball window, mean ${mean:-?} ms, 99th percentile ${p99:-?} ms"
echo "resident memory: $memory"
[ -n "${cat_memory:-}" ] && echo "oneko resident memory: $cat_memory"
for note in "${notes[@]}"; do echo "note: $note"; done
exit 0
