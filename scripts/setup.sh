#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then configures and builds in Release.
# Sourced by run.sh and test.sh; safe to run again.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

# dpkg-dev (dpkg-shlibdeps), desktop-file-utils, appstream and shared-mime-info: the .deb and the
# staged-install test, which checks what a desktop would read.
packages=(g++ make cmake pkg-config qt6-base-dev libgl-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
          dpkg-dev desktop-file-utils appstream shared-mime-info)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j"$(nproc)"
