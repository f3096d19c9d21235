#!/usr/bin/env bash
# End-to-end tests of the game on a real X server (Xvfb) with a window
# manager, optionally with a compositor, xdotool as the player and
# screenshots taken with `import -window root`.
#
#   e2e.sh none|picom PROGRAM TOOLS_DIR SITE
#
# SITE is the web-site address the game was built with. Exits 77 (skipped)
# without Xvfb.
set -u
compositor="$1" program="$2" tools="$3" site="$4"

source "$(dirname "$0")/harness.sh"
need_tools xdotool import xclip iconv
start_desktop "$compositor"

export XDG_CONFIG_HOME="$work/config"
mkdir -p "$work/bin"
# A stand-in browser that records what it was asked to open.
printf '#!/bin/sh\nprintf "%%s|%%s\\n" "$#" "$1" >>"%s/links"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"

# What the game's files hold now, to tell later whether anything rewrote them
# (the first run itself writes both files with their defaults).
files_state() {
  (cd "$XDG_CONFIG_HOME/dunkadoo" 2>/dev/null && ls -A | sort | while read -r f; do echo "$f $(cksum < "$f")"; done)
}

# --- Helpers for the game ----------------------------------------------

options="$XDG_CONFIG_HOME/dunkadoo/Options.dat"

# The screen left of the net picture: only the ball is drawn there.
court="0 0 862 768"
# The net picture stands at the right edge of the work area, 205 rows above
# its bottom: 162 x 372 pixels.
net="862 191 1024 563"
# Several screenshots in a row, each a clean ball in a new place.
ball_flies() {
  local last="" good=0 count left top right bottom
  for i in 1 2 3 4 5; do
    read -r count left top right bottom <<<"$(shot $court)"
    if is_ball "$count" "$left" "$top" "$right" "$bottom" && [ "$last" != "$left $top" ]; then
      good=$((good + 1))
    else
      echo "  shot $i: $count pixels in ($left,$top)-($right,$bottom)"
    fi
    last="$left $top"
  done
  [ $good = 5 ]
}
# Waits until the stand-in browser has been asked for N links; at most about 5 s.
wait_for_links() {
  for _ in $(seq 100); do
    [ "$(cat "$work/links" 2>/dev/null | wc -l)" -ge "$1" ] && return 0
    sleep 0.05
  done
  return 1
}
# The game's child processes (the browsers it started), with their states.
children() { ps -o pid=,stat=,args= --ppid "$game"; }
# The score transfer with the built-in high-score lists, as Latin-1, without
# its 13 random characters after "&QZT211": the leaders' names, padded to 20
# and with the top bit set, and their scores 0, 600, 0 as shifted digits.
high() { printf '%-20s' "$1" | LC_ALL=C tr '\000-\177' '\200-\377'; }
transfer_tail="$(high 'Rim Rocket')~AAAAA~$(high 'Fast Break')~AAGAA~$(high '..STREAKER..')~AAAAA~....STEP 2 Done."
# Whether the clipboard, read as Latin-1 (STRING) and as UTF-8, holds that text.
clipboard_is_transfer() {
  local LC_ALL=C latin1 utf8
  latin1="$(timeout 5 xclip -o -selection clipboard -t STRING 2>&1)"
  utf8="$(timeout 5 xclip -o -selection clipboard 2>&1)"
  clipboard="$utf8"
  [[ "$latin1" =~ ^\&QZT211[A-r]{13}(.*)$ ]] && [ "${BASH_REMATCH[1]}" = "$transfer_tail" ] &&
    [ "$utf8" = "$(printf '%s' "$latin1" | iconv -f ISO-8859-1 -t UTF-8)" ]
}

# --- The cases ---------------------------------------------------------

# Without a display: a clear message and exit code 1.
out="$(DISPLAY= "$program" 2>&1)"; code=$?
[ $code = 1 ] && [[ "$out" == *display* ]] && pass "no display" || fail "no display: code $code, '$out'"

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
[ "$(stat -c %s "$options" 2>/dev/null)" = 115 ] || fail "the first run wrote no options file"

# The full-screen display over the frozen desktop, the shot zone off so
# that the court shows only the ball.
set_option $shot_zone_field 00000
start
wait_for_drawing >/dev/null
click_play
wait_for_ball && ball_flies && pass "full screen: the ball flies over the frozen desktop" ||
  fail "full screen: ball flight"
read -r count _ <<<"$(shot $net)"
[ "$count" -ge 10000 ] || fail "full screen: the net picture is missing ($count pixels)"
# The hide key hides the game and brings it back.
xdotool key h
for _ in $(seq 40); do
  read -r count _ <<<"$(shot)"
  [ "$count" = 0 ] && break
  sleep 0.05
