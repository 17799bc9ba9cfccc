#!/usr/bin/env bash
# Installs the built lesson into a scratch prefix and checks what a desktop needs is in place,
# then packages it into a scratch folder and checks the Debian package's metadata and contents.
# Usage: check-install.sh <build dir> <cmake> <cpack>
set -euo pipefail
build=$1
cmake=$2
cpack=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
expect_file() {
    [[ -f "$1" ]] || fail "missing $1"
}
# Width and height of a PNG, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%dx%d", $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

prefix=$scratch/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log"

[[ -x "$prefix/bin/proportion-lesson" ]] || fail "the program is not installed as bin/proportion-lesson"
expect_file "$prefix/share/doc/proportion-lesson/README.md"
expect_file "$prefix/share/doc/proportion-lesson/docs/window.png"
expect_file "$prefix/share/doc/proportion-lesson/docs/two-walkers.png"

desktop=$prefix/share/applications/proportion-lesson.desktop
expect_file "$desktop"
if [[ -f "$desktop" ]]; then
    for line in 'Type=Application' 'Name=比例と反比例' 'Exec=proportion-lesson' \
        'Icon=proportion-lesson' 'Categories=Education;Math;' 'Terminal=false'; do
        grep -qxF "$line" "$desktop" || fail "the desktop entry lacks the line $line"
    done
    grep -qE '^Comment=[ -~]+$' "$desktop" || fail "the desktop entry has no English comment"
    if command -v desktop-file-validate >/dev/null 2>&1; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the entry"
    fi
fi

for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/proportion-lesson.png
    if [[ -f "$icon" ]]; then
        [[ $(png_size "$icon") == "${size}x${size}" ]] ||
            fail "the ${size}x${size} icon is $(png_size "$icon")"
    else
        fail "missing $icon"
    fi
done

# The package is made from the same build, in the scratch folder, so nothing lands in the tree.
(cd "$scratch" && "$cpack" --config "$build/CPackConfig.cmake" -B "$scratch/package" \
    -D CPACK_PACKAGE_DIRECTORY="$scratch/package" >"$scratch/cpack.log") ||
    { cat "$scratch/cpack.log" >&2; fail "cpack could not make the package"; }
deb=$(find "$scratch/package" -maxdepth 1 -name 'proportion-lesson_*.deb' | head -n 1)
if [[ -z "$deb" ]]; then
    fail "no Debian package was made"
else
    [[ $(dpkg-deb -f "$deb" Package) == proportion-lesson ]] || fail "the package is not named proportion-lesson"
    depends=$(dpkg-deb -f "$deb" Depends)
    for need in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-ipafont-gothic; do
        grep -qE "(^|, )$need( |,|$)" <<<"$depends" || fail "the package does not depend on $need (Depends: $depends)"
    done
    [[ -n $(dpkg-deb -f "$deb" Description) ]] || fail "the package has no description"
    contents=$(dpkg-deb -c "$deb")
    for path in ./usr/bin/proportion-lesson ./usr/share/applications/proportion-lesson.desktop \
        ./usr/share/icons/hicolor/256x256/apps/proportion-lesson.png \
        ./usr/share/doc/proportion-lesson/README.md; do
        grep -qE " $path$" <<<"$contents" || fail "the package does not hold $path"
    done
fi

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install and package: all checks passed"
