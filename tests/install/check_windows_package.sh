#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows downloads tried under wine, in the prefix and on the display that
# scripts/windows-package.sh gives them: the zip's program runs from its own folder with
# nothing else on the path; the installer installs silently, adds the Start-menu entry and
# the .udb file type, through which a dictionary then opens in the installed program; and
# its uninstaller takes away every file and registry entry it added.
# Usage: check_windows_package.sh WINE ZIP INSTALLER
set -uo pipefail

wine="$1"
zip="$2"
installer="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
check_window="$here/../app/check_window_under_wine.sh"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
unset WINEPATH  # only what the download brings, and Windows itself

# --- the zip
(cd "$folder" && cmake -E tar xf "$zip")
unpacked="$folder/$(basename "$zip" .zip)"
for file in quillix.exe QUILLIX.HLP COPYING.txt COPYING.Qt.txt Qt6Core.dll Qt6Gui.dll \
  Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll libstdc++-6.dll \
  libgcc_s_seh-1.dll libwinpthread-1.dll translations/qtbase_de.qm translations/qtbase_pt_BR.qm; do
  [ -f "$unpacked/$file" ] || fail "the zip lacks $file"
done
while read -r binary; do
  ! x86_64-w64-mingw32-objdump -h "$binary" | grep -q '\.debug' ||
    fail "${binary#"$unpacked/"} keeps its debugging sections"
done < <(find "$unpacked" -name '*.exe' -o -name '*.dll')
# The icon that Explorer shows, from small to large, and the version in the file's properties.
wrestool -x --type=14 "$unpacked/quillix.exe" >"$folder/program.ico" 2>/dev/null
for size in 16 32 48 256; do
  icotool -l "$folder/program.ico" 2>/dev/null | grep -q -- "--width=$size " ||
    fail "quillix.exe has no $size-pixel icon"
done
wrestool -l --type=16 "$unpacked/quillix.exe" 2>/dev/null | grep -q . || fail "quillix.exe has no version"
bash "$check_window" "$wine" "$unpacked/quillix.exe" || fail "the zip's program"

# --- the installer
# Whatever names the program, in the registry and on drive C:.
traces() {
  local hive
  for hive in 'HKLM\Software' 'HKCU\Software'; do
    "$wine" reg export "$hive" "Z:${folder//\//\\}\\hive.reg" /y >/dev/null 2>&1 </dev/null
    iconv -f UTF-16LE -t UTF-8 "$folder/hive.reg" | tr -d '\r' | grep -i 'quillix\|\.udb'
    rm -f "$folder/hive.reg"
  done
  find "$WINEPREFIX/drive_c" -iname '*quillix*'
}
before="$(traces)"

"$wine" "$installer" /S </dev/null >"$folder/install.log" 2>&1 || fail "the installer failed"
installed="$WINEPREFIX/drive_c/Program Files/Quillix"
[ -f "$installed/quillix.exe" ] || fail "nothing installed in C:\\Program Files\\Quillix"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillix.lnk"
if [ -f "$shortcut" ]; then
  start_in="$(python3 "$here/shortcut_working_folder.py" "$shortcut")" ||
    fail "the Start-menu entry cannot be read"
  [ -z "$start_in" ] || fail "the Start-menu entry starts in $start_in"
else
  fail "no Start-menu entry"
fi
"$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillix' /v EstimatedSize \
  </dev/null 2>/dev/null | tr -d '\r' | grep -qE 'EstimatedSize\s+REG_DWORD\s+0x0*[1-9a-f]' ||
  fail "the uninstall entry has no size"
query() { "$wine" reg query "$1" /ve </dev/null 2>/dev/null | tr -d '\r'; }
query 'HKCR\.udb' | grep -q 'Quillix\.Dictionary' || fail ".udb is not Quillix's file type"
query 'HKCR\Quillix.Dictionary\shell\open\command' |
  grep -qF '"C:\Program Files\Quillix\quillix.exe" "%1"' || fail "no open command for .udb"
bash "$check_window" "$wine" start /wait || fail "a .udb file opened through its file type"

"$wine" 'C:\Program Files\Quillix\uninstall.exe' /S </dev/null >"$folder/uninstall.log" 2>&1 ||
  fail "the uninstaller failed"
# The uninstaller runs on from a copy of itself, so the folder goes a little later.
for _ in $(seq 120); do
  [ -e "$installed" ] || break
  sleep 0.25
done
[ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | tr '\n' ' ')"
after="$(traces)"
[ "$after" = "$before" ] ||
  fail "the uninstaller left behind: $(diff <(echo "$before") <(echo "$after") | grep '^>')"

[ "$failures" = 0 ] && echo "PASS: the zip and the installer"
exit $((failures > 0))
