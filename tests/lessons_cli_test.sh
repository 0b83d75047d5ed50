#!/usr/bin/env bash
# The lesson commands run as a teacher runs them: generated files, class variants with their PDF,
# and handed-in ways checked. Usage: lessons_cli_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/cli_helpers.sh" "$1"
# The language of the runs below: a check may set language=("${english[@]}").
language=("${russian[@]}")
# No display: the commands never open a window; a PDF is painted offscreen.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE "${language[@]}" \
    XDG_RUNTIME_DIR="$work/run" \
    timeout 10 "$program" "$@"
}
# expect NAME STATUS STDOUT STDERR -- ARGS...
expect() {
  local name=$1 status=$2 out=$3 err=$4
  shift 5
  local got_out got_status got_err
  got_out=$(run "$@" 2>"$work/err")
  got_status=$?
  got_err=$(cat "$work/err")
  verdict "$name" "$status" "$out" "$err" "$got_status" "$got_out" "$got_err"
}
# first NAME STATUS FIRST-LINE -- ARGS...: the status and the first line of standard output.
first() {
  local name=$1 status=$2 line=$3
  shift 4
  local got got_status
  got=$(run "$@" 2>"$work/err")
  got_status=$?
  if [[ $got_status != "$status" || ${got%%$'\n'*} != "$line" ]]; then
    fail "$name: status $got_status (want $status), said «${got%%$'\n'*}» (want «$line») $(cat "$work/err")"
  else
    ok "$name"
  fi
}
mkdir -p "$work/run"
chmod 700 "$work/run"

# A known seed gives a known file, on every machine.
expect "perfect 7 seed 42 is the same file everywhere" 0 "PROKHODCHIK-MAZE 1
size 7
grenades 0
s......
######.
...#...
.#.#.#.
.#...#.
######.
......f" "" -- --generate perfect --size 7 --seed 42

for kind in random perfect prim division; do
  a=$(run --generate $kind --size 20 --grenades-needed 3 --min-length 30 --seed 77 --ends far 2>&1)
  b=$(run --generate $kind --size 20 --grenades-needed 3 --min-length 30 --seed 77 --ends far 2>&1)
  c=$(run --generate $kind --size 20 --grenades-needed 3 --min-length 30 --seed 78 --ends far 2>&1)
  if [[ $a == "$b" && $a != "$c" && $a == PROKHODCHIK-MAZE* ]]; then
    ok "$kind: the same seed and options give the same file, another seed another"
  else
    fail "$kind: seeds do not decide the file"
  fi
  # What the file says it needs is what the search finds: K at the limit K, nothing at K - 1.
  run --generate $kind --size 25 --grenades-needed 4 --seed 5 --output "$work/$kind.maze" \
    >"$work/out" 2>&1
  if [[ -s $work/out ]]; then
    fail "$kind: --output wrote to standard output: $(cat "$work/out")"
  fi
  first "$kind: the search needs exactly 4 grenades" 0 "Гранат потрачено: 4" -- \
    --solve "$work/$kind.maze"
  first "$kind: 3 grenades are not enough" 1 "Безысходность" -- \
    --solve "$work/$kind.maze" --grenades 3
done

expect "an unknown kind" 2 "" "prokhodchik: «--generate» ждёт вид: random, perfect, prim или division, а не «maze»$usage" -- \
  --generate maze --seed 1
expect "a target with no room says so" 2 "" "prokhodchik: Столько гранат не получится: просили 3, а между стартом и финишем в этом лабиринте помещается не больше 2 разделительных стен" -- \
  --generate perfect --size 5 --grenades-needed 3 --seed 1
expect "a size out of range" 2 "" "prokhodchik: «--size» ждёт целое число от 2 до 2000, а не «1»$usage" -- \
  --generate prim --size 1 --seed 1
expect "a seed that is not a number" 2 "" "prokhodchik: «--seed» ждёт целое число от 0 до 18446744073709551615, а не «ноль»$usage" -- \
  --generate prim --seed ноль
expect "variants need a folder" 2 "" "prokhodchik: «--variants» пишет файлы в папку: нужен «--output-dir ПАПКА»$usage" -- \
  --variants 3 --generate prim --seed 1
expect "a PDF needs variants" 2 "" "prokhodchik: «--pdf» идёт только вместе с «--variants N»$usage" -- \
  --generate prim --seed 1 --pdf "$work/x.pdf"
