#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then configures and builds in Release.
# Sourced by run.sh and test.sh; safe to run again.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

# ccache: the Release and sanitizer builds reuse what an earlier build compiled. dpkg-dev (dpkg-shlibdeps), desktop-file-utils, appstream and shared-mime-info: the .deb and the
# staged-install test, which checks what a desktop would read. Qt Charts finds its CMake package only
# with the OpenGL module's development files, which Debian's qt6-charts-dev does not pull in by itself.
# qt6-tools-dev and qt6-l10n-tools: lupdate and lrelease, which extract the texts to translate and
# compile the translations.
packages=(g++ make cmake pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libgl-dev libsqlite3-dev
          libsodium-dev libgtest-dev libgmock-dev libbenchmark-dev libeigen3-dev dpkg-dev desktop-file-utils appstream
          shared-mime-info ccache qt6-tools-dev qt6-l10n-tools)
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

launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" > /dev/null
cmake --build "$build" -j"$(nproc)"
