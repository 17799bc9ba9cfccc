#!/usr/bin/env bash
# Remakes docs/side-panel.png, the README's picture of the lesson with its side panel open on a
# 1920 x 1080 projector: the real program on a virtual screen of that size with a window manager,
# put on the whole screen with F11 and the panel opened with F8, every switch ticked, 予想 on,
# and the manual two-walker run taken through its pauses with "次" five times. The picture is
# grabbed while the run walks from 25 towards 30 minutes: the row of 30 asks for the prediction.
# Usage: docs/make-side-panel-picture.sh [X display number] [build dir]   (default: 98 build/docs)
set -euo pipefail
cd "$(dirname "$0")/.."
display=:${1:-98}
build=${2:-build/docs}
need=()
for tool in Xvfb:xvfb openbox:openbox xdotool:xdotool import:imagemagick; do
    command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
done
if ((${#need[@]})); then
    apt-get -o DPkg::Lock::Timeout=600 install -y -q "${need[@]}"
fi
if [[ -f "$build/CMakeCache.txt" ]]; then
    cmake "$build" >/dev/null
else
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLESSON_BUILD_TESTS=OFF -DLESSON_BUILD_BENCH=OFF
fi
cmake --build "$build" --parallel "$(nproc)" --target proportion-lesson

pids=()
finish() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap finish EXIT
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp &
pids+=($!)
export DISPLAY=$display
sleep 1
openbox &
pids+=($!)
sleep 1
QT_QPA_PLATFORM=xcb "$build/app/proportion-lesson" &
pids+=($!)
window=
for _ in $(seq 50); do
    window=$(xdotool search --name '比例と反比例' 2>/dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.2
done
[[ -n $window ]] || { echo "the window never showed" >&2; exit 1; }
xdotool windowactivate --sync "$window"
xdotool key F11
sleep 1.5
xdotool key F8
sleep 1.5

# A designed point of lesson and panel (1221 x 687 together) on the full screen: scaled by
# min(1920 / 1221, 1080 / 687), centred.
at() {
    python3 -c "s = min(1920 / 1221, 1080 / 687); print(round((1920 - 1221 * s) / 2 + s * ($1)), round((1080 - 687 * s) / 2 + s * ($2)))"
}
click() { read -r x y < <(at "$1" "$2"); xdotool mousemove "$x" "$y" click 1; }
for box in "504 64" "616 40" "736 40" "736 64" "616 64"; do
    read -r left top <<<"$box"
    click "$left + 8.5" "$top + 8.5"
done
# 予想, at the top of the panel.
click "1024 + 112 + 10" "10 + 11"
# Ｐさん・Ｑさん in 手動 stops at every five minutes: "次" five times walks it on from 25.
click "8 + 8 + 48" "448 + 80 + 20"
for _ in 1 2 3 4 5; do
    sleep 2
    click "8 + 56 + 20" "448 + 136 + 20"
done
sleep 0.4
import -window root docs/side-panel.png
echo "wrote docs/side-panel.png"
