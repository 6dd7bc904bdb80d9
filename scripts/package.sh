#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package build/tarnwick_<version>_<arch>.deb.
# Install it with: sudo apt install ./build/tarnwick_<version>_<arch>.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
cd "$root/build"
cpack -G DEB
