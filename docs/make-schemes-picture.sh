#!/usr/bin/env bash
# Remakes docs/schemes.png, the README's picture of the three display schemes side by side: the
# real program at its designed size on a virtual screen with a window manager, every switch
# ticked and the manual two-walker run at its pause at 15 minutes ("次" pressed twice), the
# window grabbed in 標準, then after F9 in 色覚に配慮 and after F9 again in ボード用.
# Usage: docs/make-schemes-picture.sh [X display number] [build dir]   (default: 97 build/docs)
set -euo pipefail
cd "$(dirname "$0")/.."
display=:${1:-97}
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

shots=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$shots"
}
trap finish EXIT
# Room for the window at its designed size with its frame.
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp &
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
sleep 1

# Designed points are the window's own at its designed size.
click() { xdotool mousemove --window "$window" "$(($1))" "$(($2))" click 1; }
for box in "504 64" "616 40" "736 40" "736 64" "616 64"; do
    read -r left top <<<"$box"
    click "$left + 8" "$top + 8"
done
# Ｐさん・Ｑさん in 手動, then "次" at the pauses of 5 and 10 minutes.
click "8 + 8 + 48" "448 + 80 + 20"
for _ in 1 2; do
    sleep 1.5
    click "8 + 56 + 20" "448 + 136 + 20"
done
sleep 1.5
# Away from the controls, so nothing shows the pointer over it.
xdotool mousemove --window "$window" 1000 680
for scheme in 1 2 3; do
    sleep 0.5
    import -window "$window" "$shots/$scheme.png"
    xdotool key F9
done
convert "$shots/1.png" "$shots/2.png" "$shots/3.png" -bordercolor white -border 6 +append \
    docs/schemes.png
echo "wrote docs/schemes.png"
