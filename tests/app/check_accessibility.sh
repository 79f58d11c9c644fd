#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the accessibility check on an X server and a session bus of its own, so it needs no
# desktop and leaves the user's alone; the runtime folder is its own too.
# Usage: check_accessibility.sh PROGRAM
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runtime="$(mktemp -d)"
server=""
# The X server's own log is shown when the check fails.
trap 'status=$?; [ "$status" = 0 ] || sed "s/^/Xvfb: /" "$runtime/xvfb.log" >&2
      [ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
# The server picks a free display itself and tells its number, so parallel runs never race
# for one. It never resets: a reset when the last client leaves (the bus launcher, say) would
# close the program's connection as it opens.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.1; done
[ -s "$runtime/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$runtime/display")"
# In the sanitizer build: the X keyboard library reads a bounded string that is not
# terminated, which strict string checks take for an overflow; the offscreen tests never load it.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi
# Debian's own Python, where python3-pyatspi is installed.
dbus-run-session -- /usr/bin/python3 "$here/check_accessibility.py" "$1"
