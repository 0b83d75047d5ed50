#!/usr/bin/env bash
# Starts the built program on a real X server with no locale set at all (as on a bare root or in
# a container), checks that both title properties read the program's name, and closes it by its
# Quit item. Without a locale the window speaks English; Russian chosen in the settings gives the
# title in Cyrillic, which must survive the C locale too.
set -euo pipefail
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# One start: Choice is the settings' language (empty: none chosen), Title what the window reads.
start() {
  local choice=$1 title=$2
  rm -rf "$home/config"
  mkdir -p "$home/config/prokhodchik"
  if [[ -n $choice ]]; then
    printf '[General]\nlanguage=%s\n' "$choice" >"$home/config/prokhodchik/prokhodchik.conf"
  fi
  env -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_MESSAGES \
    HOME="$home" XDG_CONFIG_HOME="$home/config" \
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    title=$1
    "$0" &
    pid=$!
    win=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title$" | head -n 1)
    echo "window $win: $(xdotool getwindowname "$win")"
    # xprop prints text in the C locale as escapes; a UTF-8 locale shows what a window list shows.
    legacy=$(LC_ALL=C.UTF-8 xprop -id "$win" WM_NAME)
    modern=$(LC_ALL=C.UTF-8 xprop -id "$win" _NET_WM_NAME)
    echo "$legacy"
    echo "$modern"
    if [[ $legacy != *"= \"$title\"" || $modern != *"= \"$title\"" ]]; then
      echo "the title is not $title in both properties" >&2
      kill "$pid"
      exit 1
    fi
    # Quit by its key, as the bars above the form vary in height with the fonts.
    xdotool windowfocus --sync "$win"
    xdotool key ctrl+q || true
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      echo "the window did not close on Ctrl+Q" >&2
      kill "$pid"
      exit 1
    fi
    wait "$pid"
    echo "closed by Ctrl+Q"
  ' "$program" "$title"
}

start "" "Prokhodchik"
start ru "Проходчик"
