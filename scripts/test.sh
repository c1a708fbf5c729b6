#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. --sanitize runs them under the
# address and undefined-behaviour sanitizers.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/install-deps.sh"
dir="$("$here/build.sh" "$@" | tail -n 1)"
jobs="$(nproc 2>/dev/null || echo 2)"
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
