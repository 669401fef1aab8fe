#!/bin/sh
# SPDX-License-Identifier: MIT
# Writes docs/digitwin.png: the real digitwin window with the sample puzzle
# puzzles/cydokyp1.txt loaded and the box separators drawn, rendered on Qt's
# offscreen platform, so no display is needed.
#
# Usage: scripts/screenshot-digitwin.sh [build directory, default build/dev]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build/dev"}

cmake --build "$build" --target digitwin_screenshot
mkdir -p "$root/docs"
QT_QPA_PLATFORM=offscreen "$build/window/digitwin_screenshot" \
    "$root/puzzles/cydokyp1.txt" "$root/docs/digitwin.png"
echo "wrote $root/docs/digitwin.png"
