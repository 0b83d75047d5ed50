#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on this desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "prokhodchik: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it on a desktop" >&2
  exit 1
fi
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target prokhodchik -j "$(nproc)"
exec build/default/app/prokhodchik
