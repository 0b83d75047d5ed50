#!/usr/bin/env bash
# Starts the built program on a real X server, waits for its window and closes it by "Выход".
set -euo pipefail
program=$1

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  "$0" &
  pid=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --name "^Проходчик$" | head -n 1)
  echo "window $win: $(xdotool getwindowname "$win")"
  # No window manager: the window has no frame, so these are the form'"'"'s own coordinates.
  xdotool mousemove --window "$win" 144 364 click 1
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the window did not close on Выход" >&2
    kill "$pid"
    exit 1
  fi
  wait "$pid"
  echo "closed by Выход"
' "$program"
