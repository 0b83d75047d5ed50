#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need, when missing;
# `deps.sh web` those of the web page instead (emscripten, Chromium, Node.js and npm).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libboost-dev
  clang libclang-rt-14-dev llvm
  xvfb xauth xdotool x11-utils fonts-wine fonts-dejavu-core
  dbus at-spi2-core python3 python3-dbus
  desktop-file-utils appstream shared-mime-info libxml2-utils poppler-utils file dpkg-dev
  bsdutils
  help2man locales librsvg2-bin lintian devscripts
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
)

if [[ ${1:-} == web ]]; then
  PACKAGES=(emscripten chromium)
  # Any Node.js 18 or later serves; Debian's only when the machine has none of its own.
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then PACKAGES+=(nodejs npm); fi
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  SUDO=()
  if [[ $(id -u) -ne 0 ]]; then SUDO=(sudo); fi
  echo "deps: ${#missing[@]} Debian packages are missing: ${missing[*]}"
  echo "deps: reading the package lists (apt-get update)..."
  "${SUDO[@]}" apt-get update -qq
  echo "deps: downloading and installing them; on a fresh machine this takes a few minutes..."
  # Progress goes to the terminal one line a package, so a long download never looks stuck.
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y --no-install-recommends \
    -o Dpkg::Use-Pty=0 -o APT::Status-Fd=1 "${missing[@]}" |
    grep --line-buffered -E '^(Get:|Setting up|dlstatus:.*100|pmstatus:.*Installed)' |
    sed -u -E 's/^Get:[0-9]+ [^ ]+ [^ ]+ [^ ]+ ([^ ]+) [^ ]+ [^ ]+ /deps: downloaded \1 /;
      s/^pmstatus:[^:]*:[^:]*:/deps: /; s/^dlstatus:.*$//' | grep --line-buffered -v '^$' || true
  # The pipe above hides apt's own status: check that everything really is there now.
  for p in "${missing[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      echo "deps: $p could not be installed; run: sudo apt-get install $p" >&2
      exit 1
    fi
  done
  echo "deps: done"
fi
