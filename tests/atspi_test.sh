#!/usr/bin/env bash
# Starts the built program on a real X server with its own session and accessibility buses, as
# under a desktop with a screen reader, and reads its window through AT-SPI (atspi_tree.py).
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home
# The names it checks are the Russian window's: choose it as a user would, in the settings.
mkdir -p "$home/config/prokhodchik"
printf '[General]\nlanguage=ru\n' >"$home/config/prokhodchik/prokhodchik.conf"
# Qt joins the accessibility bus only when told a screen reader listens.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus=$!
  status=0
  timeout 40 /usr/bin/python3 "$2" "$1" || status=$?
  kill "$bus" 2>/dev/null || true
  exit "$status"
' bash "$program" "$here/atspi_tree.py" 2> >(grep -v -e "^dbus-daemon" -e "SpiRegistry" >&2)
