#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Quillix with its tests in build/. CMake's configure output is shown
# only when the configure fails; QUILLIX_WERROR=ON (as CI sets it) makes warnings errors.
set -euo pipefail
cd "$(dirname "$0")/.."
configure_log="$(mktemp)"
trap 'rm -f "$configure_log"' EXIT
if ! cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLIX_WERROR="${QUILLIX_WERROR:-OFF}" "$@" >"$configure_log"; then
  cat "$configure_log" >&2
  exit 1
fi
cmake --build build -j"$(nproc)"
