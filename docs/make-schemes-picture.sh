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
source docs/lesson-on-screen.sh
shots=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$shots"
}
trap finish EXIT
# Room for the window at its designed size with its frame.
lesson_on_screen "$build" "$display" 1280x800x24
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
