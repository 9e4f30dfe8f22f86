#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the game need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # engine libraries
  nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev libstb-dev
  libbullet-dev librecast-dev
  # desktop frontend
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libglew-dev libgl-dev libegl-dev
  libgl1-mesa-dri libglx-mesa0 mesa-utils fonts-dejavu-core
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth python3
  # fuzz targets (libFuzzer comes with clang's runtime libraries)
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
