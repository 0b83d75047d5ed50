#!/usr/bin/env bash
# The command-line solver run as a user runs it: outputs, errors and exit codes, with no display.
# Usage: cli_test.sh PROGRAM VERSION
set -uo pipefail
source "$(dirname "$0")/cli_helpers.sh" "$1"
version=$2

# check NAME STATUS STDOUT STDERR [in=FILE] [pipe=FILE] [out=FILE] [closed] [gui] [lang=en]
#   [lang="VAR=VALUE ..."] -- ARGS... (lang= gives the environment's language variables)
# in= gives standard input from FILE, pipe= through a pipe; out= sends standard output to FILE
# (STDOUT is then what is expected in it), closed closes it; gui runs with an offscreen display,
# as the window would.
check() {
  local name=$1 status=$2 out=$3 err=$4
  shift 4
  local in=/dev/null pipe="" to="" display=(-u QT_QPA_PLATFORM) language=("${russian[@]}")
  while [[ $1 != -- ]]; do
    case $1 in
      in=*) in=${1#in=} ;;
      pipe=*) pipe=${1#pipe=} ;;
      out=*) to=${1#out=} ;;
      closed) to=closed ;;
      gui) display=(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run") ;;
      lang=en) language=("${english[@]}") ;;
      lang=*) read -ra language <<<"${1#lang=}" ;;
    esac
    shift
  done
  shift
  local run=(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG
    "${display[@]}" "${language[@]}" timeout 10 "$program" "$@")
  local got_out got_status
  if [[ -n $pipe ]]; then
    got_out=$(cat "$pipe" | "${run[@]}" 2>"$work/err")
    got_status=$?
  elif [[ $to == closed ]]; then
    got_out=$("${run[@]}" <"$in" 2>"$work/err" >&-)
    got_status=$?
  elif [[ -n $to ]]; then
    "${run[@]}" <"$in" >"$to" 2>"$work/err"
    got_status=$?
    got_out=$(head -c 4096 "$to" | tr -d '\0')
  else
    got_out=$("${run[@]}" <"$in" 2>"$work/err")
    got_status=$?
  fi
  verdict "$name" "$status" "$out" "$err" "$got_status" "$got_out" "$(cat "$work/err")"
}

printf 's.#\n##.\n#.f\n' > "$work/grid.txt"
printf '2 1 1\r\n1 1 0\r\n1 1 3\r\n' > "$work/digits.txt"
printf '[[0,1,1,1],[1,1,0,0]]' > "$work/wide.json"
printf 'PROKHODCHIK-MAZE 1\nsize 2\ngrenades 3\n.#\n.f\n' > "$work/nostart.maze"
printf 'PROKHODCHIK-MAZE 1\nsize 3\ngrenades 0\ns.#\n##.\n#.f\n' > "$work/limit0.maze"
printf 'PROKHODCHIK-MAZE 1\nsize 3\ngrenades 2\ns.#\n##.\n#.f\n' > "$work/limit2.maze"
printf 's.#\n.x.\n..f\n' > "$work/bad.txt"
mkdir "$work/folder"
mkdir -m 700 "$work/run"
ln -s "$work/loop" "$work/loop"
solved=$'Гранат потрачено: 1\nso#\n#x.\n#of'
# The way from the start to the finish, 1-based row and column; the limit the fewest that do.
solved_file=$'PROKHODCHIK-MAZE 1\nsize 3\ngrenades 1\ns.#\n##.\n#.f\nway 5\n1 1\n1 2\n2 2\n3 2\n3 3'

# What is solved and how: the limit a file names, the one given, and none.
check "a grid names no limit: the fewest grenades" 0 "$solved" "" -- --solve "$work/grid.txt"
check "a limit below the need" 1 "Безысходность" "" -- --solve "$work/grid.txt" --grenades 0
check "a native file's own limit holds" 1 "Безысходность" "" -- --solve "$work/limit0.maze"
check "--grenades overrides the file's limit upwards" 0 "$solved" "" -- \
  --solve "$work/limit0.maze" --grenades 1
check "--grenades overrides the file's limit downwards" 1 "Безысходность" "" -- \
  --solve "$work/limit2.maze" --grenades 0
