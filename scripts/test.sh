#!/usr/bin/env bash
# The test command: installs what is needed, builds with the given preset (default release)
# and runs the whole suite with ctest.
set -euo pipefail
preset=${1:-release}
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cd "$root"
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
