# Shared by the scripts in this folder; sourced, not run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

game_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins qt6-svg-dev
    qt6-translations-l10n libgl-dev libxcb1-dev fonts-liberation)
desktop_packages=(xvfb openbox xdotool wmctrl x11-utils x11-xkb-utils)
test_packages=(libgtest-dev libgmock-dev)
lint_packages=(clang-format clang-tidy)

# Installs those of the named Debian packages that are missing.
need_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "No apt here. Make sure that your system's equivalents of these are installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_in FOLDER [CMAKE OPTION...]
build_in() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
    cmake --build "$1"
}
