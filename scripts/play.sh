#!/usr/bin/env bash
# Installs what is missing, builds the game (not the tests and benchmarks), and starts it.
# Arguments go to the game (for example --headless, --seed 7, --data-dir DIR; --help lists them).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/install-deps.sh"
dir="$("$here/build.sh" --only touchline | tail -n 1)"
exec "$dir/src/app/touchline" "$@"
