#!/usr/bin/env bash
# Figures of the game under Xvfb with openbox, with and without the picom
# compositor, at several screen sizes, in both displays (on the desktop, and
# full screen over the frozen desktop): CPU time of the game (every thread,
# those that end included), of the X server and of picom while the ball flies
# and while it rests; resident memory; start-up and entering play. Each is
# printed beside a reference measured in the same run on the same display: a
# bare window mover (bench/x11_probe mover), a bare program waking every
# 60 ms, a bare ticker that puts a 150 x 14 picture every 60 ms, the mover
# alone against the mover beside the resting game; the full screen's figures
# also beside those of the first screen size. With SCALES, each case plays
# again with the game drawn N times finer (DUNKADOO_SCALE=N) on a screen N
# times as large each way, and its CPU figures are set beside those of scale
# 1 in the same run. Prints figures; never fails.
#
#   bench/x11_bench.sh BUILD_DIR [PROGRAM]   (PROGRAM: BUILD_DIR/dunkadoo by default)
#   RUNS=3 bench/x11_bench.sh BUILD_DIR      three whole runs, then one table
#                                            with the range of every figure
#   SIZES="1024x768 1920x1080" COMPOSITORS=none bench/x11_bench.sh build   (fewer cases)
#   SCALES="1 2" (the default: 1) SIZES=1024x768 bench/x11_bench.sh build
set -u
build="$1"
program="${2:-$build/dunkadoo}"
here="$(cd "$(dirname "$0")" && pwd)"
runs="${RUNS:-1}"

# One table of every figure over the runs (rows of the runs' FIGURES files,
# tab-separated: case, figure, measured, reference's name, reference, ratio,
# target): a row per figure, a column per case, each cell the range of the
# figure, the range of its ratio to its reference in brackets, and whether
# every run kept that ratio within its target. Then the cells off target.
summarise() {
  awk -F'\t' '
    function num(v) { return v ~ /^-?[0-9.]+$/ }
    function range(lo, hi) { return (lo == hi) ? lo : lo "–" hi }
    function widen(key, what, v) {
      if (!num(v)) return
      if (!((key, what) in lo) || v + 0 < lo[key, what] + 0) lo[key, what] = v
      if (!((key, what) in hi) || v + 0 > hi[key, what] + 0) hi[key, what] = v
    }
    {
      if (!($1 in column)) { column[$1] = ++cases; case_name[cases] = $1 }
      if (!($2 in line)) { line[$2] = ++seen; first[seen] = $2; name[$2] = $4; target[$2] = $7 }
      if (!(($1, $2) in runs)) in_case[$1, ++count[$1]] = $2
      key = $1 SUBSEP $2
      widen(key, "m", $3); widen(key, "q", $6)
      runs[key]++
      if (!num($3) || ($5 != "-" && !num($5))) missing[key]++
      if ($7 != "-" && num($6) && $6 + 0 > $7 + 0) over[key]++
    }
    END {
      # Rows in the order of the case that has the most, then any others.
      for (c = 1; c <= cases; c++) if (count[case_name[c]] > count[widest]) widest = case_name[c]
      for (i = 1; i <= count[widest]; i++) { figure[++figures] = in_case[widest, i]; placed[in_case[widest, i]] = 1 }
      for (i = 1; i <= seen; i++) if (!(first[i] in placed)) figure[++figures] = first[i]
      head = "| figure | reference | target |"; rule = "|---|---|---|"
      for (c = 1; c <= cases; c++) { head = head " " case_name[c] " |"; rule = rule "---|" }
      print head; print rule
      for (f = 1; f <= figures; f++) {
        fig = figure[f]
        out = "| " fig " | " name[fig] " | " ((target[fig] == "-") ? "-" : "<= " target[fig] "x") " |"
        for (c = 1; c <= cases; c++) {
          key = case_name[c] SUBSEP fig
          if (!(key in runs)) { out = out " |"; continue }
          cell = ((key, "m") in lo) ? range(lo[key, "m"], hi[key, "m"]) : "missing"
          if (missing[key] && (key, "m") in lo) cell = cell ", missing in " missing[key] " of " runs[key]
          if ((key, "q") in lo && name[fig] != "-") cell = cell " (" range(lo[key, "q"], hi[key, "q"]) ")"
          if (target[fig] != "-") {
            verdict = over[key] ? "no" : missing[key] ? "missing" : "yes"
            cell = cell " " verdict
            targets++
            if (verdict == "yes") within++
            else {
              sep = (fig in offs) ? "; " : ""
              offs[fig] = offs[fig] sep case_name[c] " (" (over[key] ? over[key] " of " runs[key] " runs" : verdict) ")"
            }
          }
          out = out " " cell " |"
        }
        print out
      }
      printf "\nWithin target in every run: %d of %d cells.\n", within, targets
      for (f = 1; f <= figures; f++) if (figure[f] in offs) print "- off target: " figure[f] ": " offs[figure[f]]
    }' "$@"
}

