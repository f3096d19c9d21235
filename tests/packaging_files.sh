#!/usr/bin/env bash
# The installed files that desktops and package tools read: the manual page
# renders without a warning, the desktop entry and the AppStream metadata
# validate, and each icon has its size. Exits 77 (skipped) without the tools.
#   packaging_files.sh BUILT_FOLDER SOURCE_FOLDER   (build's and source's packaging/)
set -u
built="$1" source="$2"
for tool in groff man desktop-file-validate appstreamcli identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
failures=0
check() {  # check WHAT OUTPUT: passes when the tool printed nothing
  if [ -z "$2" ]; then echo "ok: $1"; else echo "FAIL: $1:"; echo "$2"; failures=$((failures + 1)); fi
}

check "groff -ww finds nothing in the manual page" "$(groff -ww -man -z "$built/dunkadoo.6" 2>&1)"
# The check lintian makes: man's own warnings at 80 columns.
check "man -l renders the page without warnings" \
  "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$built/dunkadoo.6" 2>&1 >/dev/null)"
check "the desktop entry validates" "$(desktop-file-validate "$source/example.dunkadoo.Dunkadoo.desktop" 2>&1)"
# Only notes may remain (our domain's top-level name is not one it knows).
check "the metadata validates" \
  "$(appstreamcli validate --no-net --no-color "$built/example.dunkadoo.Dunkadoo.metainfo.xml" 2>&1 | grep -E '^[EW]:')"
for size in 16 24 32 48 64 128 256; do
  check "the ${size}px icon is ${size}x$size with alpha" \
    "$(identify -format '%w %h %[channels]\n' "$built/icons/${size}x$size/dunkadoo.png" | grep -vx "$size $size srgba")"
done
[ "$failures" = 0 ]
