# The trimmed Qt for Windows, cross-built once into the shared Qt cache (scripts/qt-cache.sh).
# Sourced by the Windows build; `windows_qt_prefix` prints the prefix, building it when needed.
# shellcheck shell=bash

windows_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
windows_toolchain=$windows_dir/mingw-w64.cmake
source "$windows_dir/../../scripts/qt-cache.sh"

# Only what the lesson and its tests use. Debian's source lacks the Wintab headers, so tablet
# events are off (a pen then arrives as the mouse); the Windows platform plugin of this Qt does
# not compile without OpenGL, so that stays on. Gui goes without PDF writing, movies, the ODF
# writer, Markdown, Vulkan and FreeType (Windows draws text with its own engine), Core without its
# copy of the MIME database, Widgets without the widgets and dialogs the lesson never shows; all
# of it is compiled for size, which the lesson's drawing does not notice.
windows_qt_options="-DFEATURE_optimize_size=ON \
-DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
-DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
-DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
-DFEATURE_pdf=OFF -DFEATURE_movie=OFF -DFEATURE_textodfwriter=OFF \
-DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_vulkan=OFF \
-DFEATURE_freetype=OFF -DFEATURE_sessionmanager=OFF -DFEATURE_imageformat_ppm=OFF \
-DFEATURE_mimetype_database=OFF \
-DFEATURE_graphicsview=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF \
-DFEATURE_mdiarea=OFF -DFEATURE_wizard=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF \
-DFEATURE_fontcombobox=OFF -DFEATURE_filedialog=OFF -DFEATURE_undoview=OFF \
-DFEATURE_splashscreen=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF \
-DFEATURE_keysequenceedit=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_commandlinkbutton=OFF \
-DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF"

build_windows_qt() {
    local source=$1 prefix=$2 build=$3
    # shellcheck disable=SC2086 # the options are separate words
    cmake -S "$source" -B "$build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        $windows_qt_options
    cmake --build "$build" --parallel 8
    cmake --install "$build"
}

windows_qt_prefix() {
    qt_need_packages cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools
    # The toolchain file is part of the key: a change of compiler settings builds Qt anew.
    qt_cached_build windows-lean "$windows_qt_options $(sha256sum <"$windows_toolchain")" build_windows_qt
}