if [ "$runs" -gt 1 ]; then
  all="$(mktemp -d)"
  trap 'rm -rf "$all"' EXIT
  began=$SECONDS
  for i in $(seq "$runs"); do
    echo "## Run $i of $runs"
    echo
    RUNS=1 FIGURES="$all/run.$i" "$here/x11_bench.sh" "$build" "$program"
    echo
  done
  echo "## $runs runs: the range of each figure ($(((SECONDS - began) / 60)) min)"
  echo
  summarise "$all"/run.*
  exit 0
fi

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
hz="$(getconf CLK_TCK)"
pids=()
work="$(mktemp -d)"
figures="${FIGURES:-$work/figures}"
: >"$figures"
: >"$work/notes"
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
# A whole run takes about six minutes; past twenty-five the run is ended.
( trap 'kill $timer; exit' TERM
  sleep 1500 &
  timer=$!
  wait $timer && { echo "bench: out of time"; kill -TERM $$; } ) &
pids+=($!)

export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
options="$XDG_CONFIG_HOME/dunkadoo/Options.dat"

x() { timeout 5 xdotool "$@"; }
wait_gone() { for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done; return 1; }
note() { echo "$*" >>"$work/notes"; }

# User and system ticks of a /proc stat line (fields 14 and 15; the name in
# brackets may hold spaces).
ticks() {
  local -a field
  read -ra field <<<"${1##*) }"
  echo $((field[11] + field[12]))
}

# A look at a process's CPU time: the clock, the whole process's ticks
# (threads that ended included), then each thread's id, run time in ns
# (exact) and ticks. Nothing when the process is gone.
look() {
  local stat task ns
  { stat="$(<"/proc/$1/stat")"; } 2>/dev/null || return 0
  echo "time $EPOCHREALTIME"
  echo "group $(ticks "$stat")"
  for task in /proc/"$1"/task/*; do
    { read -r ns _ <"$task/schedstat" && stat="$(<"$task/stat")"; } 2>/dev/null || continue
    echo "thread ${task##*/} $ns $(ticks "$stat")"
  done
}

# ms per second between two looks. Exact when every thread of the first
# look lived to the second and the whole process's ticks agree with the
# threads'; otherwise a thread ended between them, and its part comes from
# the ticks, to one tick.
between_looks() {
  awk -v hz="$hz" -v first="$1" -v label="${case:-}" -v notes="$work/notes" '
    FNR == 1 { f = (FILENAME == first) ? 1 : 2; had[f] = 1 }
    $1 == "time" { t[f] = $2 }
    $1 == "group" { g[f] = $2 }
    $1 == "thread" { ns[f, $2] = $3; tk[f, $2] = $4; ids[f, $2] = 1; if (f == 2) last[$2] = 1; else was[$2] = 1 }
    END {
      if (!had[1] || !had[2] || t[2] <= t[1]) { print "missing"; exit }
      for (id in last) {
        threads++
        run += ns[2, id] - ((id in was) ? ns[1, id] : 0)
        lived += tk[2, id] - ((id in was) ? tk[1, id] : 0)
      }
      for (id in was) if (!(id in last)) ended++
      rest = g[2] - g[1] - lived
      coarse = ended || rest > threads + 1
      if (coarse) run += (rest > 0 ? rest : 0) * 1e9 / hz
      printf "%.3f\n", run / 1e6 / (t[2] - t[1])
      if (coarse) printf "%s: a thread ended inside a window: its part counted in ticks\n", label >>notes
    }' "$1" "$2"
}

# CPU ms per second of each PID over the next SECONDS, every thread counted,
# from /proc (perf's task clock counts a thread that starts and ends inside
# the window half as much again as it ran). A figure that cannot be had is
# "missing", never 0. Prints one figure per PID, in order.
cpu() {
  local span="$1" i j figure
  shift
  i=0
  for pid in "$@"; do
    look "$pid" >"$work/before.$i"
    i=$((i + 1))
  done
  sleep "$span"
  i=0
  for pid in "$@"; do
    look "$pid" >"$work/after.$i"
    i=$((i + 1))
  done
  for j in $(seq 0 $((i - 1))); do
    between_looks "$work/before.$j" "$work/after.$j"
  done
}

