#!/usr/bin/env bash
# Starts the built program on a real X server with no locale set at all (as on a bare root or in
# a container), checks that both title properties read "Проходчик", and closes it by «Выход».
set -euo pipefail
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home
# With no locale the window would speak English; the title checked is the Russian one, whose
# letters are what the missing locale puts at risk, so the Russian window is chosen in the settings.
mkdir -p "$home/config/prokhodchik"
printf '[General]\nlanguage=ru\n' >"$home/config/prokhodchik/prokhodchik.conf"

env -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_MESSAGES \
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  "$0" &
  pid=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --name "^Проходчик$" | head -n 1)
  echo "window $win: $(xdotool getwindowname "$win")"
  # xprop prints text in the C locale as escapes; a UTF-8 locale shows what a window list shows.
  legacy=$(LC_ALL=C.UTF-8 xprop -id "$win" WM_NAME)
  modern=$(LC_ALL=C.UTF-8 xprop -id "$win" _NET_WM_NAME)
  echo "$legacy"
  echo "$modern"
  if [[ $legacy != *"= \"Проходчик\"" || $modern != *"= \"Проходчик\"" ]]; then
    echo "the title is not Проходчик in both properties" >&2
    kill "$pid"
    exit 1
  fi
  # «Выход» of the menu by its key, as the bars above the form vary in height with the fonts.
  xdotool windowfocus --sync "$win"
  xdotool key ctrl+q || true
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
