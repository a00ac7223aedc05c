#!/usr/bin/env bash
# Installs the Debian packages the game needs (only those missing), then configures and
# builds into the given folder. Usage: scripts/setup.sh BUILD_DIR [cmake options...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?build folder}
shift

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev python3
  libsdl2-dev libpng-dev libvorbis-dev libogg-dev libfreetype-dev libgtest-dev
  xvfb xauth libgl1-mesa-dri
  fonts-dejavu-core fonts-dejavu-extra fonts-freefont-ttf fonts-liberation2
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
# The folder is configured again whenever it was last configured with other options, from
# a fresh cache so that it holds exactly the options given now (what is built already and
# still fits is kept); another compiler starts the folder afresh. With nothing changed it
# is not configured again.
compilers="CC=${CC:-} CXX=${CXX:-}"
wanted=$(printf '%s\n' "$compilers" "$@")
stamp="$build/.setup-options"
if [ ! -f "$build/build.ninja" ] || [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$wanted" ]; then
  if [ -f "$stamp" ] && [ -f "$build/CMakeCache.txt" ] && [ "$(head -n 1 "$stamp")" != "$compilers" ]; then
    rm -rf "$build"
  fi
  rm -f "$stamp" "$build/CMakeCache.txt"
  cmake -S "$here" -B "$build" -G Ninja "$@"
  printf '%s\n' "$wanted" >"$stamp"
fi
cmake --build "$build" -j "$jobs"