check "a native file's limit above the need" 0 "$solved" "" -- --solve "$work/limit2.maze"
check "digits with their start and finish" 0 $'Гранат потрачено: 2\ns##\nxxo\n##f' "" -- \
  --solve "$work/digits.txt" --grenades=5
check "a rectangle prints only its own cells" 0 $'Гранат потрачено: 2\ns###\nxxof' "" -- \
  --solve "$work/wide.json"
cp "$work/grid.txt" "$work/лабиринт 1.txt"
# Wider than a word of the picture's wall bits, and not square: walls and the way past cell 64.
printf '%s\n' "s$(printf '.%.0s' {1..66})#.f" "$(printf '#%.0s' {1..64})...###" > "$work/wide70.txt"
check "a maze 70 wide and 2 high" 0 $'Гранат потрачено: 1\n'"s$(printf 'o%.0s' {1..66})xof"$'\n'"$(printf '#%.0s' {1..64})...###" \
  "" -- --solve "$work/wide70.txt"
check "a Russian name with a blank" 0 "$solved" "" -- --solve "$work/лабиринт 1.txt"
# A file name is the bytes given, UTF-8 or not: read, written and told as they are.
foreign=$'\xff\xfe'
cp "$work/grid.txt" "$work/bad$foreign.txt"
check "a name that is not UTF-8" 0 "$solved" "" -- \
  --solve "$work/bad$foreign.txt" --output "$work/out$foreign.maze"
[[ $(cat "$work/out$foreign.maze" 2>/dev/null) == "$solved_file" ]] ||
  fail "--output to a name that is not UTF-8 wrote: $(ls "$work" | grep out)"
check "and in --check" 1 "Путь не отмечен: отметьте клетки от старта до финиша." "" -- \
  --check "$work/bad$foreign.txt"
# Bytes a UTF-8 decoder would turn into one character or another: an encoded surrogate, an overlong
# slash, a sequence cut short, a lone continuation byte.
for odd in $'\xed\xa0\x80' $'\xc0\xaf' $'\xe2\x82' $'\x80x'; do
  cp "$work/grid.txt" "$work/odd$odd.txt"
  check "a name with $(od -An -tx1 <<<"$odd" | tr -d ' \n')" 0 "$solved" "" -- \
    --solve "$work/odd$odd.txt" --output "$work/odd$odd.maze"
  [[ -s "$work/odd$odd.maze" ]] || fail "--output to that name wrote another: $(ls "$work" | grep odd)"
done
check "a missing one is named as given" 2 "" "prokhodchik: $work/none$foreign.txt: нет такого файла" -- \
  --solve "$work/none$foreign.txt"
check "beside a character past U+FFFF" 0 "$solved" "" -- --solve "$work/bad$foreign.txt" \
  --output "$work/💀$foreign.maze"
[[ -s "$work/💀$foreign.maze" ]] || fail "--output beside a character past U+FFFF: $(ls "$work")"
cp "$work/bad.txt" "$work/плохой.txt"
check "and in an error" 2 "" \
  "prokhodchik: $work/плохой.txt:2:2: найдено: 'x'; ожидалось: # (стена), . (свободно), s, S или A (старт), f, F, E, B или G (финиш)" \
  -- --solve "$work/плохой.txt"
check "one dash reads as two" 0 "$solved" "" -- -solve "$work/grid.txt" -grenades 1

# Which characters mean what, for files the reader cannot tell by itself.
printf 's.@\n@@.\n@.f\n' > "$work/at.txt"
printf 'S__\nWW_\nW_E\n' > "$work/letters.txt"
printf '1 0 0\n0 0 1\n0 1 1\n' > "$work/inverted.txt"
check "an unknown character is refused where it stands" 2 "" \
  "prokhodchik: $work/at.txt:1:3: найдено: '@'; ожидалось: # (стена), . (свободно), s, S или A (старт), f, F, E, B или G (финиш)" \
  -- --solve "$work/at.txt"
check "--wall names it" 0 "$solved" "" -- --solve "$work/at.txt" --wall @
check "every mapping option" 0 $'Гранат потрачено: 0\nsoo\n##o\n#.f' "" -- \
  --solve "$work/letters.txt" --wall W --free _ --start S --finish E
check "--invert: 1 free, 0 wall" 0 $'Гранат потрачено: 2\ns##\nx#.\nxof' "" -- \
  --solve "$work/inverted.txt" --invert
