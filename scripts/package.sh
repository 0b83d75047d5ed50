#!/usr/bin/env bash
# Installs what is missing, builds the program and makes its .deb and .tar.gz in build/packages/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset default -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset default --target prokhodchik -j "$(nproc)"
cpack --config build/default/CPackConfig.cmake -B build/packages
ls -1 build/packages/*.deb build/packages/*.tar.gz
