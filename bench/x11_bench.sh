#!/usr/bin/env bash
# Figures of the desktop program under Xvfb with openbox: CPU time of our
# process (all threads) and of the X server over 10 s in four states, frame
# intervals while flying, time from launch to the title, resident memory;
# and the same CPU figures for oneko, for comparison. Prints; never fails.
#
#   bench/x11_bench.sh BUILD_DIR [PROGRAM]   (PROGRAM: the backend demo by default,
#                                             until the game can fly on its own)
set -u
build="$1"
program="${2:-$(find "$build" -name dunkadoo-x11-demo -type f | head -1)}"
tools="$build/tests/x11"
probe="$(find "$build" -name x11_probe -type f | head -1)"
seconds=10
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT

number=80
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
export DISPLAY=":$number"
Xvfb "$DISPLAY" -noreset -nolisten tcp -screen 0 1024x768x24 >/dev/null 2>&1 &
xserver=$!
pids+=("$xserver")
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
"$tools/set_wallpaper"
export XDG_CONFIG_HOME="$(mktemp -d)" SDL_AUDIODRIVER=dummy

# CPU time in ms of every thread of a process, from the scheduler's own count.
cpu_ms() {
  local total=0 ns
  for task in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$task" 2>/dev/null && total=$((total + ns))
  done
  echo $((total / 1000000))
}
# CPU ms per second of the program and of the X server over the next seconds.
measure() {
  local p0 x0 p1 x1
  p0=$(cpu_ms "$1") x0=$(cpu_ms "$xserver")
  sleep "$seconds"
  p1=$(cpu_ms "$1") x1=$(cpu_ms "$xserver")
  printf '%-24s %8.2f ms/s %10.2f ms/s\n' "$2" "$(echo "($p1 - $p0) / $seconds" | bc -l)" "$(echo "($x1 - $x0) / $seconds" | bc -l)"
}

echo "program: $program"
{ read -r game; read -r title; } < <("$probe" title "$program")
pids+=("$game")
echo "launch to title: $title ms"
printf '%-24s %13s %15s\n' state "our CPU" "X server CPU"
sleep 0.5
xdotool mousemove 512 384 click 1
xdotool key b
sleep 0.5
"$probe" frames Dunkadoo "$seconds" >"$XDG_CONFIG_HOME/frames" &
watcher=$!
measure "$game" "ball flying, bouncing"
wait "$watcher"
read -r frames mean p99 <"$XDG_CONFIG_HOME/frames"
xdotool key b
sleep 6
measure "$game" "ball at rest"
read -r _ left top right bottom <<<"$(import -window root png:- | "$tools/shot_check" /dev/stdin)"
xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 3
sleep 0.5
measure "$game" "menu open"
xdotool mousemove 512 384 click 1
sleep 0.5
xdotool key h
sleep 0.5
measure "$game" "hidden"
echo "frames while flying: $frames intervals, mean $mean ms, 99th percentile $p99 ms"
echo "resident memory: $(awk '/VmRSS/ {print $2, $3}' /proc/"$game"/status)"
xdotool key h
sleep 0.3
xdotool key Escape
sleep 0.5

# What merely waking costs on this machine, for reading the figures above.
for ms in 10 15; do
  "$probe" idle $ms &
  idle=$!
  pids+=("$idle")
  measure "$idle" "bare wake every $ms ms"
  kill "$idle"
done

oneko="$(command -v oneko || echo /usr/games/oneko)"
if [ -x "$oneko" ]; then
  "$oneko" >/dev/null 2>&1 &
  cat=$!
  pids+=("$cat")
  sleep 1
  ( for i in $(seq 50); do xdotool mousemove $((100 + (i % 2) * 700)) $((100 + (i % 3) * 250)); sleep 0.2; done ) &
  mover=$!
  measure "$cat" "oneko chasing"
  wait "$mover"
  sleep 3
  measure "$cat" "oneko asleep"
  echo "oneko resident memory: $(awk '/VmRSS/ {print $2, $3}' /proc/"$cat"/status)"
fi
rm -rf "$XDG_CONFIG_HOME"