done
xdotool key h
wait_for_ball
read -r count2 _ <<<"$(shot $net)"
[ "$count" = 0 ] && [ "$count2" -ge 10000 ] && pass "hide key hides and restores" || fail "hide key: $count then $count2"
# Escape ends the game and writes the options file.
touch -d 2001-01-01 "$options"
xdotool key Escape
wait_exit
if [ "$code" = 0 ] && [ "$(stat -c %Y "$options")" -gt "$(date -d 2001-01-02 +%s)" ] && [ "$(stat -c %s "$options")" = 115 ]; then
  pass "Escape exits 0 and writes the options file"
else
  fail "Escape: code $code, options file $(stat -c '%s bytes, %y' "$options"): $(grep -A4 -m3 "ERROR\|leak of" "$work/err.log")"
fi

# The desktop display: the ball and the net are windows of their own over
# the live desktop.
set_option $background_picture_field 00000
rm -f "$work/audio.raw"
start
wait_for_drawing >/dev/null
click_play
wait_for_ball && ball_flies && pass "desktop: the ball flies with the wallpaper around it" || fail "desktop: ball flight"
read -r count left top right bottom <<<"$(shot $net)"
# The net window shows its picture, and the desktop through its see-through part.
[ "$count" -ge 10000 ] && [ "$count" -le 40000 ] && pass "desktop: the wallpaper shows around the net" ||
  fail "desktop: net window shows $count pixels"
# The bounces were heard: the disk audio driver wrote samples that are not silence.
wait_for_rest
[ "$(tr -d '\0' <"$work/audio.raw" 2>/dev/null | wc -c)" -gt 1000 ] && pass "a bounce writes sound" ||
  fail "sound: $(stat -c %s "$work/audio.raw" 2>&1)"
# Two seconds after the last sound the device closes, off the main thread,
# and the resting game is one thread again.
threads() { ls "/proc/$game/task" 2>/dev/null | wc -l; }
for _ in $(seq 150); do [ "$(threads)" = 1 ] && break; sleep 0.1; done
[ "$(threads)" = 1 ] && pass "the sound device closes after the bounces" || fail "sound: $(threads) threads at rest"
# A drag straight up, and the ball flies on from where it was let go.
if wait_for_rest; then
  throw_up
else
  fail "throw: the ball never came to rest"
fi
# A right click on the resting ball opens menu mode: play stops, the net
# window goes and the main menu stands beside the ball.
if wait_for_rest; then
  xdotool mousemove $ball_x $ball_y click 3
  wait_for_panel 160 300 && pass "right click opens the main menu" || fail "right click: $shown"
else
  fail "right click: the ball never came to rest"
fi
# INTERNET, then TRANSFER: the high scores go on the clipboard, where another
# program reads them, and the transfer page to the browser; then CONTACT US
# opens its page. The menu stays up, and every browser started is reaped.
click_panel 80 107
if wait_for_panel 310 255; then
  click_panel 155 147
  wait_for_links 1
  clipboard_is_transfer && pass "TRANSFER puts the high scores on the clipboard" ||
    fail "clipboard: '$clipboard'"
  click_panel 155 187
  wait_for_links 2
  expected="$(printf '1|%s\n' "$site/Transfer.htm" "$site/FeedTop.htm")"
  [ "$(cat "$work/links" 2>/dev/null)" = "$expected" ] && pass "links go to xdg-open as its one argument" ||
    fail "links: $(cat "$work/links" 2>&1)"
  wait_for_panel 310 255 || fail "the internet menu went after its links: $shown"
  for _ in $(seq 60); do [ -z "$(children)" ] && break; sleep 0.05; done
  [ -z "$(children)" ] || fail "xdg-open left behind (Z: never reaped): $(children)"
else
  fail "INTERNET: the internet menu never showed: $shown"
fi
# LAST MENU, GAMES, STANDARD, 2 MIN CLOCK and Change open the name entry. The
# caret blinks over the black field as the inverse of what it covers: white
# in the free cell after four letters.
click_panel 80 230
wait_for_panel 160 300 && click_panel 80 27
wait_for_panel 175 175 && click_panel 80 27
wait_for_panel 220 175 && click_panel 80 27
wait_for_panel 240 180 && click_panel 170 155
if wait_for_panel 300 240; then
  xdotool type --delay 50 WWWW
  # Until the cell has shown both, however late the letters arrive.
  seen=""
  for _ in $(seq 40); do
    seen+=" $(shot $((panel_x + 71)) $((panel_y + 76)))"
    [[ "$seen" == *FFFFFF* ]] && [[ "$seen" == *000000* ]] && break
    sleep 0.1
  done
  [[ "$seen" == *FFFFFF* ]] && [[ "$seen" == *000000* ]] && pass "the caret blinks, inverting the black field" ||
    fail "caret: the free cell showed$seen"
else
  fail "name entry never showed: $shown"
fi
kill -TERM "$game"
wait_exit

# The X server goes away: a message, a non-zero exit, no hang.
rm -rf "$XDG_CONFIG_HOME"
start
wait_for_drawing >/dev/null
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
