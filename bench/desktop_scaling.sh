#!/usr/bin/env bash
# The desktop game at four window sizes, each beside the empty window at the
# same size on the same renderer (the one the game picks): the CPU, frames a
# second, frames later than 33 ms and the peak memory of the bot playing the
# busiest level; then the title with nothing pressed, with full and with
# reduced motion, beside the empty window at 480x800. Rounds run in turn
# (ours, the floor, the floor, ours at each size) so a drift in the
# machine's load falls on both; everything is pinned to two cores.
#   xvfb-run -a -s "-screen 0 1600x2700x24" bash bench/desktop_scaling.sh GAME ASSETS EMPTY PACER [SECONDS]
# Prints "figure scale/<size>_<ours|floor>_<name> <value>" and
# "figure idle/<name> <value>" lines.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"

game="$1"
assets="$2"
empty="$3"
PACER="$4"
seconds="${5:-20}"
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
source "$here/measure.sh"

# figures PREFIX FILE: the mean of each measure over FILE's runs.
figures() {
  local prefix="$1" file="$2"
  echo "figure ${prefix}_cores $(measure_mean 1 <"$file")"
  echo "figure ${prefix}_range $(measure_range 1 <"$file")"
  echo "figure ${prefix}_fps $(measure_mean 2 <"$file")"
  echo "figure ${prefix}_late $(awk '$3 > m { m = $3 } END { print m + 0 }' "$file")"
  echo "figure ${prefix}_peak_mb $(measure_mean 4 <"$file")"
}

for size in 480x800 720x1280 1080x1920 1440x2560; do
  : >"$SCRATCH/ours" && : >"$SCRATCH/floor"
  for side in ours floor floor ours; do
    if [[ "$side" == ours ]]; then
      measure_game "$seconds" "$game" "$assets" --autoplay --level 64 --window "$size" \
        >>"$SCRATCH/ours"
    else
      measure_floor "$seconds" "$empty" --window "$size" >>"$SCRATCH/floor"
    fi
  done
  echo "scale: $size ours $(tr '\n' '/' <"$SCRATCH/ours") floor $(tr '\n' '/' <"$SCRATCH/floor")" \
    "(cores fps late peak_mb)" >&2
  figures "scale/${size}_ours" "$SCRATCH/ours"
  figures "scale/${size}_floor" "$SCRATCH/floor"
done

: >"$SCRATCH/title" && : >"$SCRATCH/calm" && : >"$SCRATCH/floor"
for side in title floor calm calm floor title; do
  case "$side" in
    title) measure_game "$seconds" "$game" "$assets" >>"$SCRATCH/title" ;;
    calm)
      MEASURE_SETTINGS=$'[gamesave]\nreducedmotion = 1' \
        measure_game "$seconds" "$game" "$assets" >>"$SCRATCH/calm"
      ;;
    floor) measure_floor "$seconds" "$empty" >>"$SCRATCH/floor" ;;
  esac
done
echo "idle: title $(tr '\n' '/' <"$SCRATCH/title") reduced motion $(tr '\n' '/' <"$SCRATCH/calm")" \
  "floor $(tr '\n' '/' <"$SCRATCH/floor")" >&2
figures idle/title "$SCRATCH/title"
figures idle/reduced_motion "$SCRATCH/calm"
figures idle/floor "$SCRATCH/floor"
