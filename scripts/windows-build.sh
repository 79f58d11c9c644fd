#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program for 64-bit Windows: the same CMake project with its windows, built with
# MinGW-w64 against the Qt of scripts/windows-qt.sh in build-windows-qt, and its tests run
# through CTest under wine with Qt's offscreen platform; one test shows the real program on an
# X display of the run's own.
# Usage: scripts/windows-build.sh [--build-only] [ctest arguments]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-windows-qt"
source "$root/scripts/windows-common.sh"

build_only=false
if [ "${1:-}" = --build-only ]; then build_only=true; shift; fi

qt="$("$root/scripts/windows-qt.sh" | tail -n1)"
"$root/scripts/install-deps.sh" --only cmake ninja-build googletest g++-mingw-w64-x86-64-posix \
  wine wine64 fonts-wine librsvg2-bin icoutils fonts-liberation2 xvfb xauth xdotool \
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n

# The mingw preset of CMakePresets.json: Ninja, cmake/mingw-w64-qt.cmake, Qt on, RelWithDebInfo.
cd "$root"
cmake --preset mingw -DQUILLIX_QT_PREFIX="$qt" \
  -DQUILLIX_WERROR="${QUILLIX_WERROR:-OFF}" >/dev/null
cmake --build --preset mingw -j"$(build_jobs)"
$build_only && exit 0

# Qt's own translations, where this Qt looks for them: Qt for Windows is built without them,
# and Debian's files serve every system.
mkdir -p "$qt/translations"
cp /usr/share/qt6/translations/qtbase_*.qm "$qt/translations/"

start_display
start_wine "$build/wine"
# Qt's DLLs and the compiler's runtime DLLs, found from every test's folder; Qt finds its
# plugins from its own DLLs' folder.
runtime=()
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  runtime+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")")
done
path="$(windows_path "$qt/bin")"
for folder in $(printf '%s\n' "${runtime[@]}" | sort -u); do path+=";$(windows_path "$folder")"; done
# Wine passes no QT_ variables on; these arrive as QT_QPA_PLATFORM and
# QT_FORCE_STDERR_LOGGING, so that test output reaches CTest's pipe.
export WINEPATH="$path" WINEQT_QPA_PLATFORM=offscreen WINEQT_FORCE_STDERR_LOGGING=1
# The offscreen platform reads its fonts from one folder.
export WINEQT_QPA_FONTDIR="$(windows_path /usr/share/fonts/truetype/liberation2)"

# Now and then wine fails to start a test's process at all (no output, no time taken), so a
# failed test runs once more; one that fails twice fails the run.
ctest --preset mingw -j"$(build_jobs)" --repeat until-pass:2 "$@"
