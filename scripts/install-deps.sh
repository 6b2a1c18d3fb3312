#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, as root. Does
# nothing when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ g++-multilib g++-mingw-w64-i686 binutils-mingw-w64-i686
  wine wine32:i386 doctest-dev libstb-dev fonts-dejavu-core
  fonts-dejavu-extra python3-pefile
  clang-format git unzip clang libclang-rt-14-dev
  xvfb xauth xdotool imagemagick
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
dpkg --add-architecture i386
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  "${missing[@]}" >/dev/null
