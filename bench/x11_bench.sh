#!/usr/bin/env bash
# Figures of the game under Xvfb with openbox, with and without the picom
# compositor, at several screen sizes, in both displays (on the desktop, and
# full screen over the frozen desktop): CPU time of the game (every thread,
# those that end included), of the X server and of picom while the ball flies
# and while it rests; resident memory; start-up and entering play. Each is
# printed beside a reference measured in the same run on the same display: a
# bare window mover (bench/x11_probe mover), a bare program waking every
# 60 ms, a bare ticker that puts a 150 x 14 picture every 60 ms, the mover
# alone against the mover beside the resting game. With SCALES, each case
# plays again with the game drawn N times finer (DUNKADOO_SCALE=N) on a
# screen N times as large each way, and its CPU figures are set beside those
# of scale 1 in the same run. Prints figures; never fails.
#
#   bench/x11_bench.sh BUILD_DIR [PROGRAM]   (PROGRAM: BUILD_DIR/dunkadoo by default)
#   Needs perf (Debian package linux-perf) and root or perf_event_paranoid <= 0.
#   SIZES="1024x768 1920x1080" COMPOSITORS=none bench/x11_bench.sh build   (fewer cases)
#   SCALES="1 2" (the default: 1) SIZES=1024x768 bench/x11_bench.sh build
set -u
build="$1"
program="${2:-$build/dunkadoo}"
tools="$build/tests/x11"
probe="$build/bench/x11_probe"
[ -x "$probe" ] || probe="$(find "$build" -name x11_probe -type f | head -1)"
sizes="${SIZES:-1024x768 1920x1080 3840x2160}"
compositors="${COMPOSITORS:-none picom}"
scales="${SCALES:-1}"
scale=1
fly_seconds=3    # the served ball bounces for about 6 s
rest_seconds=5
ref_seconds=4
pids=()
notes=()
work="$(mktemp -d)"
stop() {
  for pid in "$@"; do kill "$pid" 2>/dev/null; done
  for pid in "$@"; do
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
  done
}
cleanup() {
  stop "${pids[@]}"
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT
[ -x "$program" ] || { echo "no program at $program"; exit 0; }
[ -x "$probe" ] || { echo "no x11_probe in $build"; exit 0; }
command -v perf >/dev/null || { echo "perf is not installed (linux-perf)"; exit 0; }
# A whole run takes about five minutes; past fifteen the run is ended.
( trap 'kill $timer; exit' TERM
  sleep 900 &
  timer=$!
  wait $timer && { echo "bench: out of time"; kill -TERM $$; } ) &
pids+=($!)

export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
options="$XDG_CONFIG_HOME/dunkadoo/Options.dat"

x() { timeout 5 xdotool "$@"; }
wait_gone() { for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done; return 1; }

# CPU ms per second of each PID over the next SECONDS, every thread counted
# (perf's task clock follows threads that start or end meanwhile). Prints
# one figure per PID, in order.
cpu() {
  local span="$1" i=0 watchers=()
  shift
  for pid in "$@"; do
    perf stat -e task-clock -x, -p "$pid" -o "$work/cpu.$i" -- sleep "$span" >/dev/null 2>&1 &
    watchers+=($!)
    i=$((i + 1))
  done
  wait "${watchers[@]}"
  for j in $(seq 0 $((i - 1))); do
    awk -F, -v span="$span" '$3 == "task-clock" { v = ($1 ~ /^[0-9.]+$/) ? $1 : 0; printf "%.3f\n", v / span; f = 1 }
                             END { if (!f) print "0" }' "$work/cpu.$j"
  done
}

# start_x WxH COMPOSITOR: Xvfb of that size with openbox and the test
# wallpaper, and picom when asked; sets xserver and compositor_pid.
start_x() {
  local number=170
  : >"$work/display"
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
  Xvfb ":$number" -displayfd 3 -noreset -nolisten tcp -screen 0 "${1}x24" 3>"$work/display" >/dev/null 2>&1 &
  xserver=$!
  pids+=("$xserver")
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$work/display")"
  openbox >/dev/null 2>&1 &
  window_manager=$!
  pids+=("$window_manager")
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
  "$tools/set_wallpaper"
  compositor_pid=""
  if [ "$2" = picom ]; then
    picom --backend xrender >/dev/null 2>&1 &
    compositor_pid=$!
    pids+=("$compositor_pid")
    sleep 1
  fi
  read -r width height <<<"${1/x/ }"
  read -r area_x area_y area_w area_h <<<"$(xprop -root _NET_WORKAREA 2>/dev/null | awk -F'[=,]' '/=/ {print $2, $3, $4, $5}')"
  [ -n "${area_h:-}" ] || { area_x=0 area_y=0 area_w=$width area_h=$height; }
  # The title picture (546 x 181, times the scale) is centred in the work
  # area; its play area spans 58 < x < 238, 53 < y < 176 from its corner.
  play_x=$((area_x + (area_w - 546 * scale) / 2 + 148 * scale))
  play_y=$((area_y + (area_h - 181 * scale) / 2 + 115 * scale))
}
stop_x() {
  stop $compositor_pid "$window_manager" "$xserver"
  wait $compositor_pid "$window_manager" "$xserver" 2>/dev/null
}

# The first run writes the options file with its defaults (full screen):
# Escape leaves the title, a second Escape ends the game. The desktop
# display's copy has BACKGROUND PICTURE and FREEZE BACKGROUND off.
write_options() {
  "$program" >/dev/null 2>&1 &
  local game=$!
  pids+=("$game")
  sleep 1
  x key Escape
  sleep 0.3
  x key Escape
  wait_gone "$game" || stop "$game"
  for _ in $(seq 20); do [ "$(stat -c %s "$options" 2>/dev/null)" = 115 ] && break; sleep 0.1; done
  if [ "$(stat -c %s "$options" 2>/dev/null)" != 115 ]; then
    notes+=("no options file after the first run")
    return
  fi
  cp "$options" "$work/options.full"
  cp "$options" "$work/options.desktop"
  for field in 100 105; do printf 00000 | dd of="$work/options.desktop" bs=1 seek=$field conv=notrunc 2>/dev/null; done
}

# Resident memory of a process in MB: now and at its peak.
rss_mb() { awk '/^VmRSS/ {r = $2} /^VmHWM/ {h = $2} END {printf "%.1f %.1f\n", r / 1024, h / 1024}' "/proc/$1/status"; }

# What the resident memory of a process is made of, from smaps, in MB.
memory_floor() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anonymous]"; sub(".*/", "", name) }
       /^Rss:/ { rss[name] += $2 }
       END { for (n in rss) if (rss[n] >= 256) printf "%.1f %s\n", rss[n] / 1024, n }' "/proc/$1/smaps" | sort -rn | head -12
}

