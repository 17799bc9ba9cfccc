#!/usr/bin/env bash
# The journey model's tests compiled by the browser's compiler (emscripten) and run under Node,
# so the number text is proved on the C++ library the browser build uses.
#   scripts/browser/model-tests.sh [BUILD_DIR]     (default: build/browser/model-tests)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-${LESSON_BROWSER_BUILD:-build/browser}/model-tests}
source scripts/qt-cache.sh
qt_need_packages emscripten node-acorn libgtest-dev libfast-float-dev libfmt-dev
export NODE_PATH=/usr/share/nodejs
mkdir -p "$build/include"
# Only these headers of the host, never its C library's.
ln -sfn /usr/include/fast_float "$build/include/fast_float"
ln -sfn /usr/include/fmt "$build/include/fmt"

gtest=/usr/src/googletest/googletest
flags=(-std=c++20 -O2 -Wall -Wextra -Ijourney/model -I"$build/include")
sources=(journey/model/*.cpp tests/journey_model/*.cpp)
objects=()
pids=()
# GoogleTest is compiled once and kept; the model and its tests (a handful of files) every time.
for source in "${sources[@]}" "$gtest/src/gtest-all.cc" "$gtest/src/gtest_main.cc"; do
    object="$build/$(basename "$source").o"
    objects+=("$object")
    if [[ "$source" == "$gtest"/* && -s "$object" ]]; then
        continue
    fi
    em++ "${flags[@]}" -I"$gtest/include" -I"$gtest" -c "$source" -o "$object" &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
# The halfway texts are written through a long double, in full.
em++ "${objects[@]}" -o "$build/tst_journey_model.js" -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sPRINTF_LONG_DOUBLE=1
# Node 18 and later have fetch, which this emscripten then tries on a file path.
node --no-experimental-fetch "$build/tst_journey_model.js"
