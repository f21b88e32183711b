#!/usr/bin/env bash
# Builds the libFuzzer programs (clang, AddressSanitizer + UBSan) and runs them,
# each on a copy of its corpus from tests/fuzz/corpus, $(nproc) side by side.
#
#   bash scripts/fuzz.sh [target ...]
#       Replays every committed input, then fuzzes each target from a fixed seed
#       (FUZZ_SEED, 1) for a fixed number of runs (scaled by FUZZ_RUNS_SCALE, 1):
#       the same commit always does the same work, so a failure here is one
#       anybody can reproduce by running this again. This is what CI runs.
#   FUZZ_SECONDS=900 bash scripts/fuzz.sh [target ...]
#       Fuzzes each target for that many seconds from a fresh random seed, in
#       FUZZ_FORKS (1) processes per target that carry on past a finding: the
#       search for new faults.
#
# A finding is kept as build/fuzz/findings/<target>/crash-* (or leak-, timeout-,
# oom-) and fails the run; its log is build/fuzz/fuzz_<target>.log.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

all_targets=(level stars settings progress mylevels script editor share replay)
# Runs per target in the seeded mode, each under about a minute of one core
# of a two-core machine, so that all of them together take about three minutes there.
declare -A seeded_runs=([level]=1200000 [stars]=1800000 [settings]=300000 [progress]=40000
  [mylevels]=60000 [script]=2800000 [editor]=350000 [share]=1400000 [replay]=600000)

targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=("${all_targets[@]}")
for target in "${targets[@]}"; do
  [[ -n "${seeded_runs[$target]:-}" ]] || { echo "no fuzz target '$target'" >&2; exit 2; }
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

common=(-rss_limit_mb=4096 -timeout=20 -print_final_stats=1)
# The seeded runs do the same work each time only with addresses that do not
# move between runs (the game's code and libFuzzer's comparison tables see
# them), the same process id (it is in the names of the play bench's
# temporary files), no rereading of the corpus folder on a timer and no leak
# checks, which rerun inputs whenever memory is still held after one (the
# play bench holds its game). The replay before them still checks for leaks.
seeded=(-detect_leaks=0 -reload=0)
steady=()
if unshare --pid --fork true 2>/dev/null; then
  steady+=(unshare --pid --fork bash -c '"$@"; exit $?' bash)  # the program is always pid 2
else
  echo "note: no process id namespace here, so the level program's runs may differ in detail"
fi
if setarch "$(uname -m)" -R true 2>/dev/null; then
  steady+=(setarch "$(uname -m)" -R)
else
  echo "note: address randomisation cannot be turned off here, so seeded runs may differ in detail"
fi

# Runs one target; its outcome goes to build/fuzz/<target>.status.
fuzz_one() {
  local target="$1" program="./build/fuzz/tests/fuzz/fuzz_$1"
  local work="build/fuzz/corpus-run/$target" findings="build/fuzz/findings/$target"
  local log="build/fuzz/fuzz_$target.log" status="build/fuzz/$target.status"
  rm -rf "$work" "$findings" && mkdir -p "$work" "$findings"
  cp tests/fuzz/corpus/"$target"/* "$work"/
  local failed=0
  if [[ -n "${FUZZ_SECONDS:-}" ]]; then
    "$program" "${common[@]}" -max_total_time="$FUZZ_SECONDS" -fork="${FUZZ_FORKS:-1}" \
      -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -artifact_prefix="$findings/" \
      "$work" >"$log" 2>&1 || true
  elif ! "$program" "${common[@]}" -artifact_prefix="$findings/" tests/fuzz/corpus/"$target"/* \
    >"$log" 2>&1; then
    echo "a committed input fails" >"$status"
    return
  else
    "${steady[@]}" "$program" "${common[@]}" "${seeded[@]}" -seed="${FUZZ_SEED:-1}" \
      -runs="$((seeded_runs[$target] * ${FUZZ_RUNS_SCALE:-1}))" -artifact_prefix="$findings/" \
      "$work" >>"$log" 2>&1 || failed=1
  fi
  if [[ $failed == 1 ]] || compgen -G "$findings/*" >/dev/null; then
    echo "found a fault: $(cd "$findings" && echo *)" >"$status"
  else
    local runs  # the last count libFuzzer gave, in its final stats or (forked) its progress
    runs="$(grep -hoE '^(stat::number_of_executed_units: *[0-9]+|#[0-9]+:)' "$log" | tail -n 1)"
    echo "ok, ${runs//[^0-9]/} runs" >"$status"
  fi
}

if [[ -n "${FUZZ_SECONDS:-}" ]]; then
  echo "== fuzzing ${targets[*]} for ${FUZZ_SECONDS}s each, random seeds"
else
  echo "== replaying the corpus, then fuzzing ${targets[*]} from seed ${FUZZ_SEED:-1}"
fi
rm -f build/fuzz/*.status
for target in "${targets[@]}"; do
  while [[ $(jobs -rp | wc -l) -ge $(nproc) ]]; do wait -n || true; done
  fuzz_one "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
  outcome="$(cat "build/fuzz/$target.status" 2>/dev/null || echo "did not finish")"
  echo "fuzz_$target: $outcome"
  if [[ "$outcome" != ok,* ]]; then
    tail -n 40 "build/fuzz/fuzz_$target.log"
    failed=1
  fi
done
exit "$failed"
