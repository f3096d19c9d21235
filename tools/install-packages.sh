#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need (run as root).
#   tools/install-packages.sh [run] [build] [test]    (no group: all three)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
groups="${*:-run build test}"
for group in $groups; do
  case "$group" in run | build | test) ;; *) echo "usage: $0 [run] [build] [test]" >&2; exit 2 ;; esac
done
# The packages of the groups asked for ("## NAME" starts a group).
packages=$(awk -v groups=" $groups " '
  /^## / { group = $2; next }
  /^#/ || NF == 0 { next }
  index(groups, " " group " ") { print }' "$here/packages.txt")
export DEBIAN_FRONTEND=noninteractive
# Several builds may install at once: take turns on apt.
exec 9>/var/lock/dunkadoo-packages.lock
flock 9
apt-get update -qq
apt-get install -y -qq --no-install-recommends $packages
