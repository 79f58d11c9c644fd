#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in build-package (Release, with Debian's hardening flags), checks
# it with lintian, and leaves quillix_<version>_<arch>.deb in the repository's root.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-package"

"$root/scripts/install-deps.sh" lintian

# The flags Debian builds its own packages with; CMake reads CXXFLAGS and LDFLAGS on the
# first configure, so the preprocessor's share goes into CXXFLAGS.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
rm -rf "$build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUILLIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB -B "$build/package")

package="$(ls "$build"/package/quillix_*.deb)"
cp "$package" "$root/"
echo "== lintian"
lintian --display-info --fail-on error "$package"
echo "package: $root/$(basename "$package")"
