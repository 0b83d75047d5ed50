#!/usr/bin/env bash
# Writes the package's Debian changelog, gzip -9n, from the git history of SOURCE_DIR: one entry
# for VERSION, a line a commit. Without git (a source tarball) the committed FALLBACK is used.
# Usage: changelog.sh SOURCE_DIR VERSION MAINTAINER FALLBACK OUTPUT.gz
set -euo pipefail
src=$1 version=$2 maintainer=$3 fallback=$4 out=$5
export LC_ALL=C.UTF-8 TZ=UTC

text=$(mktemp)
trap 'rm -f "$text" "$text.gz"' EXIT
if git -C "$src" rev-parse --verify -q HEAD >/dev/null 2>&1 &&
  [[ $(git -C "$src" rev-parse --show-toplevel) -ef $src ]]; then
  # The last commit's time, so the same history gives the same bytes on every machine.
  when=$(git -C "$src" log -1 --format=%ct)
  {
    echo "prokhodchik ($version) unstable; urgency=medium"
    echo
    # Oldest first, as a changelog is read; a merge says nothing its commits do not.
    git -C "$src" log --no-merges --reverse --format=%s | while IFS= read -r subject; do
      fold -s -w 74 <<<"$subject" | sed -e 's/ *$//' -e '1s/^/  * /' -e '2,$s/^/    /'
    done
    echo
    echo " -- $maintainer  $(date -R -d "@$when")"
  } >"$text"
else
  cp "$fallback" "$text"
fi
gzip -9n <"$text" >"$text.gz"
# Only a changed changelog touches the output, so nothing downstream is rebuilt for nothing.
if ! cmp -s "$text.gz" "$out"; then
  mkdir -p "$(dirname "$out")"
  cp "$text.gz" "$out"
fi
