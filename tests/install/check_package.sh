#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packages the build tree as the user gets it (the .deb when dpkg-deb is there, otherwise a
# plain install into a temporary prefix), then checks what it holds and that the installed
# program runs through its link.
# Usage: check_package.sh BUILD_DIR EXPECTED_VERSION
set -euo pipefail

build="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  (cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log") ||
    { cat "$work/cpack.log"; fail "cpack could not make the package"; }
  package="$work/package/quillix_${version}_$(dpkg --print-architecture).deb"
  [ -f "$package" ] || fail "no $(basename "$package"); made: $(ls "$work/package")"
  # Root runs the tests here and on CI; lintian only frowns on that.
  lintian --fail-on error,warning "$package" 2>/dev/null || fail "lintian: $(lintian "$package" 2>&1)"
  dpkg-deb -x "$package" "$work/root"
  depends="$(dpkg-deb -f "$package" Depends)"
  for needed in libqt6widgets6 libqt6svg6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
  done
else
  DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
fi
usr="$work/root/usr"

expected=(
  bin/quillix
  lib/quillix/quillix
  lib/quillix/QUILLIX.HLP
  share/quillix/QUILLIX.HLP
  share/applications/quillix.desktop
  share/icons/hicolor/scalable/apps/quillix.svg
  share/icons/hicolor/48x48/apps/quillix.png
  share/mime/packages/quillix.xml
  share/metainfo/org.example.quillix.metainfo.xml
  share/man/man1/quillix.1.gz
  share/doc/quillix/copyright
  share/doc/quillix/changelog.gz
)
for file in "${expected[@]}"; do
  [ -e "$usr/$file" ] || fail "missing $file"
done
# The link must survive being moved with the tree: relative, into the program's folder.
[ "$(readlink "$usr/bin/quillix")" = "../lib/quillix/quillix" ] ||
  fail "bin/quillix links to $(readlink "$usr/bin/quillix")"
# The help file lives with the shared files; the program finds it through a link beside itself.
[ "$(readlink "$usr/lib/quillix/QUILLIX.HLP")" = "../../share/quillix/QUILLIX.HLP" ] ||
  fail "lib/quillix/QUILLIX.HLP links to $(readlink "$usr/lib/quillix/QUILLIX.HLP")"
[ -f "$usr/share/quillix/QUILLIX.HLP" ] && [ ! -L "$usr/share/quillix/QUILLIX.HLP" ] ||
  fail "share/quillix/QUILLIX.HLP is no plain file"
[ "$(file -b --mime-type "$usr/share/icons/hicolor/48x48/apps/quillix.png")" = image/png ] ||
  fail "the 48 px icon is no PNG"
file -b "$usr/share/icons/hicolor/48x48/apps/quillix.png" | grep -q '48 x 48' ||
  fail "the 48 px icon is $(file -b "$usr/share/icons/hicolor/48x48/apps/quillix.png")"

desktop-file-validate "$usr/share/applications/quillix.desktop" || fail "desktop entry is invalid"
grep -qx 'Exec=quillix %f' "$usr/share/applications/quillix.desktop" || fail "Exec line"

# The file type must build into a MIME database that maps the extension in any letter case.
cp -r "$usr/share/mime" "$work/mime"
update-mime-database "$work/mime" || fail "the file type does not build a MIME database"
grep -qx '[0-9]*:application/x-quillix-udb:\*\.udb' "$work/mime/globs2" ||
  fail "*.udb is not mapped in any letter case: $(cat "$work/mime/globs2")"
grep -q 'MimeType=application/x-quillix-udb;' "$usr/share/applications/quillix.desktop" ||
  fail "the desktop entry does not name the file type"

# What a software centre reads: the metadata on its own and with the desktop entry it names.
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/org.example.quillix.metainfo.xml" ||
  fail "the AppStream metadata is invalid"
appstreamcli validate-tree --no-net "$work/root" || fail "the installed tree's AppStream data"

# The licence, in the machine-readable form Debian reads.
copyright="$usr/share/doc/quillix/copyright"
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"
grep -qx 'License: GPL-3+' "$copyright" && grep -q '/usr/share/common-licenses/GPL-3' "$copyright" ||
  fail "the copyright file does not license Quillix under GPL-3+"

man_warnings="$(man --warnings -l "$usr/share/man/man1/quillix.1.gz" 2>&1 >/dev/null)"
[ -z "$man_warnings" ] || fail "manual page: $man_warnings"

# Started through the link, from another folder, as a user starts it from the PATH; the two
# information options answer even where there is no display at all.
cd "$work"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[ "$("${no_display[@]}" "$usr/bin/quillix" --version)" = "Quillix $version" ] ||
  fail "--version printed: $("${no_display[@]}" "$usr/bin/quillix" --version 2>&1)"
"${no_display[@]}" "$usr/bin/quillix" --help | grep -q '\[FILE\]' || fail "--help"
echo "package checked: ${#expected[@]} files"
