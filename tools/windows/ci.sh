#!/usr/bin/env bash
# Windows CI: cross-builds dunkadoo.exe and the Windows tests with mingw-w64,
# makes a Wine prefix in the build folder and runs the tests under Wine on
# an X display (the one in DISPLAY, or an Xvfb started here).
# Usage: tools/windows/ci.sh [BUILD_FOLDER]   (default build-windows)
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-$top/build-windows}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

if [ "$(id -u)" = 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  # Several builds may install at once: take turns on apt.
  exec 9>/var/lock/dunkadoo-packages.lock
  flock 9
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends \
    mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64 \
    googletest g++ libpng-dev cmake ninja-build xvfb xdotool imagemagick fonts-liberation2 unzip binutils >/dev/null
  exec 9>&-
fi

gtest_source=""
[ -d /usr/src/googletest ] && gtest_source=/usr/src/googletest
cmake -S "$top" -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DDUNKADOO_GTEST_SOURCE="$gtest_source" >/dev/null
cmake --build "$out"

# An X display: the one given if it answers, otherwise our own Xvfb.
xvfb_pid=""
if [ -z "${DISPLAY:-}" ] || ! timeout 10 xdotool getdisplaygeometry >/dev/null 2>&1; then
  for n in $(seq 77 99); do [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break; done
  # Large enough for the title at 192 dpi (1092 x 362 screen pixels).
  Xvfb ":$n" -noreset -nolisten tcp -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  for _ in $(seq 1 50); do timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.2; done
fi

export WINEPREFIX="$out/wineprefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
finish() {
  timeout 30 wineserver -k >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap finish EXIT

timeout 300 wineboot -i >/dev/null 2>&1
timeout 120 wineserver -w
# No crash dialog, no sound device, and windows Wine places itself (without a
# window manager, waiting for one only stalls).
timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
timeout 60 wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /t REG_SZ /d '' /f >/dev/null 2>&1
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
timeout 120 wineserver -w

# A patterned desktop, so that see-through pixels show something.
timeout 20 display -window root -size 64x64 pattern:checkerboard >/dev/null 2>&1 || true

(cd "$out" && ctest --output-on-failure --timeout 300)

# The zip: one stripped program with its icon and version details, the
# licence and the readme.
(cd "$out" && rm -f dunkadoo-*.zip && cpack -G ZIP >/dev/null)
zip="$(ls "$out"/dunkadoo-*-windows-x64.zip)"
folder="$(basename "$zip" .zip)"
listing="$(unzip -Z1 "$zip" | sort | tr '\n' ' ')"
[ "$listing" = "$folder/LICENSE.txt $folder/README.txt $folder/dunkadoo.exe " ] ||
  { echo "FAIL: the zip holds: $listing"; exit 1; }
! x86_64-w64-mingw32-objdump -h "$out/dunkadoo.exe" | grep -q debug || { echo "FAIL: dunkadoo.exe is not stripped"; exit 1; }
icons="$(identify -format '%m %w\n' "$out/src/platform/win32/dunkadoo.ico" 2>/dev/null | tr '\n' ' ')"
[ "$icons" = "ICO 16 ICO 24 ICO 32 ICO 48 ICO 64 PNG 256 " ] || { echo "FAIL: the program's icon holds: $icons"; exit 1; }
details="$(strings -e l "$out/dunkadoo.exe")"
for field in ProductName Dunkadoo FileVersion ProductVersion FileDescription LegalCopyright; do
  grep -qx "$field" <<<"$details" || { echo "FAIL: dunkadoo.exe has no \"$field\" in its version details"; exit 1; }
done
echo "zip: $(basename "$zip"), $(stat -c %s "$zip") bytes; dunkadoo.exe $(stat -c %s "$out/dunkadoo.exe") bytes, stripped, with its details"
