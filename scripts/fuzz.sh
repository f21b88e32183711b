#!/usr/bin/env bash
# Builds the libFuzzer programs (clang, AddressSanitizer + UBSan) and runs
# each for a bounded time on a copy of its corpus from tests/fuzz/corpus.
# A finding is kept as build/fuzz/findings/<target>/crash-* and fails the run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${FUZZ_SECONDS:-30}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target fuzz_level fuzz_stars fuzz_settings fuzz_script \
  fuzz_editor fuzz_share
status=0
for target in level stars settings script editor share; do
  work="build/fuzz/corpus-run/$target"
  findings="build/fuzz/findings/$target"
  rm -rf "$work" && mkdir -p "$work" "$findings"
  cp tests/fuzz/corpus/"$target"/* "$work"/
  echo "== fuzz_$target for ${seconds}s"
  if ! ./build/fuzz/tests/fuzz/fuzz_"$target" -max_total_time="$seconds" -rss_limit_mb=4096 \
      -timeout=20 -print_final_stats=1 -artifact_prefix="$findings/" "$work" \
      >"build/fuzz/fuzz_$target.log" 2>&1; then
    echo "fuzz_$target found a fault:"
    tail -n 40 "build/fuzz/fuzz_$target.log"
    status=1
  else
    grep -E '^stat::number_of_executed_units' "build/fuzz/fuzz_$target.log" || true
  fi
done
exit "$status"
