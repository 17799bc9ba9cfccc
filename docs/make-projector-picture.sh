#!/usr/bin/env bash
# Remakes one of the README's pictures of the lesson on a 1920 x 1080 projector: the real program
# on a virtual screen of that size with a window manager, put on the whole screen with F11, every
# switch ticked, and the manual two-walker run taken through its pauses with "次" five times.
#   full-screen  docs/full-screen.png: a ring drawn with the pen, and the run at its pause at 30
#                minutes of story time.
#   side-panel   docs/side-panel.png: the panel opened with F8 and 予想 on; grabbed while the run
#                walks from 25 towards 30 minutes, so that the row of 30 asks for the prediction.
# Usage: docs/make-projector-picture.sh full-screen|side-panel [X display number] [build dir]
#        (default display: 99 for full-screen, 98 for side-panel; default build dir: build/docs)
set -euo pipefail
cd "$(dirname "$0")/.."
picture=${1:-}
case $picture in
full-screen) default_display=99 ;;
side-panel) default_display=98 ;;
*)
    echo "usage: $0 full-screen|side-panel [X display number] [build dir]" >&2
    exit 2
    ;;
esac
display=:${2:-$default_display}
build=${3:-build/docs}
source docs/lesson-on-screen.sh
pids=()
finish() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap finish EXIT
lesson_on_screen "$build" "$display" 1920x1080x24
xdotool key F11
sleep 1.5

# The designed width of what fills the screen: the lesson alone, or lesson and panel together.
designed_width=1024
if [[ $picture == side-panel ]]; then
    xdotool key F8
    sleep 1.5
    designed_width=1221
fi
# A designed point of the layout (designed_width x 687) on the full screen: scaled by
# min(1920 / designed_width, 1080 / 687), centred.
at() {
    python3 -c "s = min(1920 / $designed_width, 1080 / 687); print(round((1920 - $designed_width * s) / 2 + s * ($1)), round((1080 - 687 * s) / 2 + s * ($2)))"
}
click() { read -r x y < <(at "$1" "$2"); xdotool mousemove "$x" "$y" click 1; }
for box in "504 64" "616 40" "736 40" "736 64" "616 64"; do
    read -r left top <<<"$box"
    click "$left + 8.5" "$top + 8.5"
done
if [[ $picture == side-panel ]]; then
    # 予想, at the top of the panel.
    click "1024 + 112 + 10" "10 + 11"
else
    # The thick blue pen rings the meeting point (25 minutes, 1600 m), as a teacher would.
    click "282 + 192 + 8" "98 + 8 + 8"
    read -r x y < <(at "282 + 350" "98 + 304")
    xdotool mousemove "$x" "$y" mousedown 1
    for k in $(seq 0 36); do
        read -r x y < <(at "282 + 320 + 30 * __import__('math').cos($k / 36 * 6.2832)" \
                           "98 + 304 + 30 * __import__('math').sin($k / 36 * 6.2832)")
        xdotool mousemove "$x" "$y"
    done
    xdotool mouseup 1
fi
# Ｐさん・Ｑさん in 手動 stops at every five minutes: "次" five times brings it to 30 minutes (the
# side panel's picture is grabbed on the way there, the full screen's at the pause).
click "8 + 8 + 48" "448 + 80 + 20"
for _ in 1 2 3 4 5; do
    sleep 2
    click "8 + 56 + 20" "448 + 136 + 20"
done
if [[ $picture == side-panel ]]; then
    sleep 0.4
else
    sleep 2.5
fi
import -window root "docs/$picture.png"
echo "wrote docs/$picture.png"
