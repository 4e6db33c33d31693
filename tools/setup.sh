# Shared by ./run and ./test: installs what is missing and builds. Sourced, with $root set to the checkout.

as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)

is_debian_12() { grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; }

# listed FILE...: the packages that the lists name, one a line.
listed() { grep -h -v -e '^#' -e '^$' "$@"; }

# install_packages [FILE...] installs the packages of the lists (packages.txt by default) that are missing here. Those
# marked :arm64 are left to make_sysroot.
install_packages() {
    local lists=("${@:-$root/packages.txt}") wanted missing=() package
    mapfile -t wanted < <(listed "${lists[@]}" | grep -v ':arm64$')
    if ! is_debian_12; then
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
    "${as_root[@]}" apt-get update -q >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" >&2
}

# make_sysroot FOLDER unpacks the :arm64 packages of packages-arm64.txt, and all that they need, into FOLDER, unless it
# already holds them. apt chooses and downloads them with a package state of its own, so it never touches this
# machine's installed packages; nothing is configured and no package script runs.
make_sysroot() {
    local sysroot=$1 wanted stamp
    mapfile -t wanted < <(listed "$root/packages-arm64.txt" | sed -n 's/:arm64$//p')
    stamp=$(printf '%s\n' "${wanted[@]}" | sha256sum)
    [ "$(cat "$sysroot/.packages" 2>/dev/null)" != "$stamp" ] || return 0
    if ! is_debian_12; then
        echo "The arm64 build needs Debian 12's arm64 packages, so it runs only there." >&2
        return 1
    fi

    echo "Unpacking the arm64 packages into $sysroot" >&2
    local state=$sysroot.apt archives=/var/cache/apt/archives
    "${as_root[@]}" rm -rf "$state" "$sysroot.new"
    mkdir -p "$state/lists/partial" "$state/cache" "$sysroot.new/usr/lib" "$sysroot.new/usr/bin" "$sysroot.new/usr/sbin"
    : >"$state/status"
    cat >"$state/apt.conf" <<END
APT::Architecture "arm64";
APT::Architectures { "arm64"; };
Dir::State "$state";
Dir::State::status "$state/status";
Dir::Cache "$state/cache";
Dir::Cache::archives "$archives";
END
    local apt=("${as_root[@]}" env APT_CONFIG="$state/apt.conf" DEBIAN_FRONTEND=noninteractive apt-get -q)
    "${apt[@]}" update >&2
    "${apt[@]}" install --download-only -y --no-install-recommends "${wanted[@]}" >&2
    "${apt[@]}" install --simulate --no-install-recommends "${wanted[@]}" |
        sed -n 's/^Inst \([^ ]*\) (\([^ ]*\) .*\[\([a-z0-9]*\)\]).*/\1_\2_\3.deb/p' | sed 's/:/%3a/' >"$state/debs"

    # Debian 12 keeps /lib, /bin and /sbin inside /usr.
    for folder in lib bin sbin; do ln -s "usr/$folder" "$sysroot.new/$folder"; done
    (cd "$archives" && xargs -P 3 -n 1 bash -c \
        'set -o pipefail; dpkg-deb --fsys-tarfile "$1" | tar -x --keep-directory-symlink -C "$0"' "$sysroot.new") \
        <"$state/debs"
    # Links to absolute paths would lead out of the folder, to this machine's own files.
    local link
    while IFS= read -r -d '' link; do
        ln -sfnr "$sysroot.new$(readlink "$link")" "$link"
    done < <(find "$sysroot.new" -type l -lname '/*' -print0)
    # Fontconfig finds this machine's fonts, and their cache, where the folder has none.
    rm -rf "$sysroot.new/etc/fonts" "$sysroot.new/usr/share/fonts" "$sysroot.new/var/cache/fontconfig"

    printf '%s' "$stamp" >"$sysroot.new/.packages"
    rm -rf "$sysroot"
    mv "$sysroot.new" "$sysroot"
}

# build PRESET [TARGET...] leaves the build folder's path in $build_dir.
build() {
    local preset=$1
    shift
    build_dir=$root/build
    [ "$preset" = default ] || build_dir=$root/build-$preset
    if [ "$preset" = arm64 ]; then
        install_packages "$root/packages.txt" "$root/packages-arm64.txt"
        make_sysroot "$build_dir/sysroot"
    else
        install_packages
    fi
    [ -e "$build_dir/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    cmake --build "$build_dir" --target "${@:-all}" >&2
}
