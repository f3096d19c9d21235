#!/usr/bin/env bash
# End-to-end tests of the full-screen display as a first start plays it: the
# background-picture option on and no BACK.BMP, so the game plays over the
# frozen desktop. Xvfb with openbox, optionally with the picom compositor;
# xdotool plays and the balls on screenshots are counted.
#
#   fullscreen.sh none|picom PROGRAM TOOLS_DIR
#
# Exits 77 (skipped) without Xvfb.
set -u
compositor="$1" program="$2" tools="$3"

source "$(dirname "$0")/harness.sh"
need_tools xdotool import xmessage
start_desktop "$compositor"
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy

# The court below the help panel, the net picture (862,191)-(1024,563) left
# out: a ball may come to rest under it. The screen has no task bar: the work
# area is the whole 1024 x 768.
court="0 112 1024 768"
# The blobs on the court, one "PIXELS LEFT TOP RIGHT BOTTOM" line each.
court_blobs() {
  "$tools/shot_check" "$work/shot.png" balls $court | awk 'NR > 1 && !($4 > 862 && $3 < 563 && $5 > 191)'
}
# Whether the court shows exactly one ball, and nothing else: one blob, no
# larger than the ball's 51-pixel square. Two screenshots in a row must agree.
one_ball() {
  local blobs count pixels left top right bottom
  for _ in 1 2; do
    shot_file
    blobs="$(court_blobs)"
    count=0
    [ -n "$blobs" ] && count=$(wc -l <<<"$blobs")
    seen="$count blobs: $(echo $blobs)"
    [ "$count" = 1 ] || return 1
    read -r pixels left top right bottom <<<"$blobs"
    [ "$pixels" -ge 1000 ] && [ $((right - left)) -le 51 ] && [ $((bottom - top)) -le 51 ] || return 1
    ball_x=$(((left + right) / 2)) ball_y=$(((top + bottom) / 2)) ball_top=$top
    sleep 0.1
  done
}
# Waits until the one ball on the court lies still; sets ball_x, ball_y. At most about 20 s.
wait_for_one_ball_at_rest() {
  local previous=""
  for _ in $(seq 40); do
    if one_ball && [ "$previous" = "$ball_x $ball_y" ]; then return 0; fi
    previous="$ball_x $ball_y"
    sleep 0.05
  done
  return 1
}
# Waits until one ball shows on the court; at most about 3 s.
wait_for_one_ball() {
  for _ in $(seq 10); do one_ball && return 0; sleep 0.05; done
  return 1
}
# A check that the ball is served anew and one ball shows: a little after the
# serve, while the new ball flies from the middle, and once it rests.
check_one_ball() {
  sleep 0.5
  if wait_for_one_ball; then
    wait_for_one_ball_at_rest && pass "$1: one ball" || fail "$1: the ball never came to rest alone: $seen"
  else
    fail "$1: not one ball on the court: $seen"
  fi
}

# A fresh folder for the game's files: the game starts as a new player meets it.
start
wait_for_drawing >/dev/null
click_play
check_one_ball "the first serve"

# M serves the ball anew; the help panel comes and goes with it.
help="10 10 310 110"
for i in 1 2 3; do
  wait_for_one_ball_at_rest
  xdotool key m
  check_one_ball "M ($i)"
  read -r count _ <<<"$(shot $help)"
  panel[$i]=$count
done
# The first M takes away a panel drawn by a repaint before it, or none.
if { [ "${panel[1]}" = 0 ] && [ "${panel[2]}" -ge 25000 ] && [ "${panel[3]}" = 0 ]; } ||
   { [ "${panel[1]}" -ge 25000 ] && [ "${panel[2]}" = 0 ] && [ "${panel[3]}" -ge 25000 ]; }; then
  pass "M shows and takes away the help panel"
else
  fail "help panel after each M: ${panel[*]} pixels"
fi

# A window of another program passes over the game.
wait_for_one_ball_at_rest
xmessage -geometry 300x120+400+200 "passing over" 2>/dev/null &
pids+=($!)
passing=$!
# Gone once it has shown, however late a busy window manager maps it.
timeout 10 xdotool search --sync --onlyvisible --name '^xmessage$' >/dev/null 2>&1
kill $passing
check_one_ball "a window passing over"

# A still release: the ball lifted, held still, let go without a move falls at once.
wait_for_one_ball_at_rest
x=$ball_x y=$ball_y
drag_ball $x $y 0.05 0.4 $x $((y - 60)) $x $((y - 120)) $x $((y - 180))
held=$((y - 180 - 25))
sleep 0.3
if one_ball && [ "$ball_top" -gt $((held + 20)) ]; then
  pass "a still release falls at once"
