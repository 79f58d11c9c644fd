#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt's base module for 64-bit Windows with MinGW-w64, once per machine, from the
# source that Debian ships for its own Qt, and prints the install prefix as its last line:
#   qt=$(scripts/windows-qt.sh | tail -n1)
# The build lands in the user's cache folder, keyed by the Qt version and a hash of the
# configure options, so a second run takes seconds. It is built in a scratch folder and moved
# into place with its completion mark already inside, so a failed or interrupted run never
# leaves a folder that looks complete.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/windows-common.sh"
version=6.4.2
host_qt=/usr  # Debian's native Qt of the same version runs the build's own tools
host_cmake=/usr/lib/x86_64-linux-gnu/cmake
triple=x86_64-w64-mingw32

# The Qt build gets its own toolchain, not the project's, so that editing the project's never
# throws the cache away. The posix compilers give libstdc++ its threads; the runtime stays in
# DLLs, shared by Qt and the program.
toolchain="set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $triple-gcc-posix)
set(CMAKE_CXX_COMPILER $triple-g++-posix)
set(CMAKE_RC_COMPILER $triple-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triple)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
"
# Only what the program and its tests use. With Direct2D off, DirectWrite 3 must go too, or
# the windows platform plugin misses its font database; Debian's source lacks the Wintab
# sources that tablet events need.
options=(-release -shared -nomake examples -nomake tests
         -xplatform win32-g++ -device-option CROSS_COMPILE=$triple-
         -no-opengl -no-dbus -no-icu
         -qt-zlib -qt-pcre -qt-harfbuzz -qt-freetype -qt-libpng -qt-libjpeg
         -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent
         -no-feature-printsupport -no-feature-vulkan -no-feature-direct2d
         -no-feature-directwrite3 -no-feature-tabletevent)

hash="$(printf '%s\n' "$version" "$toolchain" "${options[@]}" | sha256sum | cut -c1-12)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/quillix"
prefix="$cache/qt-$version-mingw64-$hash"
mark="$prefix/.quillix-complete"

if [ -f "$mark" ]; then
  echo "$prefix"
  exit 0
fi

"$root/scripts/install-deps.sh" --only cmake ninja-build perl python3 dpkg-dev xz-utils \
  qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix

mkdir -p "$cache"
# Two builds at once (two clones, or two developers) would each take the machine for
# nothing: the second waits, then finds the first one's result.
exec 9>"$cache/.qt-$version-mingw64-$hash.lock"
flock 9
if [ -f "$mark" ]; then
  echo "$prefix"
  exit 0
fi
# A folder without its mark was never finished; scratch folders of this build that exist
# while we hold the lock are left by a run that was killed.
rm -rf "$prefix" "$cache/.build-qt-$version-mingw64-$hash-"*

work="$(mktemp -d "$cache/.build-qt-$version-mingw64-$hash-XXXXXX")"
on_exit 'rm -rf "$work"'

# apt-get source needs a source entry for the suite the system runs on.
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
sources=/etc/apt/sources.list.d/quillix-deb-src.sources
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    "${sudo_cmd[@]}" tee "$sources" >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq
fi
(cd "$work" && apt-get source qt6-base) >"$work/source.log" 2>&1 ||
  { tail -n 20 "$work/source.log" >&2; exit 1; }
source_dir="$(find "$work" -maxdepth 1 -type d -name "qt6-base-$version*" | head -n1)"
[ -n "$source_dir" ] || { echo "windows-qt: apt-get source gave no qt6-base folder" >&2; exit 1; }

echo "windows-qt: building Qt $version for MinGW-w64 with $(build_jobs) jobs (about 40 minutes" \
  "of one core's time; logs in $work)" >&2
printf '%s' "$toolchain" >"$work/toolchain.cmake"
mkdir "$work/build"
cd "$work/build"
"$source_dir/configure" -prefix "$prefix" "${options[@]}" -qt-host-path "$host_qt" -- \
  -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" >"$work/configure.log" 2>&1 ||
  { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build . --parallel "$(build_jobs)" >"$work/build.log" 2>&1 ||
  { grep -m 20 -B 5 -A 20 'FAILED:' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2
    exit 1; }
DESTDIR="$work/stage" cmake --install . >"$work/install.log" 2>&1 ||
  { tail -n 40 "$work/install.log" >&2; exit 1; }

staged="$work/stage$prefix"
printf '%s\n' "$version" "${options[@]}" >"$staged/.quillix-complete"
mv "$staged" "$prefix"
echo "$prefix"
