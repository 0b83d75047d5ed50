#!/usr/bin/env bash
# The commands --trace and --pseudocode run as a user runs them: the whole table of a small maze
# in both languages, every pseudocode line over a few mazes, the language from the environment,
# exit codes as --solve's.
# Usage: trace_cli_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/cli_helpers.sh" "$1"

# run ENV... -- ARGS...: the program with no display, the environment's language cleared first so
# only what a case sets counts; standard output to $work/out, error to $work/err, status to $rc.
run() {
  local env=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u DISPLAY -u WAYLAND_DISPLAY)
  while [[ $1 != -- ]]; do
    env+=("$1")
    shift
  done
  shift
  env "${env[@]}" timeout 10 "$program" "$@" >"$work/out" 2>"$work/err" <"${stdin:-/dev/null}"
  rc=$?
}

# same NAME WANT_FILE: the output is the expected table, byte for byte.
same() {
  if cmp -s "$work/out" "$2"; then
    ok "$1"
  else
    fail "$1"
    diff "$2" "$work/out" | head -20
  fi
}

# A table written with | for the tab, one row a line.
table() {
  tr '|' '\t' >"$1"
}

header='step|line|row|col|wave|layer|grenades|wave_queue|wall_queue|text'

# The start closed in by two walls, the finish behind them: one grenade, through (2, 1).
printf 's#.\n#..\n..f\n' >"$work/closed.txt"

table "$work/closed.ru" <<EOF
$header
0|1|1|1|1|1|0|1,1||Старт (1, 1): волна 1, в очередь волны. Слой 1, гранат потрачено: 0 из 2.
1|3+2,4,5,7|1|1|1|1|0||1,2 2,1|Берём (1, 1) из очереди волны: волна 1. Справа (1, 2) — стена: волна −2, в очередь стен. Снизу (2, 1) — стена: волна −2, в очередь стен.
2|11+9||||1|1|1,2 2,1||Очередь волны пуста, слой 1 исчерпан. Каждая из задетых в нём стен (2 стены) — проход ценой ещё одной гранаты: путь слоя 2 идёт лишь через одну из них. Гранат потрачено: 1 из 2. Волна каждой стены стала положительной, и стены по порядку начинают слой 2; достигнуто на 2 клетки больше — это сами стены.
3|3+2,4,5,6|1|2|2|2|1|2,1 1,3 2,2||Берём (1, 2) из очереди волны: волна 2. Справа (1, 3) свободна — волна 3, в очередь волны. Снизу (2, 2) свободна — волна 3, в очередь волны.
4|3+2,4,5,6|2|1|2|2|1|1,3 2,2 3,1||Берём (2, 1) из очереди волны: волна 2. Снизу (3, 1) свободна — волна 3, в очередь волны.
5|3+2,4,5,6|1|3|3|2|1|2,2 3,1 2,3||Берём (1, 3) из очереди волны: волна 3. Снизу (2, 3) свободна — волна 4, в очередь волны.
6|3+2,4,5,6|2|2|3|2|1|3,1 2,3 3,2||Берём (2, 2) из очереди волны: волна 3. Снизу (3, 2) свободна — волна 4, в очередь волны.
7|3+2,4,5|3|1|3|2|1|2,3 3,2||Берём (3, 1) из очереди волны: волна 3. Новых соседок нет: все отмечены или за краем.
8|3+2,4,5,6|2|3|4|2|1|3,2 3,3||Берём (2, 3) из очереди волны: волна 4. Снизу (3, 3) свободна — волна 5, в очередь волны.
9|8+12|3|3|5|2|1|3,2 3,3||Финиш (3, 3) отмечен: волна 5. Поиск окончен, восстанавливаем путь от финиша к старту.
10|13+15|3|3|5|2|1|3,2 3,3||(3, 3) на пути, волна 5, зелёная. Дальше первая соседка (слева, справа, сверху, снизу) с волной 4 в том же слое: слева (3, 2), волна 4.
11|13+15|3|2|4|2|1|3,2 3,3||(3, 2) на пути, волна 4, зелёная. Дальше первая соседка (слева, справа, сверху, снизу) с волной 3 в том же слое: слева (3, 1), волна 3.
12|13+15|3|1|3|2|1|3,2 3,3||(3, 1) на пути, волна 3, зелёная. Дальше первая соседка (слева, справа, сверху, снизу) с волной 2 в том же слое: сверху (2, 1), волна 2.
13|13+14|2|1|2|2|1|3,2 3,3||(2, 1) — взорванная стена слоя 2, красная. Дальше первая соседка (слева, справа, сверху, снизу) из предыдущего слоя, какой бы ни была её волна: сверху (1, 1), волна 1.
14|16|1|1|1|1|1|3,2 3,3||Старт (1, 1) — путь закрашен. Гранат потрачено: 1.
EOF

