#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A user's download for Windows, in the repository's root: quillix-<version>-win64.zip, the
# program's folder with everything it needs to run (stripped), and
# quillix-<version>-win64-setup.exe, its installer. Both are tried under wine first
# (tests/install/check_windows_package.sh). Builds a Release in build-windows-package.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-windows-package"
source "$root/scripts/windows-common.sh"

qt="$("$root/scripts/windows-qt.sh" | tail -n1)"
"$root/scripts/install-deps.sh" --only cmake ninja-build g++-mingw-w64-x86-64-posix \
  librsvg2-bin icoutils nsis wine wine64 fonts-wine fonts-liberation2 xvfb xauth xdotool \
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n

version="$(sed -n 's/^project(Quillix VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")"
[ -n "$version" ] || { echo "windows-package: no version in CMakeLists.txt" >&2; exit 1; }
name="quillix-$version-win64"
rm -rf "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-qt.cmake" \
  -DQUILLIX_QT_PREFIX="$qt" -DQUILLIX_WITH_QT=ON -DCMAKE_BUILD_TYPE=Release \
  -DQUILLIX_BUILD_TESTS=OFF \
  -DQUILLIX_WERROR="${QUILLIX_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$(build_jobs)"

stage="$build/stage/$name"
cmake --install "$build" --prefix "$stage" >/dev/null
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
(cd "$build/stage" && cmake -E tar cf "$build/$name.zip" --format=zip "$name")

# The installer's file lists: every file of the folder, installed and later removed one by
# one, and its folders removed deepest first, each only once it is empty.
lists="$build/nsis"
mkdir -p "$lists"
windows_relative() { local path="${1#./}"; echo "${path//\//\\}"; }
(
  cd "$stage"
  while read -r folder; do
    echo "SetOutPath \"\$INSTDIR$( [ "$folder" = . ] || echo "\\$(windows_relative "$folder")")\""
    find "$folder" -maxdepth 1 -type f | sort | while read -r file; do
      echo "File \"$stage/${file#./}\""
    done
  done < <(find . -type d | sort)
) >"$lists/install.nsh"
(
  cd "$stage"
  find . -type f | sort | while read -r file; do
    echo "Delete \"\$INSTDIR\\$(windows_relative "$file")\""
  done
  find . -mindepth 1 -type d | sort -r | while read -r folder; do
    echo "RMDir \"\$INSTDIR\\$(windows_relative "$folder")\""
  done
) >"$lists/uninstall.nsh"
makensis -V2 -DVERSION="$version" -DICON="$build/drawn/quillix.ico" -DFILES="$lists" \
  -DOUTFILE="$build/$name-setup.exe" "$root/share/windows/quillix.nsi"

start_display
start_wine "$build/wine"
bash "$root/tests/install/check_windows_package.sh" "$wine" "$build/$name.zip" \
  "$build/$name-setup.exe"
cp "$build/$name.zip" "$build/$name-setup.exe" "$root/"
echo "packages: $root/$name.zip $root/$name-setup.exe"
