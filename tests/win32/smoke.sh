#!/usr/bin/env bash
# Smoke test of dunkadoo.exe under Wine: it starts, shows the title, takes a
# click on the title's ball into play, and quits with exit code 0 on Escape;
# then a second start leaves the one game, and Alt+F4 keeps a changed option;
# at 192 dpi (the registry's LogPixels) the title is twice as large.
# Needs DISPLAY (an X server), WINEPREFIX, xdotool and ImageMagick. Every
# step is bounded in time.
set -u
exe="$1"
shots="${SMOKE_SHOTS:-$(dirname "$exe")/smoke-shots}"
mkdir -p "$shots"

fail() { echo "smoke: FAILED: $*"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

# The colour of a screen pixel as "R G B".
pixel() {
  import -window root "$shots/now.png" 2>/dev/null || return 1
  convert "$shots/now.png" -format '%[fx:int(255*p{'"$1,$2"'}.r)] %[fx:int(255*p{'"$1,$2"'}.g)] %[fx:int(255*p{'"$1,$2"'}.b)]' info:
}

# Waits up to $1 seconds for the pixel at ($2, $3) to satisfy the test $4,
# which reads the colour as $r $g $b.
wait_for() {
  local until=$((SECONDS + $1)) rgb=""
  while [ $SECONDS -lt $until ]; do
    if rgb="$(pixel "$2" "$3")"; then
      read -r r g b <<<"$rgb"
      eval "$4" && return 0
    fi
    sleep 0.5
  done
  echo "smoke: pixel ($2, $3) is ${rgb:-unreadable}"
  return 1
}

read -r width height < <(xdotool getdisplaygeometry) || fail "no X display"
import -window root "$shots/bare.png" 2>/dev/null || fail "no screenshot of the bare desktop"
# The box of what a screenshot shows besides the bare desktop: "W H X Y".
drawn_box() {
  convert "$shots/bare.png" "$1" -compose difference -composite -colorspace gray -threshold 0 -format '%@' info: |
    tr 'x+' '  '
}
# Without a task bar the work area is the screen; the title stands in its middle.
left=$((width / 2 - 273)) top=$((height / 2 - 90))

# Starts the game and waits for its title: the cream panel right of the ball.
start() {
  timeout 120 wine "$exe" &
  pid=$!
  wait_for 40 $((left + 361)) $((top + 36)) '[ $r -gt 230 ] && [ $g -gt 230 ] && [ $b -gt 200 ]' || fail "no title"
}
# Waits up to 20 s for the game to end; sets code (124: still running).
wait_exit() {
  code=124
  for _ in $(seq 1 40); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      code=$?
      break
    fi
    sleep 0.5
  done
}
# A click on the ball leaves the title for play: the panel goes and the net
# stands at the right edge. The pointer then rests on the net so that keys
# reach the game.
play() {
  xdotool mousemove $((left + 148)) $((top + 114)) click 1
  wait_for 20 $((left + 361)) $((top + 36)) '! { [ $r -gt 230 ] && [ $g -gt 230 ] && [ $b -gt 200 ]; }' || fail "the click did not leave the title"
  sleep 2
  xdotool mousemove $((width - 10)) $((height - 350))
  sleep 0.5
}

start
cp "$shots/now.png" "$shots/title.png"
read -r title_w title_h title_x title_y <<<"$(drawn_box "$shots/title.png")"
play
pixel 0 0 >/dev/null
cp "$shots/now.png" "$shots/play.png"
xdotool key Escape
wait_exit
[ $code = 0 ] || fail "exit code $code after Escape"

# M turns the help panel off, and the hide key hides the game (once the net
# is gone, the M before it was taken); a second start shows the game again,
# leaves it the one game and ends with 0; Alt+F4 closes the game, and the
# options file keeps the change (the help panel's switch is its last field).
options="$(find "$WINEPREFIX/drive_c/users" -name Options.dat | head -1)"
[ -n "$options" ] || fail "Escape wrote no options file"
printf 00001 | dd of="$options" bs=1 seek=110 conv=notrunc 2>/dev/null  # the panel on, whatever an earlier run left
start
play
pole_x=$((width - 10)) pole_y=$((height - 300))
read -r pr pg pb <<<"$(pixel $pole_x $pole_y)"
xdotool key m h
wait_for 20 $pole_x $pole_y '[ "$r $g $b" != "$pr $pg $pb" ]' || fail "the hide key did not hide the net"
timeout 60 wine "$exe"
second=$?
[ $second = 0 ] || fail "a second start ended with $second"
kill -0 "$pid" 2>/dev/null || fail "a second start ended the first game"
wait_for 20 $pole_x $pole_y '[ "$r $g $b" = "$pr $pg $pb" ]' || fail "a second start did not show the hidden game"
sleep 0.5
xdotool key alt+F4
wait_exit
[ $code = 0 ] || fail "exit code $code after Alt+F4"
field="$(dd if="$options" bs=1 skip=110 count=5 2>/dev/null)"
[ "$field" = 00000 ] || fail "Alt+F4 lost the changed option: help panel field '$field'"

# At 192 dpi the game draws itself at twice the resolution: the title window,
# 546 x 181 game pixels centred on the work area, is twice as wide and high
# on the screen, and so is what is drawn in it. A screen too small for it
# leaves this out.
dpi_key='HKCU\Control Panel\Desktop'
big=""
if [ "$width" -ge 1200 ] && [ "$height" -ge 800 ]; then
  timeout 60 wine reg add "$dpi_key" /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1
  timeout 60 wineserver -w
  left=$((width / 2 - 546)) top=$((height / 2 - 181))
  timeout 120 wine "$exe" &
  pid=$!
  if wait_for 40 $((left + 722)) $((top + 72)) '[ $r -gt 230 ] && [ $g -gt 230 ] && [ $b -gt 200 ]'; then
    cp "$shots/now.png" "$shots/title-192dpi.png"
    read -r big_w big_h big_x big_y <<<"$(drawn_box "$shots/title-192dpi.png")"
    near() { [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]; }
    near "$big_w" $((2 * title_w)) && near "$big_h" $((2 * title_h)) ||
      { timeout 60 wine reg add "$dpi_key" /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
        fail "at 192 dpi the title is ${big_w}x$big_h, at 96 dpi ${title_w}x$title_h"; }
    big="; at 192 dpi the title is ${big_w}x$big_h, twice ${title_w}x$title_h"
  fi
  timeout 60 wine "$exe" --quit
  wait_exit
  timeout 60 wine reg add "$dpi_key" /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
  timeout 60 wineserver -w
  [ -n "$big" ] || fail "no title at 192 dpi"
  [ $code = 0 ] || fail "exit code $code after --quit at 192 dpi"
fi
pid=""
echo "smoke: passed (title, click into play, Escape quits with 0; a second start shows the hidden game and leaves one; Alt+F4 keeps a changed option$big; shots in $shots)"
