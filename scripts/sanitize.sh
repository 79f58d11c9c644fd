#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole test suite with AddressSanitizer, LeakSanitizer and UBSan in build-asan
# and runs it; any report fails the test that caused it, and so this script.
# Usage: scripts/sanitize.sh [extra ctest arguments, e.g. -R dictionary]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/install-deps.sh"

# Only third-party libraries are suppressed (see lsan.supp); our own leaks always count. The
# build runs each test program to list its cases, so it needs these too; the asan test preset
# sets the same for a `ctest --preset asan` of one's own.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# The asan preset of CMakePresets.json: build-asan, a Debug build with QUILLIX_SANITIZE on.
cd "$root"
cmake --preset asan -DQUILLIX_WERROR="${QUILLIX_WERROR:-OFF}"
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan -j"$(nproc)" "$@"