expect "sheets only for the window's sizes" 2 "" "prokhodchik: листы для «--pdf» печатаются для лабиринтов до 50 клеток в стороне$usage" -- \
  --variants 2 --generate prim --size 51 --seed 1 --output-dir "$work/x" --pdf "$work/x.pdf"
expect "forty at most" 2 "" "prokhodchik: «--variants» ждёт целое число от 1 до 40, а не «41»$usage" -- \
  --variants 41 --generate prim --seed 1 --output-dir "$work/x"
run --generate perfect --size 9 2>"$work/err" >/dev/null
if grep -qE '^prokhodchik: зерно [0-9]+$' "$work/err"; then
  ok "without --seed the seed used is told"
else
  fail "without --seed: $(cat "$work/err")"
fi
# A refused request makes no maze: no seed is told before its error.
for args in "--generate perfect --size 1" "--generate perfect --size 2001" \
  "--generate random --wall-share 2" "--generate prim --size 5 --min-length 999" \
  "--generate random --size 3 --grenades-needed 9" "--generate prim --size 1 --variants 2 --output-dir $work/none"; do
  # shellcheck disable=SC2086 # the arguments are split on purpose
  run $args 2>"$work/err" >/dev/null
  status=$?
  if [[ $status != 0 && -s "$work/err" ]] && ! grep -q 'зерно' "$work/err"; then
    ok "no seed before the error of $args"
  else
    fail "$args: status $status, said $(cat "$work/err")"
  fi
done

# Every file --generate writes is one the readers open: over the generator's parameters, either
# the file's limit is what the search needs (and a side past the window's is said so), or the
# writing is refused with the reason and no file.
side_note() { # NAME SIDE-WITH-ITS-NOUN
  echo "prokhodchik: $1: сторона лабиринта — $2, а окно открывает не больше 50; такие файлы прочтут «--solve» и «--check»"
}
for kind in random perfect prim division; do
  for size in 2 3 50 51 120 2000; do
    for extra in "" "--grenades-needed 0" "--grenades-needed 10" "--wall-share 0" \
      "--wall-share 0.45" "--wall-share 1" "--ends far --grenades-needed 2"; do
      [[ $kind != random && $extra == --wall-share* ]] && continue
      # The largest side once a kind, as it comes: its grenade targets take seconds each.
      [[ $size == 2000 && -n $extra ]] && continue
      file="$work/space-$kind-$size.maze"
      rm -f "$file"
      # shellcheck disable=SC2086 # the options are split on purpose
      run --generate $kind --size $size --seed 7 $extra --output "$file" >/dev/null 2>"$work/err"
      status=$?
      what="$kind $size $extra"
      if [[ $status == 0 ]]; then
        limit=$(sed -n 's/^grenades //p' "$file")
        note=""
        ((size == 51)) && note=$(side_note "$file" "51 клетка")
        ((size >= 120)) && note=$(side_note "$file" "$size клеток")
        got=$(run --solve "$file" 2>&1 | head -n 1)
        if [[ $(cat "$work/err") == "$note" && $limit -le 10 && $got == "Гранат потрачено: $limit" ]]; then
          ok "$what: written, read back, needs its limit $limit"
        else
          fail "$what: limit «$limit», --solve said «$got», stderr «$(cat "$work/err")»"
        fi
      elif [[ $status == 2 && ! -e $file && -s $work/err ]] &&
        grep -qE 'предел гранат от 0 до 10|не получится|Нет (двух|свободных)' "$work/err"; then
        ok "$what: refused, $(head -c 60 "$work/err")…"
      else
        fail "$what: status $status, file $( [[ -e $file ]] && echo left), said «$(cat "$work/err")»"
      fi
    done
  done
done
# The cases that wrote a limit no reader opens: refused now, with the way out said.
for args in "--size 60 --wall-share 0.6" "--size 1000 --wall-share 0.45" "--size 20 --wall-share 1"; do
  # shellcheck disable=SC2086 # the options are split on purpose
  expect "random $args needs more than a file holds" 2 "" \
    "prokhodchik: в файле .maze предел гранат от 0 до 10, а этому лабиринту нужно $(
      run --generate random $args --seed 3 --output /dev/null 2>&1 | sed -n 's/.*нужно \([0-9]*\);.*/\1/p'
    ); файл не записан (возьмите «--wall-share» меньше или задайте «--grenades-needed K»)" -- \
    --generate random $args --seed 3
