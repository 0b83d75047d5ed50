#!/usr/bin/env bash
# The window's catalogues against the sources already put through tr() (listed in
# i18n/checked-sources.txt): lupdate reads those files into a copy of the .ts files, and the check
# fails on a text that lupdate cannot place in its class, on a Russian text written outside tr(),
# on a text the English catalogue leaves untranslated, and on a text with a count whose Russian
# forms are missing. Usage: translations_check.sh SOURCE_ROOT [LUPDATE]
set -euo pipefail
export LC_ALL=C.UTF-8

root=${1:?usage: translations_check.sh SOURCE_ROOT [LUPDATE]}
lupdate=${2:-lupdate}
list=$root/i18n/checked-sources.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "translations: $*" >&2
  failed=1
}

mapfile -t listed < <(sed -e 's/#.*//' -e 's/[[:space:]]*$//' -e '/^$/d' "$list")
if ((${#listed[@]} == 0)); then
  fail "$list names no file"
  exit 1
fi
sources=()
for file in "${listed[@]}"; do
  if [[ ! -f $root/$file ]]; then
    fail "$file is listed in i18n/checked-sources.txt but does not exist"
    continue
  fi
  sources+=("$root/$file")
  # The class declarations, so that lupdate knows which classes have their own tr().
  if [[ $file == *.cpp && -f $root/${file%.cpp}.h ]]; then sources+=("$root/${file%.cpp}.h"); fi
done
((failed == 0)) || exit 1

cp "$root/i18n/prokhodchik_en.ts" "$root/i18n/prokhodchik_ru.ts" "$work/"
en=$work/prokhodchik_en.ts
ru=$work/prokhodchik_ru.ts
# Only the listed files' texts stay in the copies: the others' are dropped as obsolete.
if ! "$lupdate" -silent -source-language ru -no-obsolete -locations absolute "${sources[@]}" \
  -ts "$en" "$ru" 2>"$work/warnings"; then
  cat "$work/warnings" >&2
  fail "lupdate failed"
  exit 1
fi
# A tr() lupdate cannot give a class is looked up under another one at run time: never found.
if [[ -s $work/warnings ]]; then
  sed 's/^/translations: /' "$work/warnings" >&2
  fail "lupdate warns about the sources above"
fi

# Each message that Query selects in File, as "file:line: text".
report() {
  local file=$1 query=$2 why=$3 count i where text
  count=$(xmllint --xpath "count($query)" "$file")
  for ((i = 1; i <= count; i++)); do
    where=$(xmllint --xpath "string(($query)[$i]/location/@filename)" "$file")
    # lupdate writes the place relative to the catalogue's copy.
    where=$(realpath -m --relative-to="$root" "$work/$where")
    where+=:$(xmllint --xpath "string(($query)[$i]/location/@line)" "$file")
    text=$(xmllint --xpath "string(($query)[$i]/source)" "$file")
    fail "$where: $why: $text"
  done
}
report "$en" "//message[translation/@type='unfinished']" "no English translation"
report "$en" "//message[not(@numerus='yes')][translation[not(@type) and string-length(.)=0]]" \
  "an empty English translation"
report "$en" "//message[@numerus='yes'][translation[not(@type)]/numerusform[string-length(.)=0]]" \
  "an English plural form is empty"
report "$ru" "//message[@numerus='yes'][translation/@type='unfinished' or translation/numerusform[string-length(.)=0]]" \
  "its three Russian forms are missing"

# Every Russian text of a listed file must be a catalogue's source: one written outside tr() is
# never translated. Comments are left out; a text split over lines is checked piece by piece.
xmllint --xpath "//message/source/text()" "$en" >"$work/known" 2>/dev/null || true
for file in "${listed[@]}"; do
  while IFS= read -r hit; do
    line=${hit%%:*}
    literal=${hit#*:}
    literal=${literal:1:${#literal}-2}
    # As xmllint prints the catalogue's texts: C escapes undone, &, < and > escaped (the
    # replacements quoted: bash 5.2 reads a bare & in one as the text matched).
    piece=${literal//\\\"/\"}
    piece=${piece//&/'&amp;'}
    piece=${piece//</'&lt;'}
    piece=${piece//>/'&gt;'}
    while IFS= read -r part; do
      [[ -z $part ]] && continue
      if ! grep -qF -- "$part" "$work/known"; then
        fail "$file:$line: a Russian text outside tr(): \"$literal\""
        break
      fi
    done < <(printf '%s\n' "${piece//\\n/$'\n'}")
  done < <(sed -E 's#(^|[[:space:]])//.*$##' "$root/$file" | grep -nP '"(?:[^"\\]|\\.)*\p{Cyrillic}' |
    while IFS= read -r numbered; do
      n=${numbered%%:*}
      grep -oP '"(?:[^"\\]|\\.)*"' <<<"${numbered#*:}" | grep -P '\p{Cyrillic}' | sed "s/^/$n:/"
    done)
done

if ((failed)); then
  echo "translations: put the texts through tr(), run the target update_translations and translate" \
    "them in i18n/prokhodchik_en.ts (the forms of a count in i18n/prokhodchik_ru.ts too)" >&2
  exit 1
fi
echo "translations: ${#listed[@]} files, every text in the catalogues and translated"
