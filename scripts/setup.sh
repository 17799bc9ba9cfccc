#!/usr/bin/env bash
# Installs the Debian packages that building and testing the lesson need, when any is missing.
# Usage: scripts/setup.sh [--tests]
set -euo pipefail

# qt6-translations-l10n: Qt's own Japanese texts, built into the program. fast_float and {fmt}:
# the number text, the same on every target.
packages=(cmake g++ make qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic libfast-float-dev libfmt-dev)
tests=0
if [[ "${1:-}" == "--tests" ]]; then
    tests=1
    packages+=(libgtest-dev libbenchmark-dev clang fonttools)
    # The screen-reader test: an X server, a D-Bus session and the accessibility bus.
    packages+=(xvfb xdotool dbus-daemon dbus-x11 at-spi2-core python3-pyatspi)
    # qt6-base-private-dev: the tests queue input as the window system does.
    packages+=(qt6-base-private-dev)
    # The window under a real window manager, and the missing-face test's one face.
    packages+=(openbox wmctrl x11-utils x11-apps fonts-dejavu-core)
    # The install check validates the desktop entry.
    packages+=(desktop-file-utils)
fi

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "setup: not a Debian system; make sure these are installed: ${packages[*]}" \
        "and the sanitizer runtime of your clang" >&2
    exit 0
fi

# Installs those of the given packages that are missing.
install_missing() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0

    echo "setup: installing ${missing[*]}"
    if [[ $(id -u) -eq 0 ]]; then
        apt-get -o DPkg::Lock::Timeout=600 update -qq
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
    elif command -v sudo >/dev/null 2>&1; then
        sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
        sudo DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "setup: cannot install packages as this user. Run this line as root, then try again:" >&2
        echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

install_missing "${packages[@]}"
if [[ $tests -eq 1 ]]; then
    # The fuzzers link clang's own sanitizer runtime, which comes in a package named after
    # clang's major version: whichever clang the system installed.
    clang_major=$(clang -dumpversion | cut -d. -f1)
    install_missing "libclang-rt-${clang_major}-dev"
fi