done
expect "a side the window does not open is said, to standard output too" 0 \
  "$(run --generate perfect --size 52 --seed 4 2>/dev/null)" "$(side_note "стандартный вывод" "52 клетки")" -- \
  --generate perfect --size 52 --seed 4
run --variants 2 --generate perfect --size 53 --seed 1 --output-dir "$work/wide" >"$work/out" 2>"$work/err"
if [[ $? == 0 && $(cat "$work/err") == "$(side_note "$work/wide" "53 клетки")" &&
  $(sed -n 2p "$work/wide/variant-02.maze") == "size 53" ]]; then
  ok "variants of a side the window does not open say so once"
else
  fail "variants of side 53: «$(cat "$work/err")»"
fi
expect "variants that need more than a file holds are none of them written" 2 "" \
  "prokhodchik: Вариант 1: в файле .maze предел гранат от 0 до 10, а этому лабиринту нужно 37; файлы не записаны (возьмите «--wall-share» меньше или задайте «--grenades-needed K»)" -- \
  --variants 2 --generate random --size 20 --wall-share 1 --seed 3 --output-dir "$work/toomany"
[[ ! -e $work/toomany ]] || fail "refused variants left a folder"

# Ranges are told as the commands take them.
for case in "--size -5|«--size» ждёт целое число от 2 до 2000, а не «-5»" \
  "--size 2001|«--size» ждёт целое число от 2 до 2000, а не «2001»" \
  "--grenades-needed 11|«--grenades-needed» ждёт целое число от 0 до 10, а не «11»" \
  "--min-length -1|«--min-length» ждёт целое число от 0 до 4000000, а не «-1»" \
  "--variants 0 --output-dir $work/r|«--variants» ждёт целое число от 1 до 40, а не «0»" \
  "--variants -5 --output-dir $work/r|«--variants» ждёт целое число от 1 до 40, а не «-5»" \
  "--variants 3 --seed 18446744073709551614 --output-dir $work/r|«--seed» с «--variants 3» ждёт целое число от 0 до 18446744073709551613, а не «18446744073709551614»" \
  "--seed 18446744073709551616|«--seed» ждёт целое число от 0 до 18446744073709551615, а не «18446744073709551616»"; do
  # shellcheck disable=SC2086 # the options are split on purpose
  expect "range of ${case%%|*}" 2 "" "prokhodchik: ${case#*|}$usage" -- --generate perfect ${case%%|*}
done
expect "the last seeds that do not wrap" 0 \
  "Вариант 1: $work/r/variant-01.maze, зерно 18446744073709551613, гранат нужно 0, путь поиска 9 клеток
Вариант 2: $work/r/variant-02.maze, зерно 18446744073709551614, гранат нужно 0, путь поиска 9 клеток
Вариант 3: $work/r/variant-03.maze, зерно 18446744073709551615, гранат нужно 0, путь поиска 9 клеток" "" -- \
  --variants 3 --generate perfect --size 5 --seed 18446744073709551613 --output-dir "$work/r"

# The PDF never takes the place of a variant it has just written, by any name of it.
mkdir -p "$work/pdfclash"
ln -s "$work/pdfclash" "$work/pdfclash-link"
for pdf in "$work/pdfclash/variant-01.maze" "$work/pdfclash/../pdfclash/variant-02.maze" \
  "$work/pdfclash-link/variant-01.maze"; do
  variant=$([[ $pdf == *02.maze ]] && echo 02 || echo 01)
  expect "--pdf onto a variant ($pdf)" 2 "" \
    "prokhodchik: «--pdf»: «$pdf» — это файл варианта «$work/pdfclash/variant-$variant.maze», PDF заменил бы его; выберите для PDF другое имя$usage" -- \
    --variants 2 --generate perfect --size 5 --seed 1 --output-dir "$work/pdfclash" --pdf "$pdf"
done
[[ -z $(ls "$work/pdfclash") ]] || fail "a refused --pdf left files: $(ls "$work/pdfclash")"

# Forty variants with their sheets: the files read back, one task a page and the answer key.
out=$(run --variants 40 --generate division --size 21 --grenades-needed 2 --seed 1000 \
  --output-dir "$work/class" --pdf "$work/class.pdf" 2>"$work/err")