# start_x WxH COMPOSITOR: Xvfb of that size with openbox and the test
# wallpaper, and picom when asked; sets xserver and compositor_pid. The
# display numbers start at 170, above those people use by hand.
start_x() {
  local number=170
  xserver=""
  while [ -z "$xserver" ] && [ $number -lt 260 ]; do
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
    : >"$work/display"
    Xvfb ":$number" -displayfd 3 -noreset -nolisten tcp -screen 0 "${1}x24" 3>"$work/display" >/dev/null 2>&1 &
    xserver=$!
    for _ in $(seq 200); do [ -s "$work/display" ] || ! kill -0 $xserver 2>/dev/null && break; sleep 0.05; done
    # Another server may have taken the number meanwhile: try the next.
    [ -s "$work/display" ] || { stop $xserver; xserver=""; number=$((number + 1)); }
  done
  pids+=("$xserver")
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
    note "no options file after the first run"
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

# A ratio to its reference with two decimals, or "-" when either is missing.
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (a ~ /^-?[0-9.]+$/ && b ~ /^[0-9.]+$/ && b > 0) printf "%.2f", a / b; else print "-" }'
}
difference() { awk -v a="$1" -v b="$2" 'BEGIN { if (a ~ /^-?[0-9.]+$/ && b ~ /^-?[0-9.]+$/) printf "%.1f", a - b; else print "missing" }'; }

# row FIGURE MEASURED [REFERENCE-NAME REFERENCE [TARGET]]: one figure of this
# case; TARGET is the highest ratio to the reference that meets the goal.
# An empty measurement is a missing one.
row() {
  local measured="${2:-missing}" name="${3:--}" reference="${4:--}" target="${5:--}" r="-"
  [ "$reference" = "-" ] || { [ -n "$reference" ] || reference=missing; r="$(ratio "$measured" "$reference")"; }
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$case" "$1" "$measured" "$name" "$reference" "$r" "$target" >>"$figures"
}

# The rules' own waits between the title going and the game's window taking
# its playing size: leaving the title 200 ms, then 200 ms before the display
# is entered, and on the desktop 200 ms more before the ball is shown.
rule_waits() { [ "$1" = desktop ] && echo 600 || echo 400; }

