#!/usr/bin/env bash
# Builds the lesson for the browser: a folder of static files (index.html, the program's .js and
# .wasm, the Japanese face and its licence) and a zip of it, ready for any static web server.
#
#   scripts/build-browser.sh [OUT_DIR]        (default: build/browser/out)
#
# Qt for WebAssembly is built once from Debian's source of the host's Qt (6.4.2) with Debian's
# emscripten (3.1.6) and kept in the shared cache of scripts/qt-cache.sh; the lesson is then
# built with asyncify, so that a run's waits return control to the browser, which paints and
# delivers input meanwhile.
#
# The Qt build carries one small patch, scripts/browser/qt-waits.patch, because Qt 6.4's event
# dispatcher for the browser suspends a wait but never ends the suspension when a timer falls
# due (a run would stay on its first step), and it serves input that arrives during the
# suspension beside the suspended run instead of inside it (a nested run could not wait at all).
# With the patch a due timer ends the wait, input that arrives while a wait is suspended is
# queued and served by that wait once it runs again, so runs nest on one stack exactly as they
# do on the desktop, and the wake-up comes as a microtask instead of a clamped zero-timer.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${1:-build/browser/out}
source scripts/qt-cache.sh

qt_need_packages emscripten node-acorn cmake ninja-build python3 fonttools fonts-ipafont-gothic \
    qt6-base-dev qt6-translations-l10n libfast-float-dev libfmt-dev zip dpkg-dev

# Emscripten's optimizer runs Node scripts that need acorn.
export NODE_PATH=/usr/share/nodejs

# Qt finds emscripten through an SDK folder: $EMSDK/.emscripten names the root inside it, which
# must hold emscripten's files and its compilers.
browser_emsdk() {
    local sdk
    sdk=$(qt_cache_root)/emsdk-debian
    if [[ ! -f "$sdk/.complete" ]]; then
        rm -rf "$sdk"
        mkdir -p "$sdk/em"
        local entry
        for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
            ln -s "$entry" "$sdk/em/$(basename "$entry")"
        done
        ln -sf /usr/bin/emcc "$sdk/em/emcc"
        ln -sf /usr/bin/em++ "$sdk/em/em++"
        echo "EMSCRIPTEN_ROOT = 'em'" >"$sdk/.emscripten"
        touch "$sdk/.complete"
    fi
    echo "$sdk"
}
EMSDK=$(browser_emsdk)
export EMSDK

waits_patch=$root/scripts/browser/qt-waits.patch
qt_options="static -Os core-gui-widgets waits-patch=$(sha256sum "$waits_patch" | cut -c1-16)"

build_qt_wasm() {
    local source=$1 prefix=$2 build=$3
    local work=$build/src
    mkdir -p "$build"
    cp -a "$source" "$work"
    patch -d "$work" -p1 --forward <"$waits_patch"
    cmake -S "$work" -B "$build/qt" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1 \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_thread=OFF \
        -DFEATURE_testlib=OFF -DFEATURE_opengl=ON
    cmake --build "$build/qt" --parallel "$(nproc)"
    cmake --install "$build/qt"
}

qt_prefix=$(qt_cached_build wasm "$qt_options" build_qt_wasm)
echo "browser: Qt for WebAssembly in $qt_prefix"
[[ "${LESSON_BROWSER_QT_ONLY:-}" == 1 ]] && exit 0

# The lesson, built against that Qt. fast_float and {fmt} are header-only: only their own headers
# are handed over, never the host's C library's.
build=${LESSON_BROWSER_BUILD:-build/browser}
mkdir -p "$build/include"
build=$(realpath "$build")
ln -sfn /usr/include/fast_float "$build/include/fast_float"
ln -sfn /usr/include/fmt "$build/include/fmt"
"$qt_prefix/bin/qt-cmake" -S . -B "$build/lesson" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DLESSON_BUILD_TESTS=OFF -DLESSON_BUILD_BENCH=OFF \
    -DLESSON_FAST_FLOAT_INCLUDE_DIR="$build/include" -DLESSON_FMT_INCLUDE_DIR="$build/include" >/dev/null
cmake --build "$build/lesson" --parallel "$(nproc)" --target proportion-lesson

# The folder: the page, the program, the face and its licence; then a zip of it.
rm -rf "$out"
mkdir -p "$out"
cp scripts/browser/index.html "$out/index.html"
cp "$build/lesson/app/proportion-lesson.js" "$build/lesson/app/proportion-lesson.wasm" "$out/"
scripts/browser/make-face.py "$root" "$build/face"
cp "$build/face/LessonPGothic.ttf" "$build/face/LICENSE-LessonPGothic.txt" "$out/"
zip_file="$(dirname "$out")/proportion-lesson-browser.zip"
rm -f "$zip_file"
(cd "$(dirname "$out")" && zip -q -9 -r "$(basename "$zip_file")" "$(basename "$out")")

raw=$(du -cb "$out"/* | tail -n1 | cut -f1)
compressed=0
for file in "$out"/*; do
    compressed=$((compressed + $(gzip -9 -c "$file" | wc -c)))
done
echo "browser: $out ($raw bytes; $compressed bytes with gzip -9), $zip_file"
