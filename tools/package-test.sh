#!/usr/bin/env bash
# The Debian package: made with CPack from a build folder, checked with
# lintian (no errors), and, as root, installed with apt, the installed game
# tested end to end, then removed again.
#   tools/package-test.sh BUILD_FOLDER
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
site="$(sed -n 's/^DUNKADOO_WEBSITE:STRING=//p' "$build/CMakeCache.txt")"

(cd "$build" && rm -f dunkadoo_*.deb && cpack -G DEB >/dev/null)
deb="$(ls "$build"/dunkadoo_*.deb)"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
# Warnings and notes are shown; an error fails the run.
lintian --fail-on error "$deb" 2>&1 | sed '/root privileges/d; s/^/lintian: /'
stray="$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | grep -vE '^\./usr/(games/dunkadoo|share/(applications|doc/dunkadoo|icons/hicolor|man/man6|metainfo)/)' || true)"
[ -z "$stray" ] || { echo "FAIL: the package holds files not of the game: $stray"; exit 1; }
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libsdl2 libx11 fonts-liberation2 fonts-dejavu-extra xdg-utils; do
  case "$depends" in *"$needed"*) ;; *) echo "FAIL: the package does not depend on $needed: $depends"; exit 1 ;; esac
done

if [ "$(id -u)" != 0 ]; then
  echo "not root: the package is not installed"
  exit 0
fi
# The install, the tests and the removal take the packages' lock, so that
# another build on this machine neither installs nor removes meanwhile.
exec 9>/var/lock/dunkadoo-packages.lock
flock 9
export DEBIAN_FRONTEND=noninteractive
remove() { apt-get remove -y -qq dunkadoo >/dev/null 2>&1 || true; }
trap remove EXIT
(cd "$build" && apt-get install -y -qq "./$(basename "$deb")" >/dev/null 2>"$build/apt-install.log") || { cat "$build/apt-install.log"; exit 1; }

status=0
check() { if "$@" >/dev/null 2>&1; then echo "ok: installed: $*"; else echo "FAIL: installed: $*"; status=1; fi; }
check test -x /usr/games/dunkadoo
# (Slimmed machines tell dpkg to leave manual pages out.)
grep -rqs 'path-exclude.*/usr/share/man' /etc/dpkg/dpkg.cfg.d/ || check man -w dunkadoo
check test -f /usr/share/applications/example.dunkadoo.Dunkadoo.desktop
check test -f /usr/share/metainfo/example.dunkadoo.Dunkadoo.metainfo.xml
for size in 16 24 32 48 64 128 256; do check test -f "/usr/share/icons/hicolor/${size}x$size/apps/dunkadoo.png"; done
bash "$top/tests/command_line.sh" /usr/games/dunkadoo "$site" || status=1
bash "$top/tests/x11/e2e.sh" none /usr/games/dunkadoo "$build/tests/x11" "$site" || status=1
remove
check test ! -e /usr/games/dunkadoo
exit $status
