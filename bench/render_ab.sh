#!/usr/bin/env bash
# Two builds of the game's SDL canvas side by side, old (A) and new (B), on
# SDL's software renderer, pinned to the same two cores, in rounds paired
# A/B/B/A so that a drift in the machine's load falls on both:
#   bash bench/render_ab.sh OLD_BUILD NEW_BUILD [SECONDS] [CORES]
# Each BUILD is a bench preset build folder (build/bench of a checkout).
# First the same frames every round (bench_render_frames: the level-64
# autoplay and the idle title at 480x800 and 720x1280, this thread's CPU a
# frame); then the desktop game itself in one Xvfb, the same four cases for
# SECONDS (default 20) after a lead-in, read from its frame log: CPU per
# shown frame (all its threads) and share of one core. Prints tables, each
# build's mean of its two rounds and the new one over the old, then
# "figure render_ab/<name> <value>" lines.
set -euo pipefail

old="$1"
new="$2"
seconds="${3:-20}"
cores="${4:-2,3}"
lead_in=3
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
figures="$scratch/figures"
: >"$figures"

# The mean of two rounds of each, the new over the old: one table row.
compare() {
  local what="$1" unit="$2" a1="$3" a2="$4" b1="$5" b2="$6" figure="$7"
  awk -v w="$what" -v u="$unit" -v a1="$a1" -v a2="$a2" -v b1="$b1" -v b2="$b2" -v f="$figure" \
    -v out="$figures" 'BEGIN {
      a = (a1 + a2) / 2; b = (b1 + b2) / 2
      printf "%-36s %10.3f %10.3f %8.3f   %s (rounds %s %s, %s %s)\n", w, a, b, b / a, u, a1, a2, b1, b2
      printf "figure render_ab/%s_old %.4f\nfigure render_ab/%s_new %.4f\n", f, a, f, b >> out
    }'
}

echo "== the same frames every round (bench_render_frames), CPU a frame"
printf "%-36s %10s %10s %8s\n" case old new new/old
frames() {
  taskset -c "$cores" "$1/bench/bench_render_frames" --benchmark_color=false 2>/dev/null |
    grep -o 'figure [^ ]* [^ ]*' >"$2"
}
frames "$old" "$scratch/a1"
frames "$new" "$scratch/b1"
frames "$new" "$scratch/b2"
frames "$old" "$scratch/a2"
pick() { awk -v k="$2" '$2 == k { print $3 }' "$1"; }
for bench in Play480x800 Title480x800 Play720x1280 Title720x1280; do
  for figure in frame_cpu_mean_us end_frame_cpu_mean_us drawn_in_parts_percent; do
    k="BM_$bench/$figure"
    compare "$bench $figure" "" "$(pick "$scratch/a1" "$k")" "$(pick "$scratch/a2" "$k")" \
      "$(pick "$scratch/b1" "$k")" "$(pick "$scratch/b2" "$k")" "${bench}_$figure"
  done
done

# One round of the desktop game: "<ms of CPU per shown frame> <% of one core>".
round() {
  local build="$1" level="$2" size="$3" args=()
  [[ "$level" != 0 ]] && args=(--autoplay --level "$level")
  rm -rf "$scratch/save" "$scratch/frames.log" && mkdir "$scratch/save"
  xvfb-run -a -s "-screen 0 1280x1400x24" env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    BRICKFALL_FRAME_LOG="$scratch/frames.log" taskset -c "$cores" "$build/app/brickfall" \
    "${args[@]}" --window "$size" --frames $(((seconds + lead_in) * 60)) \
    --data-dir "$scratch/save" --assets "$build/assets" >/dev/null 2>&1
  # Columns: at (us), frames run, run us, draw us, the process's CPU so far (us), screen frame.
  awk -v from="$lead_in" '
    NR == 1 { origin = $1 }
    $1 - origin >= from * 1e6 { if (!n++) { a = $1; ca = $5 } b = $1; cb = $5 }
    END { printf "%.4f %.2f\n", (cb - ca) / 1000 / (n - 1), 100 * (cb - ca) / (b - a) }
  ' "$scratch/frames.log"
}

echo "== the desktop game in Xvfb, ${seconds} s a round"
printf "%-36s %10s %10s %8s\n" case old new new/old
for size in 480x800 720x1280; do
  for level in 64 0; do
    name="play_$size"
    [[ "$level" == 0 ]] && name="title_$size"
    read -r a1ms a1core <<<"$(round "$old" "$level" "$size")"
    read -r b1ms b1core <<<"$(round "$new" "$level" "$size")"
    read -r b2ms b2core <<<"$(round "$new" "$level" "$size")"
    read -r a2ms a2core <<<"$(round "$old" "$level" "$size")"
    compare "$name CPU a shown frame" ms "$a1ms" "$a2ms" "$b1ms" "$b2ms" "${name}_ms_per_frame"
    compare "$name share of a core" % "$a1core" "$a2core" "$b1core" "$b2core" "${name}_core_percent"
  done
done
cat "$figures"
