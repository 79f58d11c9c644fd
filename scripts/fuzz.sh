#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets in build-fuzz and runs each for a while over the seed corpus.
# Fails on any crash, leak, sanitizer report or broken invariant.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
seconds="${1:-60}"

"$root/scripts/install-deps.sh" clang-14 libclang-rt-14-dev

cmake -S "$root" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLIX_BUILD_FUZZERS=ON -DCMAKE_CXX_COMPILER=clang++-14 \
  -DQUILLIX_WERROR="${QUILLIX_WERROR:-OFF}"
cmake --build "$build" -j"$(nproc)" --target load_fuzzer roundtrip_fuzzer

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in load_fuzzer roundtrip_fuzzer; do
  # New inputs go to a scratch folder; the committed seeds are only read.
  work="$build/corpus/$target"
  artifacts="$build/artifacts/$target"
  mkdir -p "$work" "$artifacts"
  echo "== $target: ${seconds}s"
  # The progress lines go to a log; a finding prints its end, which holds the report.
  log="$build/$target.log"
  if ! "$build/fuzz/$target" "$work" "$root/fuzz/corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" >"$log" 2>&1; then
    tail -n 60 "$log"
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log"
done
echo "fuzzing found nothing"
