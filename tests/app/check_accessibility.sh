#!/usr/bin/env bash
# Runs the accessibility check on an X server and a session bus of its own, so it needs no
# desktop and leaves the user's alone; the runtime folder is its own too.
# Usage: check_accessibility.sh PROGRAM
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
# In the sanitizer build: the X keyboard library reads a bounded string that is not
# terminated, which strict string checks take for an overflow; the offscreen tests never load it.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi
# Debian's own Python, where python3-pyatspi is installed.
exec xvfb-run -a -s "-screen 0 1024x768x24" \
  dbus-run-session -- /usr/bin/python3 "$here/check_accessibility.py" "$1"