table "$work/closed.en" <<EOF
$header
0|1|1|1|1|1|0|1,1||Start (1, 1): wave 1, into the wave queue. Layer 1, grenades spent: 0 of 2.
1|3+2,4,5,7|1|1|1|1|0||1,2 2,1|Take (1, 1) from the wave queue: wave 1. Right: (1, 2) is a wall — wave −2, into the wall queue. Down: (2, 1) is a wall — wave −2, into the wall queue.
2|11+9||||1|1|1,2 2,1||The wave queue is empty: layer 1 is used up. Each wall it touched (2 walls) is a passage for one more grenade: a way of layer 2 goes through only one of them. Grenades spent: 1 of 2. Each wall's wave turns positive, and the walls, in order, start layer 2; 2 more cells reached: the walls themselves.
3|3+2,4,5,6|1|2|2|2|1|2,1 1,3 2,2||Take (1, 2) from the wave queue: wave 2. Right: (1, 3) is free — wave 3, into the wave queue. Down: (2, 2) is free — wave 3, into the wave queue.
4|3+2,4,5,6|2|1|2|2|1|1,3 2,2 3,1||Take (2, 1) from the wave queue: wave 2. Down: (3, 1) is free — wave 3, into the wave queue.
5|3+2,4,5,6|1|3|3|2|1|2,2 3,1 2,3||Take (1, 3) from the wave queue: wave 3. Down: (2, 3) is free — wave 4, into the wave queue.
6|3+2,4,5,6|2|2|3|2|1|3,1 2,3 3,2||Take (2, 2) from the wave queue: wave 3. Down: (3, 2) is free — wave 4, into the wave queue.
7|3+2,4,5|3|1|3|2|1|2,3 3,2||Take (3, 1) from the wave queue: wave 3. No new neighbours: all are marked or beyond the edge.
8|3+2,4,5,6|2|3|4|2|1|3,2 3,3||Take (2, 3) from the wave queue: wave 4. Down: (3, 3) is free — wave 5, into the wave queue.
9|8+12|3|3|5|2|1|3,2 3,3||Finish (3, 3) marked: wave 5. The search is over; now the way back from the finish to the start.
10|13+15|3|3|5|2|1|3,2 3,3||(3, 3) is on the way, wave 5, green. Next: the first neighbour (left, right, up, down) with wave 4 in the same layer: (3, 2) to the left, wave 4.
11|13+15|3|2|4|2|1|3,2 3,3||(3, 2) is on the way, wave 4, green. Next: the first neighbour (left, right, up, down) with wave 3 in the same layer: (3, 1) to the left, wave 3.
12|13+15|3|1|3|2|1|3,2 3,3||(3, 1) is on the way, wave 3, green. Next: the first neighbour (left, right, up, down) with wave 2 in the same layer: (2, 1) above, wave 2.
13|13+14|2|1|2|2|1|3,2 3,3||(2, 1) is a blown wall of layer 2, red. Next: the first neighbour (left, right, up, down) from the layer before, whatever its wave: (1, 1) above, wave 1.
14|16|1|1|1|1|1|3,2 3,3||Start (1, 1): the way is painted. Grenades spent: 1.
EOF