check "without --invert the same digits are another maze" 2 "" \
  "prokhodchik: $work/inverted.txt:1:1: найдено: стена в левой верхней клетке, куда ставится старт, если файл его не называет; ожидалось: свободная клетка или отмеченный старт" \
  -- --solve "$work/inverted.txt"
printf '3 3\n1 1\n1 2\n000\n000\n000\n' > "$work/points.txt"
check "points on free cells counted from 0 and from 1 are left to the user" 2 "" \
  "prokhodchik: $work/points.txt:2:1: найдено: старт и выход, которые стоят на свободных клетках и при счёте от 0, и от 1; ожидалось: счёт точек, названный явно: --points-from 0 или --points-from 1" \
  -- --solve "$work/points.txt"
check "--points-from 1 counts them from 1" 0 $'Гранат потрачено: 0\nsf.\n...\n...' "" -- \
  --solve "$work/points.txt" --points-from 1
check "--points-from takes 0 or 1" 2 "" "prokhodchik: «--points-from» ждёт 0 или 1, а не «2»$usage" \
  -- --solve "$work/points.txt" --points-from 2

# Where the maze comes from: standard input, a pipe, a FIFO, /dev/stdin.
check "- reads standard input" 0 "$solved" "" in="$work/grid.txt" -- --solve -
check "- reads a pipe" 0 "$solved" "" pipe="$work/grid.txt" -- --solve -
check "/dev/stdin from a file" 0 "$solved" "" in="$work/grid.txt" -- --solve /dev/stdin
check "/dev/stdin from a pipe" 0 "$solved" "" pipe="$work/grid.txt" -- --solve /dev/stdin
mkfifo "$work/fifo"
(timeout 10 cp "$work/grid.txt" "$work/fifo" &)
check "a FIFO" 0 "$solved" "" -- --solve "$work/fifo"
check "empty standard input" 2 "" "prokhodchik: -: найдено: пустой файл; ожидалось: лабиринт" -- \
  --solve -

# Files that cannot be read, and mazes that cannot be solved, with the place of the fault.
check "a bad file names FILE:LINE:COLUMN" 2 "" \
  "prokhodchik: $work/bad.txt:2:2: найдено: 'x'; ожидалось: # (стена), . (свободно), s, S или A (старт), f, F, E, B или G (финиш)" \
  -- --solve "$work/bad.txt"
check "a bad standard input names its line" 2 "" \
  "prokhodchik: -:2:2: найдено: 'x'; ожидалось: # (стена), . (свободно), s, S или A (старт), f, F, E, B или G (финиш)" \
  in="$work/bad.txt" -- --solve -
check "a maze with no start" 2 "" "prokhodchik: $work/nostart.maze: в лабиринте нет точки «старт»" \
  -- --solve "$work/nostart.maze"
check "a missing file" 2 "" "prokhodchik: $work/none.txt: нет такого файла" -- \
  --solve "$work/none.txt"
check "a directory" 2 "" "prokhodchik: $work/folder: это папка" -- --solve "$work/folder"
check "a device" 2 "" "prokhodchik: /dev/zero: это устройство, а не файл" -- --solve /dev/zero
check "a path through a file" 2 "" "prokhodchik: $work/grid.txt/x: часть пути — не папка" -- \
  --solve "$work/grid.txt/x"
check "a symbolic-link loop" 2 "" "prokhodchik: $work/loop: петля ссылок" -- --solve "$work/loop"
if [[ $EUID -ne 0 ]]; then
  printf 's.f\n' > "$work/locked.txt"
  chmod 000 "$work/locked.txt"
  check "an unreadable file" 2 "" "prokhodchik: $work/locked.txt: нет доступа" -- \
    --solve "$work/locked.txt"
fi

# Output that cannot be written is a failure, never a success.
check "standard output on a full device" 2 "" "prokhodchik: стандартный вывод: нет места на устройстве" \
  out=/dev/full -- --solve "$work/grid.txt"
check "hopeless on a full device" 2 "" "prokhodchik: стандартный вывод: нет места на устройстве" \
  out=/dev/full -- --solve "$work/grid.txt" --grenades 0
check "standard output closed" 2 "" "prokhodchik: стандартный вывод: поток закрыт" closed -- \
  --solve "$work/grid.txt"
