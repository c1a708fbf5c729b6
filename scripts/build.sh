#!/usr/bin/env bash
# Configures and builds into build/ (or build-sanitize/ with --sanitize); --only TARGET builds
# just that target and what it needs. Prints the build folder last.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build"
flags=()
targets=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --sanitize)
      dir="$root/build-sanitize"
      flags=(-DTOUCHLINE_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOUCHLINE_BENCH=OFF)
      ;;
    --only)
      [[ $# -ge 2 ]] || { echo "build.sh: --only needs a target" >&2; exit 2; }
      targets=(--target "$2")
      shift
      ;;
    *) echo "build.sh: unknown option '$1'" >&2; exit 2 ;;
  esac
  shift
done
cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" "${targets[@]}" >&2
echo "$dir"
