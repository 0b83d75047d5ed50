#!/usr/bin/env bash
# The command-line solver run as a user runs it: outputs, errors and exit codes, with no display.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME EXPECTED_STATUS EXPECTED_STDOUT EXPECTED_STDERR -- ARGS...
check() {
  local name=$1 status=$2 out=$3 err=$4
  shift 5
  local got_out got_err got_status
  got_out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" 2>"$work/err")
  got_status=$?
  got_err=$(cat "$work/err")
  if [[ $got_status != "$status" || $got_out != "$out" || $got_err != "$err" ]]; then
    echo "FAIL $name: status $got_status (want $status)"
    echo "--- stdout:"; echo "$got_out"; echo "--- want:"; echo "$out"
    echo "--- stderr:"; echo "$got_err"; echo "--- want:"; echo "$err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

printf 's.#\n##.\n#.f\n' > "$work/grid.txt"
printf '2 1 1\r\n1 1 0\r\n1 1 3\r\n' > "$work/digits.txt"
printf '[[0,1,1,1],[1,1,0,0]]' > "$work/wide.json"
printf 'PROKHODCHIK-MAZE 1\nsize 2\ngrenades 3\n.#\n.f\n' > "$work/nostart.maze"
printf 's.#\n.x.\n..f\n' > "$work/bad.txt"

check "a way with one grenade, no limit given" 0 $'Гранат потрачено: 1\nso#\n#x.\n#of' "" -- \
  --solve "$work/grid.txt"
check "a limit below the need" 1 "Безысходность" "" -- --solve "$work/grid.txt" --grenades 0
check "digits with their start and finish" 0 $'Гранат потрачено: 2\ns##\nxxo\n##f' "" -- \
  --solve "$work/digits.txt" --grenades=5
check "a rectangle prints only its own cells" 0 $'Гранат потрачено: 2\ns###\nxxof' "" -- \
  --solve "$work/wide.json"
check "a bad file names line and column" 2 "" \
  "$work/bad.txt: строка 2, столбец 2: найдено: 'x'; ожидалось: # (стена), . (свободно), s, S или A (старт), f, F, E, B или G (финиш)" \
  -- --solve "$work/bad.txt"
check "a maze with no start" 2 "" "$work/nostart.maze: в лабиринте нет точки «старт»" -- \
  --solve "$work/nostart.maze"
check "a missing file" 2 "" "$work/none.txt: нет такого файла" -- --solve "$work/none.txt"
check "a bad limit" 2 "" $'prokhodchik: --grenades ждёт целое число от 0, а не «много»\nСправка: prokhodchik --help' -- \
  --solve "$work/grid.txt" --grenades много
check "an unknown option" 2 "" $'prokhodchik: Unknown option \'bogus\'.\nСправка: prokhodchik --help' -- \
  --solve "$work/grid.txt" --bogus
check "the version" 0 "prokhodchik 1.0.0" "" -- --version

help=$(env -u DISPLAY "$program" --help)
[[ $? -eq 0 && $help == *"--solve <ФАЙЛ>"* && $help == *"--grenades <K>"* ]] || {
  echo "FAIL help: $help"; failures=$((failures + 1)); }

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
big=$(env -u DISPLAY "$program" --solve "$work/big.txt" | head -n 1)
[[ $big == "Гранат потрачено: 1" ]] || { echo "FAIL big maze: $big"; failures=$((failures + 1)); }

echo "$((12 - failures)) passed, $failures failed"
[[ $failures -eq 0 ]]