# play DISPLAY: one game in that display: start-up, flying, at rest, memory,
# and for the desktop display the mover beside the resting game.
play() {
  local d="$1" game="" title="" answer="" entered="" shown="" fly_game="" fly_x="" fly_c="" rest_game="" rest_x="" rest_c=""
  local fly_wm="" rss="" peak="" beside_x="" beside_c="" net_rects=""
  cp "$work/options.$d" "$options"
  { read -r game; read -r title answer entered shown; } < <("$probe" play "$play_x" "$play_y" "$program")
  [ -n "${game:-}" ] && pids+=("$game")
  if [ -z "${entered:-}" ] || [ "$title" = timeout ]; then
    note "$case $d: the game did not start or did not answer the click"
    [ -n "${game:-}" ] && stop "$game"
    title="" answer="" entered="" shown=""
  else
    sleep 0.3
    read -r fly_game fly_x fly_c fly_wm < <(cpu $fly_seconds "$game" "$xserver" ${compositor_pid:-$xserver} \
      "$window_manager" | paste -sd' ')
    waited="$("$probe" still 30)"
    [ "$waited" = moving ] && note "$case $d: the ball did not come to rest"
    # The sound device closes 2 s after the last bounce's sound: at rest is
    # what follows, with the game's one thread.
    for _ in $(seq 150); do [ "$(ls /proc/"$game"/task | wc -l)" -le 1 ] && break; sleep 0.1; done
    read -r rest_game rest_x rest_c < <(cpu $rest_seconds "$game" "$xserver" ${compositor_pid:-$xserver} | paste -sd' ')
    read -r rss peak <<<"$(rss_mb "$game")"
    [ "$d" = desktop ] && [ "$case" = "$first_case" ] && memory_floor "$game" >"$work/floor"
    if [ "$d" = desktop ]; then
      net_rects="$("$probe" shape "Dunkadoo Net")"
      "$probe" mover 15 &
      local mover=$!
      pids+=("$mover")
      sleep 0.3
      read -r _ beside_x beside_c < <(cpu $ref_seconds "$mover" "$xserver" ${compositor_pid:-$xserver} | paste -sd' ')
      stop "$mover"
    fi
    stop "$game"
  fi
  printf '%-22s %-8s title %6s ms  answer %6s ms  entered %6s, ball %6s ms  fly %7s/%7s/%7s  rest %7s/%7s/%7s  rss %5s peak %5s  beside-mover X %s\n' \
    "$case" "$d" "$title" "$answer" "$entered" "$shown" "$fly_game" "$fly_x" "${compositor_pid:+$fly_c}" "$rest_game" "$rest_x" \
    "${compositor_pid:+$rest_c}" "$rss" "$peak" "${beside_x:--}"

  local display="$d"
  [ "$d" = full ] && display="full screen"
  row "$display flying: game" "$fly_game" mover "$mover_game" 1.2
  row "$display flying: X server" "$fly_x" "mover's X server" "$mover_x" 1.2
  row "$display flying: openbox" "$fly_wm" "managed mover's openbox" "$managed_wm"
  [ -n "$compositor_pid" ] && row "$display flying: picom" "$fly_c" "mover's picom" "$mover_c"
  row "$display at rest: game" "$rest_game" waker "$waker_cpu" 1.2
  row "$display at rest: game to a bare ticker" "$rest_game" ticker "$ticker_cpu"
  row "$display at rest: X server" "$rest_x" "ticker's X server" "$ticker_x"
  [ -n "$compositor_pid" ] && row "$display at rest: picom" "$rest_c" "ticker's picom" "$ticker_c"
  if [ "$d" = desktop ]; then
    # What the resting game's windows cost the X server when another window
    # moves: the mover's X server figure beside the game, less the game's
    # own at rest, to the mover alone.
    row "mover's X server beside the resting game, less the game's own" "$(difference "${beside_x:-}" "${rest_x:-}")" \
      "mover alone" "$mover_x"
    [ -n "$compositor_pid" ] && row "mover's picom beside the resting game, less the game's own" \
      "$(difference "${beside_c:-}" "${rest_c:-}")" "mover alone" "$mover_c"
    row "net window's outline: rectangles the X server holds" "$net_rects"
    desktop_rss="$rss"
    row "desktop resident MB" "$rss" "limit (MB)" 20 1
    row "desktop peak resident MB" "$peak" "limit (MB)" 20
  else
    # The ratio is the number of screens' worth of pixels kept beyond the
    # desktop display's memory.
    row "full screen resident MB beyond the desktop display's" "$(difference "${rss:-}" "${desktop_rss:-}")" \
      "one screen MB" "$screen_mb"
    row "full screen peak resident MB" "$peak" "one screen MB" "$screen_mb"
  fi
  row "$display start-up: title shown, ms" "$title" "limit (ms)" 100 1
  # The probe clicks the moment the title shows: how soon input is taken.
  row "$display start-up: the click at the title answered, ms" "$answer"
  row "$display start-up: the click answered, ms after the title showed" "$(difference "${answer:-}" "${title:-}")"
  # Entering play, from the title going: the game's window at its playing
  # size, then the served ball showing; beyond the rules' waits is ours.
  [ "$shown" = "-1.0" ] && shown=""
  [ "$entered" = "-1.0" ] && entered=""
  row "$display entering play: window at its playing size, ms" "$entered" "the rules' waits" "$(rule_waits "$d")"
  row "$display entering play: served ball shown, ms" "$shown" "the rules' waits" "$(rule_waits "$d")"
  local beyond
  beyond="$(difference "${shown:-}" "$(rule_waits "$d")")"
  row "$display entering play: ms beyond the rules' waits to the ball shown" "$beyond"
  eval "${d}_fly_game=\$fly_game ${d}_fly_x=\$fly_x ${d}_rest_game=\$rest_game ${d}_rest_x=\$rest_x"
}

# Figures that must not grow with the screen: the full screen's CPU time, to
# that of the first size with the same compositor and scale in this run.
declare -A first_of
flat_figures="full_fly_game full_fly_x full_rest_game full_rest_x"
flat_name() {
  case "$1" in
    full_fly_game) echo "full screen flying: game" ;;
    full_fly_x) echo "full screen flying: X server" ;;
    full_rest_game) echo "full screen at rest: game" ;;
    full_rest_x) echo "full screen at rest: X server" ;;
  esac
}

