#!/usr/bin/env bash
# The whole test suite: installs what it needs (as root), builds the game
# normally and with AddressSanitizer + UndefinedBehaviorSanitizer and runs
# every test in both builds, makes the Debian package and tests it installed,
# then cross-builds the Windows program, runs its tests under Wine and makes
# its zip.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
if [ "$(id -u)" = 0 ]; then "$top/tools/install-packages.sh"; fi
jobs="$(nproc)"
"$top/tools/build.sh" "$top/build"
(cd "$top/build" && ctest --output-on-failure -j "$jobs")
# The Debian package: lintian, and (as root) installed and played end to end.
bash "$top/tools/package-test.sh" "$top/build"
"$top/tools/build.sh" "$top/build-sanitize" -DDUNKADOO_SANITIZE=ON
(cd "$top/build-sanitize" && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$top/tools/lsan.supp:print_suppressions=0" UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")
# The Windows program, cross-built and run under Wine.
bash "$top/tools/windows/ci.sh" "$top/build-windows"