status=$?
files=$(ls "$work/class" | wc -l)
pages=$(pdfinfo "$work/class.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
text=$(pdftotext "$work/class.pdf" - 2>/dev/null)
# A variant too like an earlier one is made from another seed: the line names the one used.
seed40=$(sed -n 's/^Вариант 40: .*, зерно \([0-9]*\), .*/\1/p' <<<"$out")
if [[ $status == 0 && $files == 40 && $out == *"Вариант 40: $work/class/variant-40.maze, зерно $seed40, гранат нужно 2"* &&
  $out == *"PDF: $work/class.pdf, $pages страниц"* && $pages -gt 40 ]]; then
  ok "40 variants: 40 files and $pages pages"
else
  fail "40 variants: status $status, $files files, $pages pages; $(cat "$work/err")"
  echo "$out" | tail -3
fi
out=$(run --variants 1 --generate perfect --size 5 --seed 3 --output-dir "$work/two" --pdf "$work/two.pdf" 2>&1)
if [[ $out == *"PDF: $work/two.pdf, 2 страницы" ]]; then
  ok "the pages counted in words"
else
  fail "the pages of one variant: «$out»"
fi
for n in 1 17 40; do
  if [[ $(grep -c "Вариант $n\$" <<<"$text") -ge 2 ]]; then
    ok "«Вариант $n» on its task page and in the key"
  else
    fail "«Вариант $n» not twice in the PDF"
  fi
done
for f in "$work"/class/variant-0{1,9}.maze "$work/class/variant-40.maze"; do
  first "$(basename "$f") reads back and needs 2" 0 "Гранат потрачено: 2" -- --solve "$f"
done
one=$(run --generate division --size 21 --grenades-needed 2 --seed "$seed40" 2>/dev/null)
if [[ $one == "$(cat "$work/class/variant-40.maze")" ]]; then
  ok "a variant is made again alone from its seed"
else
  fail "variant 40 differs from --seed $seed40"
fi

# Variants never replace a class's files unasked, and old ones left over are named.
expect "variants into a fresh folder" 0 "Вариант 1: $work/again/variant-01.maze, зерно 5, гранат нужно 0, путь поиска 9 клеток
Вариант 2: $work/again/variant-02.maze, зерно 6, гранат нужно 0, путь поиска 9 клеток
Вариант 3: $work/again/variant-03.maze, зерно 7, гранат нужно 0, путь поиска 13 клеток" "" -- \
  --variants 3 --generate perfect --size 5 --seed 5 --output-dir "$work/again"
printf 'mine\n' >"$work/again/variant-02.maze"
expect "variants refuse a folder that holds variants" 2 "" \
  "prokhodchik: «$work/again/variant-01.maze» уже есть (на замену — 3 файла вариантов); чтобы заменить их, добавьте «--force», или выберите другую папку" -- \
  --variants 3 --generate perfect --size 5 --output-dir "$work/again"
[[ $(cat "$work/again/variant-02.maze") == mine ]] || fail "a refused run changed a file"
expect "--force replaces them; the ones beyond the count are named, not deleted" 0 \
  "Вариант 1: $work/again/variant-01.maze, зерно 9, гранат нужно 0, путь поиска 9 клеток" \
  "prokhodchik: в папке «$work/again» остались прежние файлы вариантов с номерами больше 1: 2 файла (variant-02.maze … variant-03.maze); они не удалены" -- \
  --variants 1 --generate perfect --size 5 --seed 9 --output-dir "$work/again" --force
[[ $(cat "$work/again/variant-02.maze") == mine && -e $work/again/variant-03.maze ]] ||
  fail "stale variants were deleted"
expect "--force only with --variants" 2 "" "prokhodchik: «--force» идёт только вместе с «--variants N»$usage" -- \
  --generate prim --seed 1 --force

# Output never replaces a device or a pipe: it is written into, and the reader gets it all.
mkfifo "$work/gen.fifo" "$work/sheets.pdf"
timeout 10 cat "$work/gen.fifo" >"$work/from-gen" &
reader=$!
expect "--generate --output into a pipe" 0 "" "" -- \
  --generate perfect --size 7 --seed 42 --output "$work/gen.fifo"
wait "$reader"
[[ -p $work/gen.fifo && $(cat "$work/from-gen") == "$(run --generate perfect --size 7 --seed 42)" ]] ||
  fail "--generate --output into a pipe: it was replaced, or the reader got «$(cat "$work/from-gen")»"
timeout 10 cat "$work/sheets.pdf" >"$work/from-pdf" &
reader=$!
first "--pdf into a pipe" 0 "Вариант 1: $work/piped/variant-01.maze, зерно 3, гранат нужно 0, путь поиска 13 клеток" -- \
  --variants 1 --generate perfect --size 5 --seed 3 --output-dir "$work/piped" --pdf "$work/sheets.pdf"
wait "$reader"
[[ -p $work/sheets.pdf && $(head -c 5 "$work/from-pdf") == %PDF- ]] ||
  fail "--pdf into a pipe: it was replaced, or the reader got no PDF"
rm "$work/piped/variant-01.maze"
mkfifo "$work/piped/variant-01.maze"
timeout 10 cat "$work/piped/variant-01.maze" >"$work/from-variant" &
reader=$!
first "a variant file that is a pipe is written into" 0 "Вариант 1: $work/piped/variant-01.maze, зерно 3, гранат нужно 0, путь поиска 13 клеток" -- \
  --variants 1 --generate perfect --size 5 --seed 3 --output-dir "$work/piped" --force
wait "$reader"
[[ -p $work/piped/variant-01.maze && $(cat "$work/from-variant") == PROKHODCHIK-MAZE* ]] ||
  fail "a variant into a pipe: it was replaced, or the reader got «$(cat "$work/from-variant")»"
leftovers=$(find "$work" -name '.prokhodchik-*' -o -name '*.maze.*')
[[ -z $leftovers ]] || fail "a write left a temporary file: $leftovers"

# Every message in Russian: the system's reasons, and none of the toolkit's own warnings, even
# with no runtime folder set.
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR -u LANGUAGE "${russian[@]}" \
  timeout 10 "$program" \
  --variants 1 --generate perfect --size 5 --seed 3 --output-dir "$work/reasons" \
  --pdf "$work/nowhere/x.pdf" 2>&1 >/dev/null)
