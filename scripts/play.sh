#!/usr/bin/env bash
# The play command: installs what is needed, builds with the release preset and opens the
# game in a window. Arguments go to vantrelle (see vantrelle --help), e.g. --assets DIR.
# A machine without a display gets the headless runner's screenshots in docs/ instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cd "$root"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display here (neither \$DISPLAY nor \$WAYLAND_DISPLAY is set): taking screenshots" \
         "with vantrelle-sim instead."
    "$root/scripts/screenshots.sh"
    echo "The screenshots are in $root/docs/."
    exit 0
fi
cmake --preset release >/dev/null
cmake --build --preset release --target vantrelle
exec "$root/build/release/host/desktop/vantrelle" "$@"
