#!/usr/bin/env bash
# Installs what is missing, builds the program with Debian's hardening flags and makes its .deb and
# .tar.gz in OUTPUT_DIR (build/packages/). It builds in a folder of its own (build/package), so
# the other builds keep their tests. --no-deps skips the installing, as the package test does;
# JOBS limits the parallel compilers (all cores by default).
# Usage: package.sh [--no-deps] [OUTPUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == --no-deps ]]; then
  shift
else
  scripts/deps.sh
fi
out=${1:-build/packages}

# Every hardening feature Debian knows (bind now among them); the other flags as a package
# build gets them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# Debian 12's dpkg-buildflags leaves out control-flow protection on x86; its compiler has it.
if [[ $(dpkg-architecture -qDEB_HOST_ARCH_CPU) == @(amd64|i386) && $cxxflags != *-fcf-protection* ]]; then
  cxxflags+=" -fcf-protection"
fi
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset package "${launcher[@]}" -DCMAKE_CXX_FLAGS="$cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build --preset package -j "${JOBS:-$(nproc)}"
# Every file in the packages is dated by the changelog, as Debian's own builds date theirs, so
# the same sources give the same packages.
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  zcat build/package/data/changelog.gz >build/package/data/changelog
  SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l build/package/data/changelog -S Timestamp)
  export SOURCE_DATE_EPOCH
fi
cpack --config build/package/CPackConfig.cmake -B "$out" >/dev/null
ls -1 "$out"/*.deb "$out"/*.tar.gz
