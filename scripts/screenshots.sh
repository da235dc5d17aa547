#!/usr/bin/env bash
# Regenerates docs/*.png: one screenshot of each screen, taken headless by vantrelle-sim with
# the generated asset pack.
#   scripts/screenshots.sh [VANTRELLE_SIM]
# Without an argument (or $VANTRELLE_SIM) it builds vantrelle-sim with the release preset.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sim=${1:-${VANTRELLE_SIM:-}}
if [ -z "$sim" ]; then
    cd "$root"
    cmake --preset release >/dev/null
    cmake --build --preset release --target vantrelle-sim
    sim="$root/build/release/host/sim/vantrelle-sim"
fi
out="$root/docs"
mkdir -p "$out"

# Splash, title and the round fade into the level selection, which is then quiet for 2 s.
to_levels='
tap 398 177
expect-screen Main_Screen
wait 2.1
tap 479 345
wait 3.5
expect-screen Level_Selection
'

# shoot NAME SCRIPT: runs the script (read from standard input) and keeps its picture. A
# screen that cannot be reached keeps its old picture and fails the whole script at the end.
failed=()
shoot() {
    if printf '%s\nshot %s.png\n' "$2" "$1" | "$sim" --out "$out" -; then
        echo "docs/$1.png"
    else
        failed+=("$1")
    fi
}

shoot splash 'wait 0.5
expect-screen SplashActivity'
shoot title 'tap 398 177
wait 3.0
expect-screen Main_Screen'
shoot level_selection "$to_levels"

# The activity buttons where the level selection shows them (window points).
activity() {
    shoot "$1" "$to_levels
tap $2 $3
wait 5.0
expect-screen $4"
}
activity hair_salon 201 565.6 HairSalon
activity spa 518 694.4 SpaView
activity makeup 577 470.4 MakeUpView
activity dress_up 600 168 DressupView

if [ ${#failed[@]} -gt 0 ]; then
    echo "not refreshed: ${failed[*]}" >&2
    exit 1
fi
