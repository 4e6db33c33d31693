# Shared by ./run and ./test: installs what is missing and builds. Sourced, with $root set to the checkout.

install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(grep -v -e '^#' -e '^$' "$root/packages.txt")
    if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
        if [ ! -e "$root/build/build.ninja" ]; then
            echo "This is not Debian 12, so nothing is installed for you. Zerinth needs the equivalents of:" >&2
            echo "  ${wanted[*]}" >&2
        fi
        return
    fi
    for package in "${wanted[@]}"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -q >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...] leaves the build folder's path in $build_dir.
build() {
    local preset=$1
    shift
    build_dir=$root/build
    [ "$preset" = default ] || build_dir=$root/build-$preset
    install_packages
    [ -e "$build_dir/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    cmake --build "$build_dir" --target "${@:-all}" >&2
}
