#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache lld clang-format clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  pkg-config sox libsndfile1-dev
  qt6-base-dev qt6-base-private-dev libglib2.0-dev fonts-dejavu-core librtmidi-dev libjack-jackd2-dev libx11-dev libxtst6 jackd2 xvfb xauth x11-xserver-utils python3-xlib openbox x11-utils
  locales dpf-source ardour
  pipewire pipewire-bin wireplumber pipewire-jack dbus-daemon
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