status=$?
want="prokhodchik: Не удалось записать «$work/nowhere/x.pdf»: нет такого файла или папки"
if [[ $status == 2 && $got == "$want" ]]; then
  ok "a PDF that cannot be written says why in Russian, and the toolkit says nothing"
else
  fail "an unwritable PDF: status $status, said «$got» (want «$want»)"
fi
mkdir -p "$work/taken/variant-01.maze"
expect "a variant that cannot be written says why" 2 "" \
  "prokhodchik: Не удалось записать «$work/taken/variant-01.maze»: это папка" -- \
  --variants 1 --generate perfect --size 5 --seed 3 --output-dir "$work/taken" --force
: >"$work/plain"
expect "a folder that cannot be made says why" 2 "" \
  "prokhodchik: Не удалось создать папку «$work/plain/d»: часть пути — не папка" -- \
  --variants 1 --generate perfect --size 5 --seed 3 --output-dir "$work/plain/d"

# Names that are not UTF-8: a file is written under the bytes given; a folder's is refused, as the
# window's folder functions would look into another.
foreign=$'\xff'
expect "--generate --output to a name that is not UTF-8" 0 "" "" -- \
  --generate perfect --size 7 --seed 42 --output "$work/gen$foreign.maze"
[[ $(cat "$work/gen$foreign.maze" 2>/dev/null) == "$(run --generate perfect --size 7 --seed 42)" ]] ||
  fail "--generate --output wrote another name: $(ls "$work" | grep gen)"
expect "--output-dir that is not UTF-8" 2 "" \
  "prokhodchik: «--output-dir»: в имени папки «$work/d$foreign» есть байты не в UTF-8; выберите папку с другим именем$usage" -- \
  --variants 1 --generate perfect --seed 1 --output-dir "$work/d$foreign"

# A long generation says on a terminal that it goes on, and wipes the line when done; off a
# terminal (every other test here) it says nothing.
# The language goes in the command: the shell script starts would warn of a locale not compiled.
# Generous time: a sanitized build on a loaded machine takes tens of seconds for this maze.
tty_out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE XDG_RUNTIME_DIR="$work/run" \
  timeout 120 script -qec "env ${russian[*]} $program --generate perfect --size 1400 --grenades-needed 10 --seed 1 --output $work/tty.maze" /dev/null)
