#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a short fuzz run of the solver
# (clang, libFuzzer), the whole suite under ASan + UBSan, the whole suite in the CI build, and the
# web page's tests (its engine against the native program, journeys in headless Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
jobs=$(nproc)

cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

scripts/web.sh --test