run LANG=ru_RU.UTF-8 -- --trace "$work/closed.txt" --grenades 2
same "the whole run in Russian" "$work/closed.ru"
[[ $rc == 0 ]] || fail "a way found exits $rc"
for env in LANG=en_US.UTF-8 LC_ALL=C LANG=C.UTF-8 "LC_ALL=en_GB.UTF-8 LANG=ru_RU.UTF-8"; do
  # shellcheck disable=SC2086 # each case is one or two assignments
  run $env -- --trace "$work/closed.txt" --grenades 2
  same "the whole run in English under $env" "$work/closed.en"
done
run -- --trace "$work/closed.txt" --grenades 2
same "the whole run in English with no locale at all" "$work/closed.en"
run LANGUAGE=ru LANG=en_US.UTF-8 -- --trace "$work/closed.txt" --grenades 2
same "LANGUAGE first, as Unix tools read it" "$work/closed.ru"
stdin=$work/closed.txt run LANG=ru_RU.UTF-8 -- --trace - --grenades 2
same "standard input as the file" "$work/closed.ru"

# No grenade allowed: the layer's end is the last row, and there is no way.
printf 's#\n#f\n' >"$work/shut.txt"
table "$work/shut.en" <<EOF
$header
0|1|1|1|1|1|0|1,1||Start (1, 1): wave 1, into the wave queue. Layer 1, grenades spent: 0 of 0.
1|3+2,4,5,7|1|1|1|1|0||1,2 2,1|Take (1, 1) from the wave queue: wave 1. Right: (1, 2) is a wall — wave −2, into the wall queue. Down: (2, 1) is a wall — wave −2, into the wall queue.
2|10+9||||1|0||1,2 2,1|The wave queue is empty: layer 1 is used up. Grenades spent: 0 of 0, no more allowed — “No way out”.
EOF
run LANG=en_US.UTF-8 -- --trace "$work/shut.txt" --grenades 0
same "no way: the table ends at the layer's end" "$work/shut.en"
[[ $rc == 1 ]] || fail "no way exits $rc, not 1"

# Without --grenades the file's own limit holds; a file with none has no limit.
printf 'PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\ns#\n#f\n' >"$work/shut.maze"
run LANG=en_US.UTF-8 -- --trace "$work/shut.maze"
same "the limit of a .maze file" "$work/shut.en"
[[ $rc == 1 ]] || fail "the file's limit of 0 exits $rc, not 1"
run LANG=en_US.UTF-8 -- --trace "$work/shut.txt"
[[ $rc == 0 ]] || fail "no limit: exits $rc"
first=$(sed -n 2p "$work/out" | cut -f10)
[[ $first == "Start (1, 1): wave 1, into the wave queue. Layer 1, grenades spent: 0." ]] &&
  ok "no limit: the grenades spent said alone" || fail "no limit: $first"

# Every line of the pseudocode is executed by some step over these mazes, and told in the table.
printf 's.\n.f\n' >"$work/open.txt"
printf 's.#..\n..#..\n..#..\n..#..\n..#.f\n' >"$work/column.txt"
printf 'f.#.\n##.#\n...#\n#s##\n' >"$work/uphill.txt"
seen=" "
for maze in closed open shut column uphill; do
  for limit in 0 1 3; do
    run LANG=ru_RU.UTF-8 -- --trace "$work/$maze.txt" --grenades $limit
    [[ $rc == 0 || $rc == 1 ]] || fail "$maze with $limit grenades exits $rc"
    [[ $(head -n 1 "$work/out") == "$(tr '|' '\t' <<<"$header")" ]] || fail "$maze: no header"
    # Every row has its ten fields, the text not empty.
    awk -F'\t' 'NR > 1 && (NF != 10 || $10 == "") { bad = 1 } END { exit bad }' "$work/out" ||
      fail "$maze with $limit grenades: a row without its ten fields"
    for line in $(tail -n +2 "$work/out" | cut -f2 | tr '+,' '  '); do
      seen+="$line "
    done
  done
