#!/usr/bin/env bash
# Fails, naming the files, when clang-format with the project's .clang-format would change any
# C++ source.
set -euo pipefail
cd "$1"
mapfile -t files < <(find app bench desktop engine fuzz tests web/engine -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
bad=()
for f in "${files[@]}"; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    bad+=("$f")
  fi
done
if ((${#bad[@]})); then
  printf 'not formatted (run clang-format -i): %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "${#files[@]} files formatted"
