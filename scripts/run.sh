#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Quillix inside a virtual X server (xvfb-run)." >&2
  echo "On a desktop, run build/src/app/quillix directly." >&2
  exec xvfb-run -a -s "-screen 0 1024x768x24" build/src/app/quillix
fi
exec build/src/app/quillix
