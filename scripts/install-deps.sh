#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Quillix builds, tests and runs with; skips what is present.
# Usage: scripts/install-deps.sh [more packages]  or  scripts/install-deps.sh --only packages
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libicu-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          libgl-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
          python3 xvfb xauth fonts-dejavu-core fonts-liberation2
          librsvg2-bin dpkg-dev file man-db shared-mime-info desktop-file-utils appstream lintian
          at-spi2-core python3-pyatspi dbus-daemon locales libc-l10n fusefat dosfstools "$@")
only=false
if [ "${1:-}" = --only ]; then packages=("${@:2}"); only=true; fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

# The list's tests also run in en_US.UTF-8, where word order comes from a real collation.
if ! $only && ! locale -a 2>/dev/null | grep -qx 'en_US\.utf8'; then
  "${sudo_cmd[@]}" localedef -i en_US -f UTF-8 en_US.UTF-8 ||
    echo "install-deps: could not generate en_US.UTF-8; the tests that need it are skipped" >&2
fi
