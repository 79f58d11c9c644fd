#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every tracked C and C++ source against .clang-format and fails on any difference,
# printing where it is. With --fix, formats those files in place instead.
# Usage: scripts/check-format.sh [--fix]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# One version for everyone: another release of clang-format lays some lines out otherwise.
"$root/scripts/install-deps.sh" --only clang-format-14 git

cd "$root"
mapfile -d '' sources < <(git ls-files -z -- '*.c' '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format-14 -i "${sources[@]}"
else
  clang-format-14 --dry-run --Werror "${sources[@]}"
  echo "check-format: ${#sources[@]} sources formatted as .clang-format says"
fi
