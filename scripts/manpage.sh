#!/usr/bin/env bash
# Makes the program's man page, gzip -9n, from its own --help and --version with help2man, so
# the page cannot drift from the program; INCLUDE adds what --help does not say (the window).
# The page's date is the changelog's, so the same sources give the same bytes.
# Usage: manpage.sh PROGRAM LOCALE INCLUDE CHANGELOG.gz LOCALE_DIR OUTPUT.gz
set -euo pipefail
program=$1 locale=$2 include=$3 changelog=$4 locales=$5 out=$6

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  zcat "$changelog" >"$work/changelog"
  SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/changelog" -S Timestamp)
  export SOURCE_DATE_EPOCH
fi
# help2man's own headings follow the locale; a build machine need not have it generated, so it
# is compiled into the build folder (C.UTF-8 is built into the C library).
if [[ $locale != C.UTF-8 ]]; then
  if [[ ! -d $locales/$locale ]]; then
    mkdir -p "$locales"
    localedef -i "${locale%%.*}" -f "${locale#*.}" "$locales/$locale"
  fi
  export LOCPATH=$locales
fi
# The program speaks the locale's language; a LANGUAGE of the builder's own would override it.
language=(-u LANGUAGE)
[[ $locale == C.* ]] || language=(LANGUAGE="${locale%%_*}")
# No display: the help must never need one, and a build must never open a window.
env -u DISPLAY -u WAYLAND_DISPLAY "${language[@]}" help2man --no-info --locale="$locale" --section=1 \
  --include="$include" --output="$work/page.1" "$program"
grep -q '^\.TP' "$work/page.1" || { echo "manpage: no options in the help of $program" >&2; exit 1; }
gzip -9n <"$work/page.1" >"$out"
