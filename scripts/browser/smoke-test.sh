#!/usr/bin/env bash
# The smoke test of the browser build in Chromium, headless, against the folder served on
# 127.0.0.1; compared with the desktop build's rendering of the same window.
#   scripts/browser/smoke-test.sh [FOLDER] [DESKTOP_TEST_BUILD]
#     FOLDER: the browser folder (default build/browser/out, made by scripts/build-browser.sh)
#     DESKTOP_TEST_BUILD: a desktop test build with browser_reference (default build/test)
set -euo pipefail
cd "$(dirname "$0")/../.."
folder=$(realpath "${1:-build/browser/out}")
desktop=${2:-${LESSON_TEST_BUILD:-build/test}}
source scripts/qt-cache.sh
qt_need_packages chromium nodejs

# Playwright's driver of Chromium, from npm, kept beside the Qt cache; it drives Debian's
# chromium and downloads no browser of its own.
node_dir=$(qt_cache_root)/node
playwright_version=1.66.1
if [[ ! -f "$node_dir/node_modules/playwright-core/package.json" ]] ||
    ! grep -q "\"version\": \"$playwright_version\"" "$node_dir/node_modules/playwright-core/package.json"; then
    mkdir -p "$node_dir"
    echo '{"private": true}' >"$node_dir/package.json"
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$node_dir" --no-audit --no-fund \
        "playwright-core@$playwright_version" >&2
fi

cmake --build "$desktop" --target browser_reference >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$desktop/tests/browser_reference" "$folder/LessonPGothic.ttf" \
    "$work/reference.png" "$work/reference.json"
NODE_PATH="$node_dir/node_modules" node tests/browser/smoke.js "$folder" "$work/reference.png" \
    "$work/reference.json"
