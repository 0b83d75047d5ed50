#!/usr/bin/env bash
# Keeps the house: reads every #include of engine/, desktop/, app/ and web/engine/, maps each
# header to the room (folder) that holds it, and fails when an include goes against the arrows
# below, when two rooms reach each other round a circle, or when a quoted include is in no room.
# Usage: rooms_check.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2

# What each room may include besides itself: rooms, and Qt for any <Q...> header. The engine is
# plain C++ and each of its rooms uses only those below it; the window's rooms use Qt, the widget
# layer and the engine; app/ is the program and uses everything; the web page's engine only the
# engine.
engine_all="engine/words engine/paint engine/cells engine/solver engine/trace engine/searches
  engine/checkway engine/quiz engine/generator engine/mazefile"
declare -A allowed=(
  [engine/words]=""
  [engine/paint]=""
  [engine/cells]="engine/words"
  [engine/solver]="engine/paint engine/cells engine/words"
  [engine/trace]="engine/solver engine/paint engine/cells engine/words"
  [engine/searches]="engine/trace engine/solver engine/paint engine/cells engine/words"
  [engine/checkway]="engine/solver engine/paint engine/cells engine/words"
  [engine/quiz]="engine/trace engine/solver engine/paint engine/cells engine/words"
  [engine/generator]="engine/solver engine/paint engine/cells engine/words"
  [engine/mazefile]="engine/cells engine/words"
  [desktop/widgets]="Qt engine/paint engine/words engine/cells"
  # The form holds the maze state and its history; the features beside it reach it through small
  # interfaces; the frame makes the features and wires them.
  [desktop/form]="Qt desktop/widgets $engine_all"
  # The wave's pictures and printed trace of a run are drawn by the files room.
  [desktop/wave]="Qt desktop/widgets desktop/files $engine_all"
  [desktop/files]="Qt desktop/widgets desktop/form $engine_all"
  [desktop/lessons]="Qt desktop/widgets desktop/form desktop/wave desktop/files $engine_all"
  [desktop/frame]="Qt desktop/widgets desktop/form desktop/wave desktop/files desktop/lessons
    $engine_all"
  [app]="Qt desktop/widgets desktop/form desktop/wave desktop/files desktop/lessons
    desktop/frame $engine_all"
  [web/engine]="$engine_all"
)

# Arrows that go against the table today, each while its room's developer breaks it; remove a
# line once its arrow is gone (the check then says so).
declare -A known=()

failures=0
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

# The room of a file: its folder under engine/ or desktop/, or app/, or web/engine/.
room_of() {
  case $1 in
    app/*) echo app ;;
    web/engine/*) echo web/engine ;;
    engine/*/* | desktop/*/*) echo "${1%%/*}/$(cut -d/ -f2 <<<"$1")" ;;
    *) echo "" ;;
  esac
}

mapfile -t files < <(find engine desktop app web/engine -name '*.h' -o -name '*.cpp' | sort)
declare -A header_room
for f in "${files[@]}"; do
  [[ $f == *.h ]] || continue
  name=${f##*/}
  room=$(room_of "$f")
  if [[ -n ${header_room[$name]:-} && ${header_room[$name]} != "$room" ]]; then
    fail "$name is in two rooms, ${header_room[$name]} and $room: a flat include names one"
  fi
  header_room[$name]=$room
done

declare -A edges # "FROM > TO" -> the first include that makes it, as FILE:LINE
for f in "${files[@]}"; do
  from=$(room_of "$f")
  [[ -n $from ]] || continue
  while IFS=: read -r line text; do
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*)[/\>] ]]; then
      to=Qt
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      name=${BASH_REMATCH[1]##*/}
      to=${header_room[$name]:-}
      if [[ -z $to ]]; then
        fail "$f:$line includes \"${BASH_REMATCH[1]}\", which is in no room"
        continue
      fi
    else
      continue
    fi
    [[ $to == "$from" ]] && continue
    [[ -n ${edges["$from > $to"]:-} ]] || edges["$from > $to"]="$f:$line"
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$f")
done

for edge in "${!edges[@]}"; do
  from=${edge% > *}
  to=${edge#* > }
  [[ -v allowed[$from] ]] || { fail "$from is a room the table does not name"; continue; }
  if [[ " ${allowed[$from]//$'\n'/ } " == *" $to "* ]]; then
    continue
  fi
  if [[ -n ${known[$edge]:-} ]]; then
    echo "known $edge (${edges[$edge]})"
  else
    fail "$edge goes against the arrows (${edges[$edge]})"
  fi
done
for edge in "${!known[@]}"; do
  [[ -n ${edges[$edge]:-} ]] || echo "NOTE $edge is gone: remove it from the known arrows"
done

# No circle of rooms, whatever the table allows: a depth-first walk over the arrows, the known
# ones left out, finds any way back to a room on its own path.
declare -A state # unset: not seen, 1: on the path, 2: done
circle() {
  local room=$1 path=$2 edge to
  state[$room]=1
  for edge in "${!edges[@]}"; do
    [[ ${edge% > *} == "$room" && -z ${known[$edge]:-} ]] || continue
    to=${edge#* > }
    if [[ ${state[$to]:-} == 1 ]]; then
      local round="$path > $to"
      [[ $path == "$to" || $path == "$to > "* ]] || round="$to > ${round#* > $to > }"
      fail "rooms include each other round a circle: $round"
    elif [[ -z ${state[$to]:-} ]]; then
      circle "$to" "$path > $to"
    fi
  done
  state[$room]=2
}
for room in "${!allowed[@]}"; do
  [[ -n ${state[$room]:-} ]] || circle "$room" "$room"
done

if ((failures)); then
  echo "$failures faults in the house"
  exit 1
fi
echo "the house keeps its arrows: ${#edges[@]} arrows between rooms"
