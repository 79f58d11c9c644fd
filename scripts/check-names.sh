#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The naming rule of CONTRIBUTING.md: clang-tidy's readability-identifier-naming (.clang-tidy)
# over every source that the Linux build compiles, benchmarks included, then the file names,
# the designer's T-prefixed type names and the code names of docs/design-names.md
# (scripts/check-file-names.py). Fails on the first kind of fault it finds, listing them.
# Builds nothing: it configures build-names for its compile commands.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-names"

"$root/scripts/install-deps.sh" --only cmake clang-tidy-14 >/dev/null
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQUILLIX_BUILD_BENCHMARKS=ON >/dev/null
log="$build/clang-tidy.log"
status=0
run-clang-tidy-14 -p "$build" -j"${QUILLIX_JOBS:-$(nproc)}" -quiet \
  "$root/(src|tests|bench)/" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E "error:" | sort -u >&2
  echo "check-names: names against the rule (above); see CONTRIBUTING.md, Names" >&2
  exit 1
fi
python3 "$root/scripts/check-file-names.py" "$root"
echo "check-names: every name follows the rule"