check "help on a full device" 2 "" "prokhodchik: стандартный вывод: нет места на устройстве" \
  out=/dev/full -- --help

# --output: the solved maze as a native file, written whole or not at all.
check "--output writes the solved maze" 0 "$solved" "" -- \
  --solve "$work/grid.txt" --output "$work/grid.maze"
[[ $(cat "$work/grid.maze") == "$solved_file" ]] || fail "--output file: $(cat "$work/grid.maze")"
check "the written file solves the same" 0 "$solved" "" -- --solve "$work/grid.maze"
check "--output keeps a limit given" 1 "Безысходность" "" -- \
  --solve "$work/digits.txt" --grenades 1 --output "$work/digits.maze"
[[ $(cat "$work/digits.maze") == $'PROKHODCHIK-MAZE 1\nsize 3\ngrenades 1\ns##\n##.\n##f' ]] ||
  fail "a hopeless maze is written with its limit and no way: $(cat "$work/digits.maze")"
check "the written limit holds" 1 "Безысходность" "" -- --solve "$work/digits.maze"
check "--output - writes the file to standard output" 0 "$(cat "$work/grid.maze")" "" -- \
  --solve "$work/grid.txt" --output -
check "a rectangle is written as its square" 0 $'Гранат потрачено: 2\ns###\nxxof' "" -- \
  --solve "$work/wide.json" --output "$work/wide.maze"
[[ $(cat "$work/wide.maze") == $'PROKHODCHIK-MAZE 1\nsize 4\ngrenades 2\ns###\n##.f\n####\n####\nway 5\n1 1\n2 1\n2 2\n2 3\n2 4' ]] ||
  fail "the square written: $(cat "$work/wide.maze")"
check "--output into a missing folder" 2 "$solved" \
  "prokhodchik: $work/nowhere/grid.maze: нет такого файла или папки" -- \
  --solve "$work/grid.txt" --output "$work/nowhere/grid.maze"
check "--output onto a folder" 2 "$solved" "prokhodchik: $work/folder: это папка" -- \
  --solve "$work/grid.txt" --output "$work/folder"
printf 's###########f\n' > "$work/eleven.txt"
check "--output refuses a limit the native format cannot hold" 2 \
  $'Гранат потрачено: 11\nsxxxxxxxxxxxf' \
  "prokhodchik: $work/eleven.maze: в файле .maze предел гранат от 0 до 10, а этому лабиринту нужно 11; файл не записан" \
  -- --solve "$work/eleven.txt" --output "$work/eleven.maze"
check "--output refuses that limit in English" 2 $'Grenades spent: 11\nsxxxxxxxxxxxf' \
  "prokhodchik: $work/eleven.maze: a .maze file holds a grenade limit from 0 to 10, and this maze needs 11; the file is not written" \
  lang=en -- --solve "$work/eleven.txt" --output "$work/eleven.maze"
# A limit is what a native file can hold, so what --solve takes is what the window takes too.
for limit in 11 -1 99999999999; do
  check "--grenades $limit is out of the files' range" 2 "" \
    "prokhodchik: «--grenades» ждёт целое число от 0 до 10, а не «$limit»$usage" -- \
    --solve "$work/grid.txt" --grenades "$limit" --output "$work/eleven.maze"
  check "and for --check" 2 "" \
    "prokhodchik: «--grenades» ждёт целое число от 0 до 10, а не «$limit»$usage" -- \
    --check "$work/limit2.maze" --grenades "$limit"
done
[[ ! -e $work/eleven.maze ]] || fail "a refused --output left a file"
printf 's##########f\n' > "$work/ten.txt"
check "--output writes a limit of ten" 0 $'Гранат потрачено: 10\nsxxxxxxxxxxf' "" -- \
  --solve "$work/ten.txt" --output "$work/ten.maze"
check "and reads it back, a square now" 0 \
  "$(printf 'Гранат потрачено: 10\nsxxxxxxxxxxf'; printf '\n############%.0s' {1..11})" "" -- \
  --solve "$work/ten.maze"