echo "program: $program"
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
echo "figures: CPU ms per second, game/X server/picom"
began=$SECONDS
first_case=""
first_size="${sizes%% *}"
for compositor in $compositors; do
  for size in $sizes; do
   for scale in $scales; do
    export DUNKADOO_SCALE=$scale
    # No figure of an earlier case may stand for one that failed.
    unset desktop_fly_game desktop_fly_x desktop_rest_game desktop_rest_x desktop_rss
    unset full_fly_game full_fly_x full_rest_game full_rest_x
    case="$size $compositor"
    screen="$size"
    if [ "$scale" != 1 ]; then
      case="$size $compositor x$scale"
      screen="$(awk -v s="$size" -v n="$scale" 'BEGIN { split(s, d, "x"); printf "%dx%d", d[1] * n, d[2] * n }')"
    fi
    [ -n "$first_case" ] || first_case="$case"
    screen_mb=$(awk -v s="$screen" 'BEGIN { split(s, d, "x"); printf "%.1f", d[1] * d[2] * 4 / 1048576 }')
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
    read -r ticker_cpu ticker_x ticker_c < <(cpu $ref_seconds "$ticker" "$xserver" ${compositor_pid:-$xserver} | paste -sd' ')
    stop "$ticker"
    "$probe" mover 15 &
    mover=$!
    pids+=("$mover")
    sleep 0.3
    read -r mover_game mover_x mover_c < <(cpu $ref_seconds "$mover" "$xserver" ${compositor_pid:-$xserver} | paste -sd' ')
    stop "$mover"
    # The same mover as a window the window manager manages, as the game's
    # are in the desktop display: each move then goes through openbox.
    "$probe" mover 15 managed &
    mover=$!
    pids+=("$mover")
    sleep 0.3
    read -r managed_game managed_x managed_c managed_wm < <(cpu $ref_seconds "$mover" "$xserver" \
      ${compositor_pid:-$xserver} "$window_manager" | paste -sd' ')
    stop "$mover"
    printf '%-22s bare wake every 60 ms %s; bare ticker %s, X server %s; bare mover %s, X server %s\n' \
      "$case" "$waker_cpu" "$ticker_cpu" "$ticker_x" "$mover_game" "$mover_x"
    row "bare waker (every 60 ms)" "$waker_cpu"
    row "bare ticker" "$ticker_cpu"
    row "bare ticker's X server" "$ticker_x"
    [ -n "$compositor_pid" ] && row "bare ticker's picom" "$ticker_c"
    row "bare mover" "$mover_game"
    row "bare mover's X server" "$mover_x"
    [ -n "$compositor_pid" ] && row "bare mover's picom" "$mover_c"
    row "managed mover's X server" "$managed_x" "mover's X server" "$mover_x"
    row "managed mover's openbox" "$managed_wm"
    play desktop
    play full
    stop_x
    for figure in $flat_figures; do
      key="$figure $compositor $scale"
      if [ "$size" = "$first_size" ]; then
        eval "first_of[\"\$key\"]=\${$figure:-}"
      else
        eval "now=\${$figure:-}"
        row "$(flat_name "$figure"), to $first_size" "$now" "$first_size" "${first_of[$key]:-}" 1.2
      fi
    done
    if [ "$scale" = 1 ]; then
      for figure in desktop_fly_game desktop_fly_x desktop_rest_game full_fly_game full_fly_x full_rest_game; do
        eval "x1_$figure=\${$figure:-}"
      done
    else
      # The same game on a screen with scale x scale times the pixels, to the
      # game at scale 1 in this run.
      for figure in desktop_fly_game desktop_fly_x desktop_rest_game full_fly_game full_fly_x full_rest_game; do
        eval "now=\${$figure:-} then=\${x1_$figure:-}"
        row "${figure//_/ } (scale $scale to 1)" "$now" "scale 1" "$then"
      done
    fi
   done
  done
done
echo "machine: load average $(cut -d' ' -f1-3 /proc/loadavg) at the end; $(((SECONDS - began) / 60)) min"
echo
# The table of this run, unless the runs' table follows.
[ -n "${FIGURES:-}" ] || summarise "$figures"
if [ -s "$work/floor" ]; then
  echo
  echo "resident memory of the desktop display ($first_case), MB by mapping:"
  cat "$work/floor"
fi
while read -r line; do echo "note: $line"; done <"$work/notes"
exit 0
