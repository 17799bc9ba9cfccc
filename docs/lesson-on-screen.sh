# Sourced by the scripts that take the README's pictures from the real program: builds the
# program in BUILD, starts a virtual screen DISPLAY of SIZE with the openbox window manager and
# the program on it, and leaves the program's window active in $window. Every process it starts
# is added to the caller's array pids, which the caller ends on exit.
#   lesson_on_screen BUILD DISPLAY SIZE     (SIZE as Xvfb takes it: 1920x1080x24)
lesson_on_screen() {
    local build=$1 display=$2 size=$3 need=() tool
    for tool in Xvfb:xvfb openbox:openbox xdotool:xdotool import:imagemagick; do
        command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
    done
    if ((${#need[@]})); then
        apt-get -o DPkg::Lock::Timeout=600 install -y -q "${need[@]}"
    fi
    if [[ -f "$build/CMakeCache.txt" ]]; then
        cmake "$build" >/dev/null
    else
        cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLESSON_BUILD_TESTS=OFF \
            -DLESSON_BUILD_BENCH=OFF
    fi
    cmake --build "$build" --parallel "$(nproc)" --target proportion-lesson

    Xvfb "$display" -screen 0 "$size" -nolisten tcp -noreset &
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
    [[ -n $window ]] || { echo "the window never showed" >&2; return 1; }
    xdotool windowactivate --sync "$window"
}
