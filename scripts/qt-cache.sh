# Qt for another target, built once from Debian's own source of the host's Qt and kept in a
# cache outside the clone. Sourced by the Windows and browser build scripts:
#
#   source scripts/qt-cache.sh
#   qt_cached_build NAME "OPTIONS" build_function     # prints the prefix, building it if needed
#
# build_function is called as `build_function SOURCE_DIR PREFIX BUILD_DIR` and must install a Qt
# into PREFIX. The cached prefix is keyed by the Debian source version of Qt, NAME, OPTIONS, the
# text of build_function and this file, so a change of any of them builds anew (and the older
# prefix of that NAME is removed); the build goes into a
# temporary folder that is moved into place only when it succeeded, under a lock, so a second
# build of the same key waits for the first and then reuses it.

qt_cache_root() {
    echo "${LESSON_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/proportion-lesson}"
}

qt_as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "qt-cache: needs root for: $*" >&2
        return 1
    fi
}

# Installs the Debian packages given that are not installed yet.
qt_need_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "qt-cache: installing ${missing[*]}" >&2
    qt_as_root apt-get -o DPkg::Lock::Timeout=600 update -qq
    qt_as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends \
        "${missing[@]}" >&2
}

# The Debian version of the host's Qt, which the target Qt must match (its moc, rcc and uic
# are the host's).
qt_source_version() {
    dpkg-query -W -f='${source:Version}' qt6-base-dev
}

# apt finds a source package only through a deb-src line; add one for the archive the binary
# packages come from, once.
qt_enable_deb_src() {
    if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ ||
        grep -qs '^deb-src ' /etc/apt/sources.list; then
        return 0
    fi
    local list=/etc/apt/sources.list.d/proportion-lesson-src
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            qt_as_root tee "$list.sources" >/dev/null
    else
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            qt_as_root tee "$list.list" >/dev/null
    fi
    qt_as_root apt-get -o DPkg::Lock::Timeout=600 update -qq
}

# Prints the folder of the unpacked Qt source, fetching and unpacking it once.
qt_source_dir() {
    local version root dir
    version=$(qt_source_version)
    root=$(qt_cache_root)/src
    dir="$root/qt6-base-$version"
    if [[ ! -f "$dir/.complete" ]]; then
        qt_need_packages dpkg-dev
        qt_enable_deb_src
        mkdir -p "$root"
        local tmp
        tmp=$(mktemp -d "$root/.fetch.XXXXXX")
        (cd "$tmp" && apt-get source -qq "qt6-base=$version" >&2)
        local unpacked
        unpacked=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
        [[ -n "$unpacked" ]] || { echo "qt-cache: no source unpacked" >&2; return 1; }
        touch "$unpacked/.complete"
        rm -rf "$dir"
        mv "$unpacked" "$dir"
        rm -rf "$tmp"
    fi
    echo "$dir"
}

# qt_cached_build NAME OPTIONS FUNCTION: prints the prefix of the cached Qt, building it first
# when the cache has none for this key.
qt_cached_build() {
    local name=$1 options=$2 build_function=$3
    local root version key prefix
    root=$(qt_cache_root)
    mkdir -p "$root"
    version=$(qt_source_version)
    key=$({
        echo "$version $name $options"
        declare -f "$build_function"
        cat "${BASH_SOURCE[0]}"
    } | sha256sum | cut -c1-16)
    prefix="$root/qt-$name-$version-$key"
    if [[ -f "$prefix/.complete" ]]; then
        echo "$prefix"
        return 0
    fi
    (
        flock 9
        # Another build of the same key may have finished while this one waited.
        if [[ ! -f "$prefix/.complete" ]]; then
            local source tmp
            source=$(qt_source_dir)
            tmp=$(mktemp -d "$root/.build-$name.XXXXXX")
            trap 'rm -rf "$tmp"' EXIT
            echo "qt-cache: building Qt for $name into $prefix" >&2
            "$build_function" "$source" "$tmp/prefix" "$tmp/build" >&2
            touch "$tmp/prefix/.complete"
            rm -rf "$root/qt-$name-"*
            mv "$tmp/prefix" "$prefix"
        fi
    ) 9>"$root/.lock-$name"
    [[ -f "$prefix/.complete" ]] || return 1
    echo "$prefix"
}