if [[ $tty_out == $'\r'"prokhodchik: лабиринт строится уже 1 секунду"$'\e[K'* &&
  $tty_out == *$'\e[K\r\e[K'"prokhodchik: $work/tty.maze: сторона"* && -s $work/tty.maze ]]; then
  ok "progress on a terminal, wiped at the end"
else
  fail "progress on a terminal: «$(tr $'\r\e' '|^' <<<"$tty_out")»"
fi

# Options that are not the command's, and mistakes told before the seed is drawn.
expect "--grenades is not --generate's" 2 "" "prokhodchik: «--grenades» не идёт с «--generate ВИД»$usage" -- \
  --generate perfect --grenades 3
expect "--wall is not --generate's" 2 "" "prokhodchik: «--wall» не идёт с «--generate ВИД»$usage" -- \
  --generate perfect --seed 1 --wall @
expect "no seed line before a usage error" 2 "" "prokhodchik: «--ends» ждёт corners или far, а не «edge»$usage" -- \
  --generate perfect --ends edge
expect "nor before a variants error" 2 "" "prokhodchik: «--per-page» ждёт 1, 2 или 4, а не «3»$usage" -- \
  --variants 2 --generate perfect --output-dir "$work/x" --per-page 3
expect "an empty folder name" 2 "" "prokhodchik: «--output-dir»: пустое имя папки$usage" -- \
  --variants 2 --generate perfect --seed 1 --output-dir ""
expect "an empty PDF name" 2 "" "prokhodchik: «--pdf»: пустое имя файла$usage" -- \
  --variants 2 --generate perfect --seed 1 --output-dir "$work/x" --pdf=
expect "--check with an empty name" 2 "" "prokhodchik: «--check»: пустое имя файла$usage" -- \
  --check ""

