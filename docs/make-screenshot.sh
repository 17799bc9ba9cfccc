#!/usr/bin/env bash
# Remakes docs/two-walkers.png, the README's picture of a two-walker run, from the real program.
# Usage: docs/make-screenshot.sh [build dir]   (default: build/docs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/docs}
if [[ -f "$build/CMakeCache.txt" ]]; then
    cmake "$build" >/dev/null
else
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLESSON_BUILD_TESTS=OFF -DLESSON_BUILD_BENCH=OFF
fi
cmake --build "$build" --parallel "$(nproc)" --target screenshot
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 "$build/docs/screenshot" docs/two-walkers.png
echo "wrote docs/two-walkers.png"
