#!/usr/bin/env bash
# Installs the Debian packages the game, the editor and the tests need; does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libfontconfig-dev libfreetype-dev fonts-liberation
  libpng-dev zlib1g-dev libcairo2-dev libmp3lame-dev
  qt6-base-dev libjpeg62-turbo-dev ispell iamerican ibritish fp-utils xchm
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool libx11-dev chromium
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
