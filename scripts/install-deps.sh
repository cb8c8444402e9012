#!/usr/bin/env bash
# Installs the Debian 12 packages that a task needs, when any is missing.
# Usage: scripts/install-deps.sh run|test
set -euo pipefail

run_packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation2)
test_packages=("${run_packages[@]}"
    libgtest-dev libbenchmark-dev
    g++-aarch64-linux-gnu qemu-user
    xvfb xdotool x11-utils
    desktop-file-utils appstream
    valgrind clang libclang-rt-14-dev
    libx11-dev libxdamage-dev
    python3)
# The command-line program's tests check its manual page with groff, build
# Polish locales with localedef and load its completions in zsh.
test_packages+=(groff-base locales zsh)

case "${1:-}" in
run) packages=("${run_packages[@]}") ;;
test) packages=("${test_packages[@]}") ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if ((EUID != 0)); then
        sudo_cmd=(sudo)
    fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
