#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Windows program under wine with its windows platform, on the X display that
# scripts/windows-build.sh provides: it opens the dictionary named on its command line, the
# window system shows the title that says so, and closing the window ends the program.
# Usage: check_window_under_wine.sh WINE PROGRAM [ARGUMENTS BEFORE THE FILE]
#   (WINE start /wait: the file opens in whatever program its file type names)
set -uo pipefail

wine="$1"
program="$2"
before_file=("${@:3}")
pid=
folder="$(mktemp -d)"
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
fail() {
  echo "FAIL: $*"
  [ ! -s "$folder/log" ] || { echo "the program's output:"; cat "$folder/log"; }
  exit 1
}
[ -n "${DISPLAY:-}" ] || fail "no X display; run this through scripts/windows-build.sh"

# The words hi and été as a phone stores them: header, two entries, zero fill.
{
  printf '\x00\x10\x3b\x14\x1e\x00\x0f\x00\x02\x00\x18\x00\x01\x00\x68\x00\x69\x00'
  printf '\xf8\x00\x02\x00\xe9\x00\x74\x00\xe9\x00'
  head -c 4068 /dev/zero
} >"$folder/sample.udb"

WINEQT_QPA_PLATFORM=windows "$wine" "$program" "${before_file[@]}" "Z:${folder//\//\\}\\sample.udb" \
  >"$folder/log" 2>&1 </dev/null &
pid=$!

# The title through the window system, as a window manager or a taskbar reads it.
expected="Quillix - * sample.udb"
title=
for _ in $(seq 120); do
  window="$(xdotool search --name '^Quillix' 2>/dev/null | head -n1)"
  [ -z "$window" ] || title="$(xdotool getwindowname "$window" 2>/dev/null)"
  [ "$title" = "$expected" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before it showed its window"
  sleep 0.25
done
[ "$title" = "$expected" ] || fail "window title '$title', wanted '$expected'"

xdotool windowfocus --sync "$window" key --clearmodifiers alt+F4
for _ in $(seq 60); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.25
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs after its window was closed"
wait "$pid"
status=$?
pid=
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "PASS: $expected"
