#!/usr/bin/env bash
# Every real maze file from the course repositories opens and solves from the command line (told
# in Russian) with the answer worked out apart from the program (tests/data/real/expected.txt).
set -uo pipefail
set -f # options such as --finish $ are words, not patterns
program=$1
data=$2
failures=0

while read -r name grenades rows cols rest; do
  [[ -z $name || $name == \#* ]] && continue
  read -r -a options <<<"$rest"
  out=$(timeout 20 env -u DISPLAY -u LANGUAGE LC_ALL=ru_RU.UTF-8 "$program" --solve "$data/$name" "${options[@]}" 2>&1)
  status=$?
  first=${out%%$'\n'*}
  picture=$(tail -n +2 <<<"$out")
  widths=$(awk '{ print length($0) }' <<<"$picture" | sort -u)
  if [[ $status != 0 || $first != "Гранат потрачено: $grenades" ]]; then
    echo "FAIL $name: status $status, «$first» (want «Гранат потрачено: $grenades»)"
    failures=$((failures + 1))
  elif [[ $(wc -l <<<"$picture") != "$rows" || $widths != "$cols" ]]; then
    echo "FAIL $name: the picture is not $rows x $cols:"
    echo "$picture"
    failures=$((failures + 1))
  else
    echo "ok   $name: $grenades"
  fi
  # One grenade fewer than it needs is too few.
  if ((grenades > 0)); then
    out=$(timeout 20 env -u DISPLAY -u LANGUAGE LC_ALL=ru_RU.UTF-8 "$program" --solve "$data/$name" "${options[@]}" \
      --grenades $((grenades - 1)) 2>&1)
    status=$?
    if [[ $status != 1 || $out != "Безысходность" ]]; then
      echo "FAIL $name with $((grenades - 1)) grenades: status $status, «$out»"
      failures=$((failures + 1))
    fi
  fi
done <"$data/expected.txt"

((failures == 0)) || { echo "$failures failed"; exit 1; }
