#!/usr/bin/env bash
# Keeps the platform boundary honest: desktop system headers only inside
# their backend, and game code that knows no backend.
set -u
top="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$top" || exit 1
status=0
system=$(grep -rnE '#include *[<"](X11/|windows\.h|SDL2?/|SDL\.h|wayland)' src tools \
  | grep -vE '^src/platform/(x11|win32)/' )
if [ -n "$system" ]; then
  echo "desktop system headers outside their backend:"; echo "$system"; status=1
fi
game=$(grep -rnE '#include *"platform/(sim|x11|win32|draw)/' src/state src/app src/art src/physics src/game src/storage src/menu src/resources 2>/dev/null)
if [ -n "$game" ]; then
  echo "game code including a backend or drawing internals:"; echo "$game"; status=1
fi
exit $status
