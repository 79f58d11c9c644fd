#!/usr/bin/env bash
# Installs the Debian packages Quillix builds, tests and runs with; skips what is present.
# Usage: scripts/install-deps.sh [more packages]  or  scripts/install-deps.sh --only packages
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
          libgl-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
          python3 xvfb xauth fonts-dejavu-core fonts-liberation2
          librsvg2-bin dpkg-dev file man-db shared-mime-info desktop-file-utils "$@")
if [ "${1:-}" = --only ]; then packages=("${@:2}"); fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
  "${missing[@]}"
