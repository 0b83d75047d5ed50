#!/usr/bin/env bash
# Installs what is missing, builds the program and makes its .deb and .tar.gz in build/packages/.
# It builds in a folder of its own (build/package), so the other builds keep their tests.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset package >/dev/null
cmake --build --preset package --target prokhodchik -j "$(nproc)"
cpack --config build/package/CPackConfig.cmake -B build/packages
ls -1 build/packages/*.deb build/packages/*.tar.gz
