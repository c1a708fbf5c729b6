#!/usr/bin/env bash
# Configures and builds into build/ (or build-sanitize/ with --sanitize).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build"
flags=()
if [[ "${1:-}" == "--sanitize" ]]; then
  dir="$root/build-sanitize"
  flags=(-DTOUCHLINE_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOUCHLINE_BENCH=OFF)
fi
cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" >&2
echo "$dir"