# Handed-in ways: the same table as the check's own tests.
maze=$'PROKHODCHIK-MAZE 1\nsize 4\ngrenades %s\ns.#.\n.#..\n..#.\n#..f\n'
handed() { # NAME LIMIT WAY-LINES...
  local name=$1 limit=$2
  shift 2
  {
    printf "$maze" "$limit"
    if (($#)); then
      echo "way $#"
      printf '%s\n' "$@"
    fi
  } >"$work/$name.maze"
}
handed fewest 0 "1 1" "2 1" "3 1" "3 2" "4 2" "4 3" "4 4"
handed more 1 "1 1" "1 2" "1 3" "1 4" "2 4" "3 4" "4 4"
handed over 0 "1 1" "1 2" "1 3" "1 4" "2 4" "3 4" "4 4"
handed broken 1 "1 1" "1 3" "1 4" "2 4" "3 4" "4 4"
handed short 0 "1 1" "2 1" "3 1" "3 2" "4 2" "4 3"
handed diagonal 0 "1 1" "2 1" "3 1" "3 2" "4 3" "4 4"
handed none 0
expect "--check: the fewest way" 0 \
  "Верно: это путь, он не взрывает ни одной стены, гранат хватает, и меньше нельзя." "" -- \
  --check "$work/fewest.maze"
expect "--check: a way with more walls" 1 \
  "Это путь, и гранат хватает, но он взрывает 1 стену, а лучший путь обходится без взрывов." "" -- \
  --check "$work/more.maze"
expect "--check: over the limit" 1 \
  "Это путь, но он взрывает 1 стену, а гранат нет; лучший путь обходится без взрывов." "" -- \
  --check "$work/over.maze"
expect "--check: a broken way" 1 \
  "Это не путь: шаг из клетки (строка 1, столбец 1) в клетку (строка 1, столбец 3) перескакивает через клетки, а шагать можно только к соседке по стороне." "" -- \
  --check "$work/broken.maze"
expect "--check: a way that misses the finish" 1 \
  "Это не путь: он обрывается в клетке (строка 4, столбец 3), не дойдя до финиша." "" -- \
  --check "$work/short.maze"
expect "--check: a diagonal step" 1 \
  "Это не путь: шаг из клетки (строка 3, столбец 2) в клетку (строка 4, столбец 3) идёт по диагонали, а шагать можно только к соседке по стороне." "" -- \
  --check "$work/diagonal.maze"
expect "--check: no way in the file" 1 "Путь не отмечен: отметьте клетки от старта до финиша." "" -- \
  --check "$work/none.maze"
expect "--check: --grenades stands in for the file's limit" 0 \
  "Верно: это путь, он не взрывает ни одной стены, гранат хватает, и меньше нельзя." "" -- \
  --check "$work/fewest.maze" --grenades 5
expect "--check: a missing file" 2 "" \
  "prokhodchik: $work/nothing.maze: нет такого файла" -- --check "$work/nothing.maze"

# In English for a user whose language is not Russian: the generator's refusals, the variants'
# lines, the check's sentence, a usage error with its range.
language=("${english[@]}")
help_en=$'\nHelp: prokhodchik --help'
expect "in English: a target with no room" 2 "" \
  "prokhodchik: So many grenades cannot be had: 3 grenades asked for, and at most 2 dividing walls fit between the start and the finish of this maze" -- \
  --generate perfect --size 5 --grenades-needed 3 --seed 1
expect "in English: a size out of range" 2 "" \
  "prokhodchik: “--size” takes a whole number from 2 to 2000, not “1”$help_en" -- \
  --generate prim --size 1 --seed 1
expect "in English: an unknown kind" 2 "" \
  "prokhodchik: “--generate” takes a kind: random, perfect, prim or division, not “maze”$help_en" -- \
  --generate maze --seed 1
expect "in English: a way that cannot be had that long" 2 "" \
  "prokhodchik: No way of at least 25 cells came out: the longest in 32 tries is 13 cells" -- \
  --generate perfect --size 5 --min-length 25 --seed 1
expect "in English: one maze needs more grenades than a file holds" 2 "" \
  "prokhodchik: a .maze file holds a grenade limit from 0 to 10, and this maze needs 37; the file is not written (take a smaller “--wall-share” or give “--grenades-needed K”)" -- \
  --generate random --size 20 --wall-share 1 --seed 3
expect "in English: more grenades than a file holds" 2 "" \
  "prokhodchik: Variant 1: a .maze file holds a grenade limit from 0 to 10, and this maze needs 37; the files are not written (take a smaller “--wall-share” or give “--grenades-needed K”)" -- \
  --variants 2 --generate random --size 20 --wall-share 1 --seed 3 --output-dir "$work/toomany-en"
expect "in English: the variants' lines" 0 "Variant 1: $work/en/variant-01.maze, seed 5, grenades needed 0, the search's way 9 cells
Variant 2: $work/en/variant-02.maze, seed 6, grenades needed 0, the search's way 9 cells
Variant 3: $work/en/variant-03.maze, seed 7, grenades needed 0, the search's way 13 cells" "" -- \
  --variants 3 --generate perfect --size 5 --seed 5 --output-dir "$work/en"
expect "in English: variants already there" 2 "" \
  "prokhodchik: “$work/en/variant-01.maze” is already there (3 variant files to replace); add “--force” to replace them, or choose another folder" -- \
  --variants 3 --generate perfect --size 5 --seed 5 --output-dir "$work/en"
expect "in English: the fewest way" 0 \
  "Right: this is a way, it blows no wall, the grenades are enough, and no way blows fewer." "" -- \
  --check "$work/fewest.maze"
expect "in English: a way with more walls" 1 \
  "This is a way, and the grenades are enough, but it blows 1 wall, while the best way blows no wall." "" -- \
  --check "$work/more.maze"
expect "in English: a broken way" 1 \
  "This is not a way: the step from the cell (row 1, column 1) to the cell (row 1, column 3) jumps over cells, and a step goes only to a side neighbour." "" -- \
  --check "$work/broken.maze"
tty_en=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE XDG_RUNTIME_DIR="$work/run" \
  timeout 30 script -qec "env ${english[*]} $program --generate perfect --size 1400 --grenades-needed 10 --seed 1 --output $work/tty-en.maze" /dev/null)
if [[ $tty_en == $'\r'"prokhodchik: the maze is being made: 1 second so far"$'\e[K'* ]]; then
  ok "in English: progress on a terminal"
else
  fail "in English: progress on a terminal: «$(tr $'\r\e' '|^' <<<"$tty_en")»"
fi
language=("${russian[@]}")

finish
