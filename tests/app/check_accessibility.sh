#!/usr/bin/env bash
# Runs the accessibility check on an X server and a session bus of its own, so it needs no
# desktop and leaves the user's alone; the runtime folder is its own too.
# Usage: check_accessibility.sh PROGRAM
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
# Debian's own Python, where python3-pyatspi is installed.
exec xvfb-run -a -s "-screen 0 1024x768x24" \
  dbus-run-session -- /usr/bin/python3 "$here/check_accessibility.py" "$1"