else
  fail "still release: held with its top at $held, then $seen"
fi
# A release on the move flies on from where it was let go: thrown up and
# towards the wider side, it leaves the column it was let go in, where a ball
# that hung or dropped would stay. The column, unlike the height, does not
# depend on how late a screenshot comes.
wait_for_one_ball_at_rest
x=$ball_x y=$ball_y dir=1
[ "$x" -gt 512 ] && dir=-1
throw_ball $x $y $((dir * 90)) -180 200
let_go=$((x + dir * 90))
moved=""
for _ in $(seq 8); do
  if one_ball && [ $(((ball_x - let_go) * dir)) -gt 40 ]; then moved=1; break; fi
  sleep 0.05
done
if [ -n "$moved" ]; then
  pass "a release on the move throws at once"
else
  fail "moving release: let go with its centre at x $let_go, then $seen"
fi

# A release on the rim takes the ball off the rim and serves it anew. The
# front rim is at (909, 425); the ball held with its corner at (885, 410).
rim="870 400 950 475"
wait_for_one_ball_at_rest
read -r before _ <<<"$(shot $rim)"
drag_ball $ball_x $ball_y 0.05 0.3 600 500 800 450 898 423
for _ in $(seq 30); do
  read -r after _ <<<"$(shot $rim)"
  [ "$after" = "$before" ] && break
  sleep 0.1
done
[ "$after" = "$before" ] && pass "a release on the rim leaves no ball there" ||
  fail "rim release: $before pixels of the net there before, $after after"
check_one_ball "the serve after the rim release"

# A 2 MIN CLOCK game, last, so that the checks above play in free play
# however slowly a loaded machine runs them: GO! on its instructions, then
# its game-over panel's OK.
wait_for_one_ball_at_rest
xdotool mousemove $ball_x $ball_y click 3
wait_for_panel 160 300 && click_panel 80 28 # GAMES
wait_for_panel 175 175 && click_panel 80 28 # STANDARD
wait_for_panel 220 175 && click_panel 80 28 # 2 MIN CLOCK
wait_for_panel 240 180 && click_panel 60 150 # OK under the player's name
if wait_for_panel 285 110; then
  click_panel 140 50
  check_one_ball "GO!"
else
  fail "the instructions never showed: $shown"
fi

# The clock runs out two minutes after GO!.
for _ in $(seq 30); do wait_for_panel 280 150 && break; done
if wait_for_panel 280 150; then
  click_panel 140 75
  check_one_ball "OK after the game"
else
  fail "the game-over panel never showed: $shown"
fi
kill -TERM "$game"
wait_exit

# Nothing can be saved: the folder for the files is a file, or there is no
# folder at all. The title shows the message on its light box above its top
# left corner, and standard error says where the game tried to save.
echo "not a folder" >"$work/not-a-folder"
for case in folder-is-a-file no-folder; do
  if [ $case = folder-is-a-file ]; then
    settings=(XDG_CONFIG_HOME="$work/not-a-folder") folder="$work/not-a-folder/dunkadoo"
  else
    settings=(-u HOME -u XDG_CONFIG_HOME) folder="~/.config/dunkadoo (neither XDG_CONFIG_HOME nor HOME is set)"
  fi
  env "${settings[@]}" "$program" >"$work/out.log" 2>"$work/err.log" &
  game=$!
  pids+=("$game")
  # The title comes first; the message's box then becomes the top left of the drawing.
  for _ in $(seq 30); do
    read -r _ left top _ <<<"$(wait_for_drawing)"
    read -r count _ <<<"$("$tools/shot_check" "$work/shot.png" $left $top $((left + 100)) $((top + 15)))"
    colour="$("$tools/shot_check" "$work/shot.png" $((left + 1)) $((top + 1)))"
    [ "$count" = 1500 ] && [ "$colour" = FFFFE1 ] && break
    sleep 0.1
  done
  [ "$count" = 1500 ] && [ "$colour" = FFFFE1 ] && pass "$case: the message shows on its box" ||
    fail "$case: the message's box at ($left,$top): $count pixels off the wallpaper, $colour in its corner"
  said="dunkadoo: could not save Options.dat in $folder"
  grep -qxF "$said" "$work/err.log" && pass "$case: standard error says where" ||
    fail "$case: standard error: $(cat "$work/err.log")"
  kill -TERM "$game"
  wait_exit
done

[ $failures = 0 ] && echo "all passed" || echo "$failures failed"
exit $((failures > 0))