printf 's%.0s' 1 > "$work/long.txt"; printf '.%.0s' {1..49} >> "$work/long.txt"; printf 'f\n' >> "$work/long.txt"
check "--output of a side the window does not open says so" 0 \
  "$(printf 'Гранат потрачено: 0\ns'; printf 'o%.0s' {1..49}; printf 'f')" \
  "prokhodchik: $work/long.maze: сторона лабиринта — 51 клетка, а окно открывает не больше 50; такие файлы прочтут «--solve» и «--check»" \
  -- --solve "$work/long.txt" --output "$work/long.maze"
[[ $(sed -n 2p "$work/long.maze") == "size 51" ]] || fail "the long maze was not written"
printf 'old\n' > "$work/target.maze"
ln -s target.maze "$work/link.maze"
check "--output through a symbolic link" 0 "$solved" "" -- \
  --solve "$work/grid.txt" --output "$work/link.maze"
[[ -L $work/link.maze && $(cat "$work/target.maze") == "$solved_file" ]] ||
  fail "the link was replaced, or its file not written"
leftovers=$(find "$work" -name '.prokhodchik-*')
[[ -z $leftovers ]] || fail "a failed write left a temporary file: $leftovers"

# A course file is never replaced by the .maze of itself unasked, by any name it goes by.
printf '2 1 1\n1 1 0\n1 1 3\n' > "$work/course.txt"
ln -s course.txt "$work/course-link.txt"
for output in "$work/course.txt" "$work/./course.txt" "$work/course-link.txt"; do
  check "--output onto the course file it reads ($output)" 2 "" \
    "prokhodchik: $output: «--output» — тот же файл, что «--solve», другой раскладки, «цифры 0 и 1»: файл .maze заменил бы его; чтобы заменить, добавьте «--force», или выберите другое имя" \
    -- --solve "$work/course.txt" --output "$output"
done
[[ $(cat "$work/course.txt") == $'2 1 1\n1 1 0\n1 1 3' ]] || fail "a refused --output changed the course file"
check "--force replaces it" 0 $'Гранат потрачено: 2\ns##\nxxo\n##f' "" -- \
  --solve "$work/course.txt" --output "$work/course.txt" --force
[[ $(head -n 1 "$work/course.txt") == "PROKHODCHIK-MAZE 1" ]] || fail "--force did not write the file"
cp "$work/limit2.maze" "$work/own.maze"
check "a native file is written over itself unasked" 0 "$solved" "" -- \
  --solve "$work/own.maze" --output "$work/own.maze"
check "--force is only for what --solve writes" 2 "" \
  "prokhodchik: «--force» не идёт с «--check ФАЙЛ»$usage" -- --check "$work/own.maze" --force

# A pipe (like a device) is written into, never replaced by a file renamed over it.
mkfifo "$work/pipe.maze"
timeout 10 cat "$work/pipe.maze" > "$work/from-pipe" &
reader=$!
check "--output into a pipe" 0 "$solved" "" -- --solve "$work/grid.txt" --output "$work/pipe.maze"
wait "$reader"
[[ -p $work/pipe.maze && $(cat "$work/from-pipe") == "$solved_file" ]] ||
  fail "--output into a pipe: it was replaced, or the reader got «$(cat "$work/from-pipe")»"

# Usage: every message in Russian, exit 2 (1 is «Безысходность»).
check "an unknown option" 2 "" "prokhodchik: неизвестный параметр «--bogus»$usage" -- \
  --solve "$work/grid.txt" --bogus
check "an unknown one-dash option" 2 "" "prokhodchik: неизвестный параметр «-x»$usage" -- \
  -x --solve "$work/grid.txt"
check "an unknown option with a value" 2 "" "prokhodchik: неизвестный параметр «--colour»$usage" -- \
  --solve "$work/grid.txt" --colour=5
check "a missing value" 2 "" "prokhodchik: после «--solve» нужно значение: ФАЙЛ$usage" -- --solve
check "a missing limit" 2 "" "prokhodchik: после «--grenades» нужно значение: K$usage" -- \
  --solve "$work/grid.txt" --grenades
check "a value to a switch" 2 "" "prokhodchik: «--invert» не принимает значения$usage" -- \
  --solve "$work/grid.txt" --invert=yes
check "a stray argument" 2 "" "prokhodchik: лишний аргумент: «extra»$usage" -- \
  --solve "$work/grid.txt" extra
