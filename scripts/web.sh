#!/usr/bin/env bash
# Installs what is missing and builds the web page into build/web: index.html with its assets,
# and prokhodchik.html, the same page in one file. --serve then serves it on this computer;
# --test runs its tests (the engine against the native solver, and journeys in headless Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case $mode in
'' | --serve | --test) ;;
*)
  echo "usage: scripts/web.sh [--serve | --test]" >&2
  exit 2
  ;;
esac

scripts/deps.sh web
jobs=$(nproc)
# Debian's emcc runs its tools under whatever node is first on PATH, with Debian's own modules.
export NODE_PATH=/usr/share/nodejs

cmake --preset wasm >/dev/null
cmake --build --preset wasm -j "$jobs"
(
  cd web
  npm ci --no-audit --no-fund --loglevel=error
  npx tsc --noEmit -p .
  node build.mjs
)

case $mode in
--serve)
  exec node web/serve.mjs build/web 8080
  ;;
--test)
  # The engine's answers are checked against the native program's.
  if [[ ! -x build/ci/app/prokhodchik ]]; then
    scripts/deps.sh
    cmake --preset ci >/dev/null
    cmake --build --preset ci --target prokhodchik -j "$jobs"
  fi
  cd web
  PROKH_NATIVE=../build/ci/app/prokhodchik node --test test/
  ;;
esac