done
missing=""
for line in $(seq 1 16); do
  [[ $seen == *" $line "* ]] || missing+=" $line"
done
[[ -z $missing ]] && ok "every pseudocode line is in the line column" ||
  fail "lines never in the table:$missing"

# The numbered pseudocode.
run LANG=ru_RU.UTF-8 -- --pseudocode
[[ $rc == 0 && $(wc -l <"$work/out") == 16 ]] || fail "--pseudocode: status $rc, $(wc -l <"$work/out") lines"
[[ $(head -n 1 "$work/out") == " 1  Старт: волна 1, потрачено := 0; старт — в очередь волны." &&
  $(sed -n 16p "$work/out") == "16  Закрасить старт, вывести потрачено." ]] &&
  ok "--pseudocode in Russian" || fail "--pseudocode in Russian: $(head -n 1 "$work/out")"
run LC_ALL=C -- --pseudocode
[[ $(head -n 1 "$work/out") == " 1  Start: wave 1, spent := 0; the start into the wave queue." &&
  $(sed -n 10p "$work/out") == "10      spent = limit: “No way out”, the end;" ]] &&
  ok "--pseudocode in English under C" || fail "--pseudocode under C: $(head -n 1 "$work/out")"

# Bad input: status 2, a message on standard error, nothing on standard output.
printf 'PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\n.#\n#f\n' >"$work/nostart.maze"
python3 - "$work/big.txt" <<'PY'
import sys
n = 51
rows = ["." * n for _ in range(n)]
rows[0] = "s" + rows[0][1:]
rows[-1] = rows[-1][:-1] + "f"
open(sys.argv[1], "w").write("\n".join(rows) + "\n")
PY
# The messages checked are the Russian ones: the command line speaks the environment's language.
bad() {
  local name=$1 want=$2
  shift 2
  run LC_ALL=ru_RU.UTF-8 -- "$@"
  if [[ $rc == 2 && ! -s $work/out && $(cat "$work/err") == *"$want"* ]]; then
    ok "$name"
  else
    fail "$name: status $rc, stderr: $(cat "$work/err")"
  fi
}
bad "a missing file" "prokhodchik: $work/none.txt:" --trace "$work/none.txt"
bad "a maze with no start" "нет точки «старт»" --trace "$work/nostart.maze"
bad "a grenade count out of range" "«--grenades» ждёт целое число от 0 до 10" \
  --trace "$work/closed.txt" --grenades 11
bad "a side past the window's" "«--trace» проходит не больше 50" --trace "$work/big.txt"
bad "--output is not for --trace" "«--output» не идёт с «--trace ФАЙЛ»" \
  --trace "$work/closed.txt" --output "$work/x.maze"
bad "--trace with --solve" "вместе не идут" --trace "$work/closed.txt" --solve "$work/closed.txt"
bad "--pseudocode takes no file" "«--grenades» не идёт с «--pseudocode»" --pseudocode --grenades 1
bad "an empty file name" "пустое имя файла" --trace ""
if [[ -w /dev/full ]]; then
  env LC_ALL=ru_RU.UTF-8 timeout 10 "$program" --trace "$work/closed.txt" >/dev/full 2>"$work/err"
  rc=$?
  [[ $rc == 2 && $(cat "$work/err") == *"стандартный вывод"* ]] && ok "a full output is reported" ||
    fail "a full output: status $rc, $(cat "$work/err")"
fi

# The help names both.
help=$(env -u DISPLAY -u LANGUAGE LC_ALL=ru_RU.UTF-8 timeout 10 "$program" --help)
[[ $help == *"--trace ФАЙЛ"* && $help == *"--pseudocode"* && $help == *"wall_queue"* ]] &&
  ok "the help names --trace and --pseudocode" || fail "the help lacks --trace or --pseudocode"

finish