check "a repeated --solve" 2 "" "prokhodchik: «--solve» можно указать только один раз$usage" -- \
  --solve "$work/grid.txt" --solve "$work/digits.txt"
check "a bad limit" 2 "" "prokhodchik: «--grenades» ждёт целое число от 0 до 10, а не «много»$usage" -- \
  --solve "$work/grid.txt" --grenades много
check "a negative limit" 2 "" "prokhodchik: «--grenades» ждёт целое число от 0 до 10, а не «-1»$usage" -- \
  --solve "$work/grid.txt" --grenades=-1
check "a huge limit is quoted as written, cut" 2 "" \
  "prokhodchik: «--grenades» ждёт целое число от 0 до 10, а не «1234567890123456789012345678901234567890…»$usage" \
  -- --solve "$work/grid.txt" --grenades 12345678901234567890123456789012345678901234567890
check "an option with no command" 2 "" \
  "prokhodchik: «--grenades» идёт только вместе с командой: --solve ФАЙЛ, --generate ВИД, --check ФАЙЛ, --trace ФАЙЛ, --pseudocode$usage" -- --grenades 2
check "a lesson command never opens a window" 2 "" \
  "prokhodchik: после «--generate» нужно значение: ВИД$usage" -- --generate
check "the window takes one file" 2 "" \
  "prokhodchik: лишний аргумент: «b.maze»; окно открывает один файл$usage" gui -- a.maze b.maze
check "the window refuses an unknown option" 2 "" \
  "prokhodchik: неизвестный параметр «-bogus»$usage" gui -- -bogus
check "an unknown option with no display is told before the display" 2 "" \
  "prokhodchik: неизвестный параметр «--bogus»$usage" -- --bogus
check "the toolkit's own options are not unknown" 2 "" \
  "prokhodchik: нет дисплея (DISPLAY и WAYLAND_DISPLAY не заданы); без окна: prokhodchik --solve ФАЙЛ" \
  -- -style fusion "$work/grid.txt"
check "two commands" 2 "" "prokhodchik: «--solve ФАЙЛ» и «--generate ВИД» вместе не идут$usage" -- \
  --solve "$work/grid.txt" --generate random
check "an option that is not the command's" 2 "" "prokhodchik: «--seed» не идёт с «--solve ФАЙЛ»$usage" -- \
  --solve "$work/grid.txt" --seed 3
check "a lesson option on --solve" 2 "" "prokhodchik: «--variants» не идёт с «--solve ФАЙЛ»$usage" -- \
  --solve "$work/grid.txt" --variants 3
check "the version takes nothing more" 2 "" "prokhodchik: лишний аргумент: «extra»$usage" -- \
  --version extra
check "nor does the help" 2 "" "prokhodchik: «--solve» не идёт с «--help»$usage" -- \
  --help --solve "$work/grid.txt"
check "an empty file name" 2 "" "prokhodchik: «--solve»: пустое имя файла$usage" -- --solve ""
check "an empty output name" 2 "" "prokhodchik: «--output»: пустое имя файла$usage" -- \
  --solve "$work/grid.txt" --output=
check "one character with two meanings" 2 "" \
  "prokhodchik: знак «o» указан и в «--wall», и в «--free»: у знака одно значение$usage" -- \
  --solve "$work/grid.txt" --wall '*o' --free o
check "two meanings told for any character" 2 "" \
  "prokhodchik: знак «ж» указан и в «--start», и в «--finish»: у знака одно значение$usage" -- \
  --solve "$work/grid.txt" --start жS --finish Eж
check "a character repeated within one option is one meaning" 0 "$solved" "" -- \
  --solve "$work/grid.txt" --wall '##'
check "characters on a native file are told unused" 1 "Безысходность" \
  "prokhodchik: $work/limit0.maze: файл своего формата .maze, знаки в нём известны; «--wall» не учтён" \
  -- --solve "$work/limit0.maze" --wall @
check "all of them named" 1 "Безысходность" \
  "prokhodchik: -: файл своего формата .maze, знаки в нём известны; «--free», «--finish», «--invert» не учтены" \
  in="$work/limit0.maze" -- --solve - --free _ --finish E --invert
check "the version" 0 "prokhodchik $version" "" -- --version
check "-version is the version" 0 "prokhodchik $version" "" -- -version

