#!/usr/bin/env bash
# Builds the sanitizer build (the asan preset, AddressSanitizer + UBSan) and
# runs the full soak and monkey runs side by side, each on its own core.
#   SOAK_FRAMES    frames of the soak (default 1000000; every level is played in any length)
#   MONKEY_FRAMES  frames of the monkey (default 200000)
#   SEED           seed of both runs (default 1; try others)
#   SOAK_BUILD     the build tree (default build/soak). The preset's own flags
#                  (-O0) run the game about 6 times slower than -O1, so this
#                  tree adds -O1 unless SOAK_OPT is set to something else.
# Each run's output is kept in <build>/soak.log and <build>/monkey.log.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${SOAK_BUILD:-build/soak}"
soak_frames="${SOAK_FRAMES:-1000000}"
monkey_frames="${MONKEY_FRAMES:-200000}"
seed="${SEED:-1}"
opt="${SOAK_OPT:--O1}"

echo "== building $build (asan preset, $opt)"
cmake --preset asan -B "$build" -DCMAKE_CXX_FLAGS="$opt" >/dev/null
if ! cmake --build "$build" -j"$(nproc)" --target reliability_soak reliability_monkey \
    >"$build/build.log" 2>&1; then
  tail -n 40 "$build/build.log"
  exit 1
fi
programs="$build/tests/reliability"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

echo "== soak ($soak_frames frames) and monkey ($monkey_frames frames), seed $seed"
started=$SECONDS
"$programs/reliability_soak" --frames "$soak_frames" --seed "$seed" >"$build/soak.log" 2>&1 &
soak_pid=$!
"$programs/reliability_monkey" --frames "$monkey_frames" --seed "$seed" >"$build/monkey.log" 2>&1 &
monkey_pid=$!

status=0
for run in soak monkey; do
  pid_var="${run}_pid"
  if wait "${!pid_var}"; then
    echo "== $run passed"
  else
    echo "== $run FAILED"
    status=1
  fi
  # The run's summary (and any faults or sanitizer report) without the
  # game's own log lines.
  grep -v '^brickfall: ' "$build/$run.log" | tail -n 40
done
echo "== both runs took $((SECONDS - started)) s"
exit "$status"
