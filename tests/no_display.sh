#!/usr/bin/env bash
# Without any display the program must say so in one line, in Russian, and exit 2.
set -uo pipefail
# The Russian it says is asked for: the program speaks the language of the environment.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=ru_RU.UTF-8 "$1" 2>&1)
rc=$?
echo "exit $rc: $out"
[[ $rc -eq 2 && $(printf '%s\n' "$out" | wc -l) -eq 1 && $out == *"нет дисплея"* ]]