help=$(env -u DISPLAY -u LANGUAGE "${russian[@]}" timeout 10 "$program" -help 2>&1)
help_status=$?
for want in "prokhodchik [ФАЙЛ]" "--solve ФАЙЛ" "--grenades K" "--output ФАЙЛ" "--wall ЗНАКИ" \
  "--free ЗНАКИ" "--start ЗНАКИ" "--finish ЗНАКИ" "--invert" "Раскладки" "[[0,1,1],[1,1,0]]" \
  "Коды выхода" "«Безысходность»" "K от 0 до 10" "--force" "--points-from 0|1" \
  "Старт и выход, названные в файле числами"; do
  [[ $help == *"$want"* ]] || fail "-help lacks «$want»"
done
for unwanted in "Usage" "Options" "Displays" "$program"; do
  [[ $help != *"$unwanted"* ]] || fail "-help shows «$unwanted»"
done
[[ $help_status -eq 0 ]] || fail "-help exits $help_status"
[[ $(env -u DISPLAY -u LANGUAGE "${russian[@]}" timeout 10 "$program" -h) == "$help" ]] || fail "-h is not the help"

# In English for any language but Russian, and for the C locale; the language as Unix tools read
# it: LANGUAGE first unless the locale is C, then LC_ALL, LC_MESSAGES, LANG.
help_en=$'\nHelp: prokhodchik --help'
check "the answer line in English" 0 $'Grenades spent: 1\nso#\n#x.\n#of' "" lang=en -- \
  --solve "$work/grid.txt"
check "no way out in English" 1 "No way out" "" lang=en -- --solve "$work/limit0.maze"
check "a usage error with its range in English" 2 "" \
  "prokhodchik: “--grenades” takes a whole number from 0 to 10, not “99”$help_en" lang=en -- \
  --solve "$work/grid.txt" --grenades 99
check "an unknown option in English" 2 "" "prokhodchik: unknown option “--grenade”$help_en" \
  lang=en -- --solve "$work/grid.txt" --grenade 1
check "two commands in English" 2 "" \
  "prokhodchik: “--solve FILE” and “--check FILE” do not go together$help_en" lang=en -- \
  --solve "$work/grid.txt" --check "$work/grid.txt"
check "a missing start in English" 2 "" "prokhodchik: $work/nostart.maze: the maze has no start" \
  lang=en -- --solve "$work/nostart.maze"
check "the system's reason in English" 2 $'Grenades spent: 1\nso#\n#x.\n#of' \
  "prokhodchik: $work/folder: is a folder" lang=en -- --solve "$work/grid.txt" --output "$work/folder"
check "characters on a native file, in English" 1 "No way out" \
  "prokhodchik: $work/limit0.maze: a file in the program's own .maze format, its characters are known; “--wall” is not used" \
  lang=en -- --solve "$work/limit0.maze" --wall @
check "the same file of another layout, in English" 2 "" \
  "prokhodchik: $work/grid.txt: “--output” is the file of “--solve”, of another layout, “characters (# and . or spaces)”: a .maze file would replace it; add “--force” to replace it, or choose another name" \
  lang=en -- --solve "$work/grid.txt" --output "$work/grid.txt"
check "German reads as English" 0 $'Grenades spent: 1\nso#\n#x.\n#of' "" lang="LC_ALL=de_DE.UTF-8" -- \
  --solve "$work/grid.txt"
check "LC_MESSAGES before LANG" 0 "$solved" "" lang="LC_MESSAGES=ru_RU.UTF-8 LANG=en_US.UTF-8" -- \
  --solve "$work/grid.txt"
check "LANGUAGE before the locale" 0 "$solved" "" lang="LANGUAGE=ru:en LANG=en_GB.UTF-8" -- \
  --solve "$work/grid.txt"
check "LANGUAGE is not read under the C locale" 0 $'Grenades spent: 1\nso#\n#x.\n#of' "" \
  lang="LANGUAGE=ru LC_ALL=C" -- --solve "$work/grid.txt"
check "no language at all is English" 0 $'Grenades spent: 1\nso#\n#x.\n#of' "" lang=" " -- \
  --solve "$work/grid.txt"
