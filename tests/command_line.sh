#!/usr/bin/env bash
# The program's command line: help and version answer, anything else is
# refused with exit code 2, and none of them needs or opens a display.
#   command_line.sh PROGRAM SITE
set -u
program="$1" site="$2"
failures=0 extra=""
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAIL: $1: expected [$2], got [$3]"; failures=$((failures + 1)); fi
}
run() {  # run ARGS...: sets code, out, err
  out="$(env -u DISPLAY -u DUNKADOO_WEBSITE $extra "$program" "$@" 2>"$errors")"
  code=$?
  err="$(cat "$errors")"
}

run --version
check "--version exits 0" 0 "$code"
check "--version prints the version and the site" "dunkadoo 3.07
$site" "$out"

extra="DUNKADOO_WEBSITE=http://127.0.0.1:8080/" run --version
check "--version names the site the environment gives" "http://127.0.0.1:8080" "$(tail -n1 <<<"$out")"

run --help
check "--help exits 0" 0 "$code"
check "--help prints the usage" "Usage: dunkadoo [--quit | --help | --version]" "$(head -n1 <<<"$out")"
check "--help prints nothing on standard error" "" "$err"

for args in --bogus -x "extra" "--quit extra" "--version=3"; do
  # shellcheck disable=SC2086
  run $args
  check "'$args' exits 2" 2 "$code"
  check "'$args' prints nothing on standard output" "" "$out"
  check "'$args' names the fault" "dunkadoo:" "${err%% *}"
  check "'$args' then prints the usage" "Usage: dunkadoo [--quit | --help | --version]" "$(sed -n 2p <<<"$err")"
done

# Without a display the game itself cannot start: it says so.
run
check "no display: exits 1" 1 "$code"
check "no display: says so" "dunkadoo: no X display to play on (DISPLAY is not set)" "$err"

[ "$failures" = 0 ]
