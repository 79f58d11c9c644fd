#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in build-bench (Release) and runs them; the figures, with the machine
# they ran on, also go to build-bench/bench-output.txt and the JSON files beside it.
# Usage: scripts/bench.sh [extra Google Benchmark arguments, e.g. --benchmark_filter=Read]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"

"$root/scripts/install-deps.sh" util-linux

cmake -S "$root" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
  -DQUILLIX_BUILD_BENCHMARKS=ON -DQUILLIX_BUILD_TESTS=OFF
cmake --build "$build" -j"$(nproc)" --target dictionary_bench window_bench transfer_bench list_bench import_bench

export QT_QPA_PLATFORM=offscreen
output="$build/bench-output.txt"
{
  echo "date: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "nproc: $(nproc)"
  lscpu | head
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
} | tee "$output"
for target in dictionary_bench window_bench transfer_bench list_bench import_bench; do
  "$build/bench/$target" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$build/$target.json" --benchmark_out_format=json "$@" 2>&1 | tee -a "$output"
done