# The reader's refusal: its place as editors read it, NAME:LINE:COLUMN, in either language.
refusal=$(env -u DISPLAY -u LANGUAGE "${english[@]}" timeout 10 "$program" --solve "$work/bad.txt" 2>&1)
[[ $refusal == "prokhodchik: $work/bad.txt:2:2: "?* ]] || fail "an English refusal lacks its place: $refusal"
help_en_text=$(env -u DISPLAY -u LANGUAGE "${english[@]}" timeout 10 "$program" --help 2>&1)
for want in "prokhodchik [FILE]" "--solve FILE" "--grenades K" "--wall CHARS" "--generate KIND" \
  "--output-dir FOLDER" "Exit status:" "“No way out”" "K from 0 to 10"; do
  [[ $help_en_text == *"$want"* ]] || fail "the English help lacks “$want”"
done
# The letters named one by one: a range of them is bytes under the C locale.
cyrillic='[абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ]'
! LC_ALL=C.UTF-8 grep -q "$cyrillic" <<<"$help_en_text" || fail "the English help has Russian in it"

# The toolkit's -qmljsdebugger options go, as an application of it would take them, wherever
# they stand; a bare one with nothing after it is an unknown option.
qml_cases=(
  "=X after the file|--solve|$work/grid.txt|-qmljsdebugger=port:1234"
  "two dashes|--solve|$work/grid.txt|--qmljsdebugger=port:1234"
  "with its value apart|--solve|$work/grid.txt|-qmljsdebugger|port:1234"
  "before the file|--solve|-qmljsdebugger=port:1234|$work/grid.txt"
  "after --|--solve|$work/grid.txt|--|-qmljsdebugger=port:1234"
)
for case in "${qml_cases[@]}"; do
  IFS='|' read -ra args <<<"$case"
  check "-qmljsdebugger ${args[0]}" 0 "$solved" "" -- "${args[@]:1}"
done
check "a bare -qmljsdebugger last" 2 "" \
  "prokhodchik: неизвестный параметр «-qmljsdebugger»$usage" -- --solve "$work/grid.txt" -qmljsdebugger

# The commands that need only the toolkit's core run in the program beside this one, which loads
# none of the window's libraries; one waiting on its input shows which program it is.
mkfifo "$work/input"
exec 3<>"$work/input"
env -u DISPLAY -u WAYLAND_DISPLAY "$program" --solve - <&3 >/dev/null 2>&1 &
waiting=$!
for _ in $(seq 100); do
  running=$(readlink "/proc/$waiting/exe")
  [[ $running == */prokhodchik-commands ]] && break
  sleep 0.05
done
kill "$waiting"
wait "$waiting" 2>/dev/null
exec 3>&-
if [[ $running == "$(realpath "$(dirname "$program")")/prokhodchik-commands" ]]; then
  ok "--solve runs in prokhodchik-commands"
else
  fail "--solve runs in $running"
fi

# Without that program beside it (a copy of the program alone) the commands run in the program
# itself, the same.
mkdir "$work/alone"
cp "$program" "$work/alone/prokhodchik"
beside=$program
program=$work/alone/prokhodchik
check "alone: a solve" 0 "$solved" "" -- --solve "$work/grid.txt"
check "alone: in English" 1 "No way out" "" lang=en -- --solve "$work/grid.txt" --grenades 0
check "alone: a usage error" 2 "" "prokhodchik: неизвестный параметр «--frob»$usage" -- \
  --solve "$work/grid.txt" --frob
check "alone: -qmljsdebugger goes" 0 "$solved" "" -- --solve "$work/grid.txt" \
  -qmljsdebugger port:1234
check "alone: the version" 0 "prokhodchik $version" "" -- --version
program=$beside

# A large maze: 2000 x 2000 with no walls but a row, in well under a minute and a small memory.
python3 - "$work/big.txt" <<'PY'
import sys
n = 2000
rows = ["." * n for _ in range(n)]
rows[0] = "s" + rows[0][1:]
rows[n - 1] = rows[n - 1][:-1] + "f"
rows[1000] = "#" * n
open(sys.argv[1], "w").write("\n".join(rows) + "\n")
PY
big=$(env -u DISPLAY -u LANGUAGE "${russian[@]}" timeout 60 "$program" --solve "$work/big.txt" | head -n 1)
[[ $big == "Гранат потрачено: 1" ]] || fail "big maze: $big"

finish
