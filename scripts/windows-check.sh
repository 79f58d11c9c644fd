#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers without Qt (the core, the platform's system calls, the device binding) built for
# Windows with MinGW-w64: the 64-bit build with its tests run under wine64 against the device
# simulator built as a Windows DLL; the 32-bit build compiled only, for its record layouts and
# its undecorated exports. Needs no display. Builds in build-windows and build-windows32.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-windows"
build32="$root/build-windows32"

"$root/scripts/install-deps.sh" --only cmake make googletest \
  g++-mingw-w64-x86-64 g++-mingw-w64-i686 wine64

# A wine of its own inside the build folder, quiet, and without the offers to install Mono
# and Gecko, which would wait for a click.
export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
# One server for every wine process of this run, ended on exit. It starts first, so that the
# helper processes that wine keeps running are started by the set-up below with its output
# in a log; started by a test, they would hold CTest's pipe open.
mkdir -p "$WINEPREFIX"
"$wineserver" -k 2>/dev/null || true  # one left by an interrupted run of this script
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" wineboot --init </dev/null >"$build/wineboot.log" 2>&1 &
prefix_ready=$!

build_for() {  # folder, architecture
  cmake -S "$root" -B "$1" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DQUILLIX_MINGW_ARCH="$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLIX_WERROR="${QUILLIX_WERROR:-OFF}" >/dev/null
  cmake --build "$1" -j"$(nproc)"
}
build_for "$build" x86_64
build_for "$build32" i686

# The binding looks the entry points up by their plain names; a 32-bit __stdcall export
# would otherwise carry "@<bytes>".
check_exports() {  # objdump, library, names...
  local listed
  listed="$("$1" -p "$2" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p')"
  for name in "${@:3}"; do
    grep -qE "\] $name\$" <<<"$listed" || { echo "$2 does not export $name" >&2; exit 1; }
  done
  if grep -q @ <<<"$listed"; then echo "$2 exports decorated names" >&2; exit 1; fi
}
# Every entry point that the binding calls: its operations, declared in rapi.h.
mapfile -t names < <(grep -oE '\bCe[A-Za-z]+\(' "$root/src/device/rapi/rapi.h" | tr -d '(' | sort -u)
check_exports x86_64-w64-mingw32-objdump "$build/tests/fakedevice/full/RAPI.DLL" "${names[@]}"
check_exports i686-w64-mingw32-objdump "$build32/tests/fakedevice/full/RAPI.DLL" "${names[@]}"
echo "RAPI.DLL exports the ${#names[@]} entry points undecorated (64 and 32 bits)"

wait "$prefix_ready"
cd "$build"
# A failed test runs once more, as in windows-build.sh: wine now and then cannot start one.
ctest --output-on-failure -j"$(nproc)" --timeout 120 --repeat until-pass:2
