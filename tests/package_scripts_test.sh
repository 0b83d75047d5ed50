#!/usr/bin/env bash
# The package's build-time scripts on small fixtures: the changelog from a git history (or the
# committed one without git) and the man page's date taken from that changelog.
# Usage: package_scripts_test.sh SOURCE_DIR PROGRAM
set -euo pipefail
src=$(cd "$1" && pwd)
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
maintainer="The Prokhodchik developers <developers@prokhodchik.io>"
changelog() { "$src/scripts/changelog.sh" "$1" 9.8.7 "$maintainer" "$src/data/changelog" "$2"; }
parsed() { dpkg-parsechangelog -l "$1" -S "$2"; }

# A history with a subject longer than a line and a merge of a branch.
repo=$work/repo
long="Every cell of a wide maze is painted in one pass, so a fifty by fifty grid stays smooth while the wave plays at its highest speed"
export GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@example.org GIT_COMMITTER_NAME=t GIT_COMMITTER_EMAIL=t@example.org
git init -q -b main "$repo"
commit() { GIT_COMMITTER_DATE="$1" GIT_AUTHOR_DATE="$1" git -C "$repo" commit -q --allow-empty -m "$2"; }
commit "2025-06-01T10:00:00Z" "First maze"
git -C "$repo" checkout -q -b side
commit "2025-06-02T10:00:00Z" "$long"
git -C "$repo" checkout -q main
GIT_COMMITTER_DATE="2025-06-03T10:00:00Z" git -C "$repo" merge -q --no-ff -m "Merge side" side
commit "2025-06-04T09:30:00Z" "Last step"

changelog "$repo" "$work/history.gz"
zcat "$work/history.gz" >"$work/history"
[[ $(parsed "$work/history" Version) == 9.8.7 ]] || fail "the version is not the one given"
[[ $(parsed "$work/history" Maintainer) == "$maintainer" ]] || fail "the maintainer is not the one given"
[[ $(parsed "$work/history" Timestamp) == $(date -d 2025-06-04T09:30:00Z +%s) ]] ||
  fail "the date is not the last commit's"
items=$(parsed "$work/history" Changes | sed -n 's/^ *\* //p')
[[ $items == "First maze"*"Every cell"*"Last step" ]] || fail "not oldest first: $items"
grep -q 'Merge side' "$work/history" && fail "a merge is listed"
too_long=$(grep -v '^ -- ' "$work/history" | awk 'length > 80' || true)
[[ -z $too_long ]] || fail "lines over 80 characters: $too_long"
joined=$(sed -n '/\* Every cell/,/\* Last step/p' "$work/history" | sed '$d' | sed 's/^ *\*\? *//' | paste -sd' ')
[[ $joined == "$long" ]] || fail "the long subject is not kept whole: $joined"
cmp -s <(gzip -9n <"$work/history") "$work/history.gz" || fail "not gzip -9n"

# The same history again leaves the file alone, so nothing made from it is rebuilt.
touch -d 2000-01-01 "$work/history.gz"
changelog "$repo" "$work/history.gz"
[[ $(stat -c %Y "$work/history.gz") == $(date -d 2000-01-01 +%s) ]] || fail "an unchanged changelog is written again"

# Without git, and in a folder of someone else's repository, the committed changelog is used.
mkdir -p "$work/tarball" "$repo/vendor/prokhodchik"
for tree in "$work/tarball" "$repo/vendor/prokhodchik"; do
  changelog "$tree" "$work/fallback.gz"
  cmp -s <(zcat "$work/fallback.gz") "$src/data/changelog" || fail "$tree does not use data/changelog"
done

# The man page's date is the changelog's, whatever the clock says, and no display is needed.
export DISPLAY=:97
mkdir -p "$work/man"
date_of() { zcat "$1" | sed -n 's/^\.TH [^ ]* "1" "\([^"]*\)".*/\1/p'; }
"$src/scripts/manpage.sh" "$program" C.UTF-8 "$src/data/man/prokhodchik.h2m" "$work/history.gz" \
  "$work/locales" "$work/man/page.1.gz"
[[ $(date_of "$work/man/page.1.gz") == "June 2025" ]] || fail "page date: $(date_of "$work/man/page.1.gz")"
SOURCE_DATE_EPOCH=$(date -d 2001-03-04 +%s) "$src/scripts/manpage.sh" "$program" C.UTF-8 \
  "$src/data/man/prokhodchik.h2m" "$work/history.gz" "$work/locales" "$work/man/given.1.gz"
[[ $(date_of "$work/man/given.1.gz") == "March 2001" ]] || fail "SOURCE_DATE_EPOCH is not kept"
# Each page in its own language, from the program's help in that language, whatever language
# the builder's own LANGUAGE asks for.
LANGUAGE=ru "$src/scripts/manpage.sh" "$program" C.UTF-8 "$src/data/man/prokhodchik.h2m" \
  "$work/history.gz" "$work/locales" "$work/man/en.1.gz"
LANGUAGE=en "$src/scripts/manpage.sh" "$program" ru_RU.UTF-8 "$src/data/man/prokhodchik.ru.h2m" \
  "$work/history.gz" "$work/locales" "$work/man/ru.1.gz"
zgrep -q '^Show this help\.$' "$work/man/en.1.gz" || fail "the English page is not the English help"
zgrep -q '^Показать эту справку\.$' "$work/man/ru.1.gz" || fail "the Russian page is not the Russian help"
! zgrep -q 'Показать' "$work/man/en.1.gz" || fail "the English page has Russian help in it"
echo "ok: changelog from the history and without it; man page dated by the changelog"
