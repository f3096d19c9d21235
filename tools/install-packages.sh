#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need (run as root).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export DEBIAN_FRONTEND=noninteractive
# Several builds may install at once: take turns on apt.
exec 9>/var/lock/dunkadoo-packages.lock
flock 9
apt-get update -qq
apt-get install -y -qq --no-install-recommends $(grep -v '^#' "$here/packages.txt")