row() { printf '| %s | %s | %s | %s | %s |\n' "$@" >>"$work/table"; }
# A ratio to its reference with two decimals, or "-".
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

# play DISPLAY: one game in that display: start-up, flying, at rest, memory,
# and for the desktop display the mover beside the resting game.
play() {
  cp "$work/options.$1" "$options"
  { read -r game; read -r title answer entered shown; } < <("$probe" play "$play_x" "$play_y" "$program")
  [ -n "${game:-}" ] && pids+=("$game")
  if [ -z "${shown:-}" ] || [ "$title" = timeout ]; then
    notes+=("$case $1: the game did not start or did not answer the click")
    stop "$game"
    return
  fi
  sleep 0.3
  read -r fly_game fly_x fly_c < <(cpu $fly_seconds "$game" "$xserver" ${compositor_pid:-$xserver} | paste -sd' ')
  waited="$("$probe" still 30)"
  [ "$waited" = moving ] && notes+=("$case $1: the ball did not come to rest")
  # The sound device closes 2 s after the last bounce's sound: at rest is
  # what follows, with the game's one thread.
  for _ in $(seq 150); do [ "$(ls /proc/"$game"/task | wc -l)" -le 1 ] && break; sleep 0.1; done
  read -r rest_game rest_x rest_c < <(cpu $rest_seconds "$game" "$xserver" ${compositor_pid:-$xserver} | paste -sd' ')
  read -r rss peak <<<"$(rss_mb "$game")"
  [ "$1" = desktop ] && [ "$case" = "$first_case" ] && memory_floor "$game" >"$work/floor"
  beside_x=""
  if [ "$1" = desktop ]; then
    net_rects="$("$probe" shape "Dunkadoo Net")"
    "$probe" mover 15 &
    local mover=$!
    pids+=("$mover")
    sleep 0.3
    read -r _ beside_x < <(cpu $ref_seconds "$mover" "$xserver" | paste -sd' ')
    stop "$mover"
  fi
  stop "$game"
  printf '%-22s %-8s title %6s ms  answer %6s ms  entered %6s ms  shown %6s ms  fly %7s/%7s/%7s  rest %7s/%7s/%7s  rss %5s peak %5s  beside-mover X %s\n' \
    "$case" "$1" "$title" "$answer" "$entered" "$shown" "$fly_game" "$fly_x" "${compositor_pid:+$fly_c}" "$rest_game" "$rest_x" \
    "${compositor_pid:+$rest_c}" "$rss" "$peak" "${beside_x:--}"
  eval "${1}_fly_game=$fly_game ${1}_fly_x=$fly_x ${1}_rest_game=$rest_game ${1}_rest_x=$rest_x ${1}_rss=$rss"
  eval "${1}_peak=$peak ${1}_title=$title ${1}_answer=$answer ${1}_entered=$entered ${1}_shown=$shown"
  [ "$1" = desktop ] && desktop_beside_x="$beside_x"
}

