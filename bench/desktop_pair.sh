#!/usr/bin/env bash
# Two builds of the desktop game side by side, run A/B/B/A (ROUNDS times
# over) so that a machine growing busier or quieter weighs on both alike,
# each round pinned to the two cores of BENCH_CORES (see bench/measure.sh):
#   xvfb-run -a -s "-screen 0 1600x2700x24" \
#     bash bench/desktop_pair.sh GAME_A GAME_B ASSETS PACER SECONDS ROUNDS GAME_ARGS...
# e.g. GAME_ARGS "--autoplay --level 64 --window 1440x2560", or none for the
# idle title. Prints each round and, for A and B, the mean and range of the
# cores, frames a second, late frames and peak memory, and B's cores over A's.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
(($# >= 6)) || {
  echo "usage: $0 GAME_A GAME_B ASSETS PACER SECONDS ROUNDS [GAME_ARGS...]" >&2
  exit 2
}
game_a="$1" game_b="$2" assets="$3" PACER="$4" seconds="$5" rounds="$6"
shift 6
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
source "$here/measure.sh"

: >"$SCRATCH/A" && : >"$SCRATCH/B"
for ((r = 0; r < rounds; ++r)); do
  for side in A B B A; do
    game="$game_a"
    [[ "$side" == B ]] && game="$game_b"
    line="$(measure_game "$seconds" "$game" "$assets" "$@")"
    echo "$side $line" >&2
    echo "$line" >>"$SCRATCH/$side"
  done
done
for side in A B; do
  printf '%s: cores %s (%s), fps %s, late %s (%s), peak %s MB\n' "$side" \
    "$(measure_mean 1 <"$SCRATCH/$side")" "$(measure_range 1 <"$SCRATCH/$side")" \
    "$(measure_mean 2 <"$SCRATCH/$side")" "$(measure_mean 3 <"$SCRATCH/$side")" \
    "$(measure_range 3 <"$SCRATCH/$side")" "$(measure_mean 4 <"$SCRATCH/$side")"
done
awk -v a="$(measure_mean 1 <"$SCRATCH/A")" -v b="$(measure_mean 1 <"$SCRATCH/B")" \
  'BEGIN { printf "B/A cores %.2f\n", (a > 0 ? b / a : 0) }'