echo "program: $program"
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
echo "figures: CPU ms per second, game/X server/picom"
printf '| case | figure | measured | reference (same run) | ratio |\n|---|---|---|---|---|\n' >"$work/table"
first_case=""
for compositor in $compositors; do
  for size in $sizes; do
   for scale in $scales; do
    export DUNKADOO_SCALE=$scale
    # No figure of an earlier case may stand for one that failed.
    unset desktop_fly_game desktop_fly_x desktop_rest_game desktop_rest_x full_fly_game full_fly_x full_rest_game full_rest_x
    case="$size $compositor"
    screen="$size"
    if [ "$scale" != 1 ]; then
      case="$size $compositor x$scale"
      screen="$(awk -v s="$size" -v n="$scale" 'BEGIN { split(s, d, "x"); printf "%dx%d", d[1] * n, d[2] * n }')"
    fi
    [ -n "$first_case" ] || first_case="$case"
    start_x "$screen" "$compositor"
    [ -s "$work/options.full" ] || write_options
    "$probe" idle 60 &
    waker=$!
    pids+=("$waker")
    read -r waker_cpu < <(cpu $ref_seconds "$waker")
    stop "$waker"
    "$probe" ticker 60 &
    ticker=$!
    pids+=("$ticker")
    sleep 0.3
    read -r ticker_cpu ticker_x < <(cpu $ref_seconds "$ticker" "$xserver" | paste -sd' ')
    stop "$ticker"
    "$probe" mover 15 &
    mover=$!
    pids+=("$mover")
    sleep 0.3
    read -r mover_game mover_x < <(cpu $ref_seconds "$mover" "$xserver" | paste -sd' ')
    stop "$mover"
    printf '%-22s bare wake every 60 ms %.3f; bare ticker %.3f, X server %.3f; bare mover %.3f, X server %.3f\n' \
      "$case" "$waker_cpu" "$ticker_cpu" "$ticker_x" "$mover_game" "$mover_x"
    play desktop
    play full
    stop_x
    row "$case" "desktop flying: game" "${desktop_fly_game:-}" "mover $mover_game" "$(ratio "${desktop_fly_game:-0}" "$mover_game")"
    row "$case" "desktop flying: X server" "${desktop_fly_x:-}" "mover $mover_x" "$(ratio "${desktop_fly_x:-0}" "$mover_x")"
    row "$case" "desktop at rest: game" "${desktop_rest_game:-}" "waker $waker_cpu" "$(ratio "${desktop_rest_game:-0}" "$waker_cpu")"
    row "$case" "desktop at rest: game, X server" "${desktop_rest_game:-}, ${desktop_rest_x:-}" \
      "bare ticker $ticker_cpu, $ticker_x" "$(ratio "${desktop_rest_game:-0}" "$ticker_cpu"), $(ratio "${desktop_rest_x:-0}" "$ticker_x")"
    row "$case" "mover's X server beside the resting game" "${desktop_beside_x:-}" "mover alone $mover_x" \
      "$(ratio "${desktop_beside_x:-0}" "$mover_x")"
    row "$case" "net window's outline: rectangles" "${net_rects:-}" "one rectangle" "${net_rects:--}"
    row "$case" "full screen flying: game" "${full_fly_game:-}" "mover $mover_game" "$(ratio "${full_fly_game:-0}" "$mover_game")"
    row "$case" "full screen flying: X server" "${full_fly_x:-}" "mover $mover_x" "$(ratio "${full_fly_x:-0}" "$mover_x")"
    row "$case" "full screen at rest: game" "${full_rest_game:-}" "waker $waker_cpu" "$(ratio "${full_rest_game:-0}" "$waker_cpu")"
    row "$case" "full screen at rest: game, X server" "${full_rest_game:-}, ${full_rest_x:-}" \
      "bare ticker $ticker_cpu, $ticker_x" "$(ratio "${full_rest_game:-0}" "$ticker_cpu"), $(ratio "${full_rest_x:-0}" "$ticker_x")"
    if [ "$scale" = 1 ]; then
      for figure in desktop_fly_game desktop_fly_x desktop_rest_game full_fly_game full_fly_x full_rest_game; do
        eval "x1_$figure=\${$figure:-0}"
      done
    else
      # The same game on a screen with scale x scale times the pixels, to the
      # game at scale 1 in this run.
      for figure in desktop_fly_game desktop_fly_x desktop_rest_game full_fly_game full_fly_x full_rest_game; do
        eval "now=\${$figure:-0} then=\${x1_$figure:-0}"
        row "$case" "${figure//_/ } (scale $scale to 1)" "$now" "scale 1: $then" "$(ratio "$now" "$then")"
      done
    fi
    screen_mb=$(awk -v s="$screen" 'BEGIN { split(s, d, "x"); printf "%.1f", d[1] * d[2] * 4 / 1048576 }')
    row "$case" "memory MB: desktop (peak)" "${desktop_rss:-} (${desktop_peak:-})" "20 MB" "$(ratio "${desktop_rss:-0}" 20)"
    row "$case" "memory MB: full screen beyond desktop (peak)" \
      "$(awk -v f="${full_rss:-0}" -v d="${desktop_rss:-0}" 'BEGIN { printf "%.1f", f - d }') (${full_peak:-})" \
      "one screen $screen_mb MB" "$(ratio "$(awk -v f="${full_rss:-0}" -v d="${desktop_rss:-0}" 'BEGIN { print f - d }')" "$screen_mb")"
    row "$case" "start-up ms: title; answer to a click at the title" "${full_title:-} ; ${full_answer:-}" "100 ms" \
      "$(ratio "${full_title:-0}" 100)"
    # From the title going to the served ball shown. Leaving the title waits
    # 200 ms; entering play waits 200 ms twice more on the desktop, and once
    # more in full screen. What the game does itself is the rest.
    row "$case" "entering play ms (window resized; ball shown): desktop" "${desktop_entered:-} ; ${desktop_shown:-}" \
      "the rules' waits 600 ms" "$(ratio "${desktop_shown:-0}" 600)"
    row "$case" "entering play ms (window resized; ball shown): full screen" "${full_entered:-} ; ${full_shown:-}" \
      "the rules' waits 400 ms" "$(ratio "${full_shown:-0}" 400)"
   done
  done
done
echo "machine: load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
echo
cat "$work/table"
if [ -s "$work/floor" ]; then
  echo
  echo "resident memory of the desktop display ($first_case), MB by mapping:"
  cat "$work/floor"
fi
for note in "${notes[@]}"; do echo "note: $note"; done
exit 0
