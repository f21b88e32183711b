#!/usr/bin/env bash
# Two builds of the desktop game side by side, old (A) and new (B), on SDL's
# software renderer in one Xvfb, pinned to the same two cores: the level-64
# autoplay and the idle title, at 480x800 and 720x1280, each in rounds
# paired A/B/B/A so that a drift in the machine's load falls on both.
#   bash bench/render_ab.sh OLD_GAME NEW_GAME ASSETS [SECONDS] [CORES]
# Both games are the bench preset's build (same build type); ASSETS is the
# folder both play from. Each round reads the game's own frame log after a
# lead-in: CPU per shown frame (ms, all its threads) and share of one core.
# Prints a table, the mean of each build's two rounds and the new one over
# the old, then "figure render_ab/<name> <value>" lines.
set -euo pipefail

old="$1"
new="$2"
assets="$3"
seconds="${4:-20}"
cores="${5:-2,3}"
lead_in=3
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# One round: "<ms of CPU per shown frame> <% of one core>".
round() {
  local game="$1" level="$2" size="$3" args=()
  [[ "$level" != 0 ]] && args=(--autoplay --level "$level")
  rm -rf "$scratch/save" "$scratch/frames.log" && mkdir "$scratch/save"
  xvfb-run -a -s "-screen 0 1280x1400x24" env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    BRICKFALL_FRAME_LOG="$scratch/frames.log" taskset -c "$cores" "$game" "${args[@]}" \
    --window "$size" --frames $(((seconds + lead_in) * 60)) --data-dir "$scratch/save" \
    --assets "$assets" >/dev/null 2>&1
  # Columns: at (us), frames run, run us, draw us, the process's CPU so far (us), screen frame.
  awk -v from="$lead_in" '
    NR == 1 { origin = $1 }
    $1 - origin >= from * 1e6 { if (!n++) { a = $1; ca = $5 } b = $1; cb = $5 }
    END { printf "%.4f %.2f\n", (cb - ca) / 1000 / (n - 1), 100 * (cb - ca) / (b - a) }
  ' "$scratch/frames.log"
}

figures=()
printf "%-16s %-9s %26s %26s %8s\n" case size "old: ms/frame, % of core" \
  "new: ms/frame, % of core" "new/old"
for size in 480x800 720x1280; do
  for level in 64 0; do
    name=play
    [[ "$level" == 0 ]] && name=title
    a1="$(round "$old" "$level" "$size")"
    b1="$(round "$new" "$level" "$size")"
    b2="$(round "$new" "$level" "$size")"
    a2="$(round "$old" "$level" "$size")"
    line="$(awk -v n="$name" -v s="$size" -v a1="$a1" -v a2="$a2" -v b1="$b1" -v b2="$b2" 'BEGIN {
      split(a1, p, " "); split(a2, q, " "); split(b1, r, " "); split(b2, t, " ")
      ao = (p[1] + q[1]) / 2; ac = (p[2] + q[2]) / 2; bo = (r[1] + t[1]) / 2; bc = (r[2] + t[2]) / 2
      printf "%s %s %.4f %.2f %.4f %.2f %.3f %s/%s %s/%s %s/%s %s/%s\n", n, s, ao, ac, bo, bc, bo / ao,
        p[1], q[1], r[1], t[1], p[2], q[2], r[2], t[2]
    }')"
    read -r n s ao ac bo bc ratio rounds_old rounds_new cores_old cores_new <<<"$line"
    printf "%-16s %-9s %14s %10s%% %14s %10s%% %8s   (rounds: %s, %s ms; %s, %s %%)\n" \
      "$([[ $n == play ]] && echo "level 64 autoplay" || echo "idle title")" "$s" "$ao" "$ac" \
      "$bo" "$bc" "$ratio" "$rounds_old" "$rounds_new" "$cores_old" "$cores_new"
    figures+=("figure render_ab/${n}_${s}_old_ms_per_frame $ao"
      "figure render_ab/${n}_${s}_new_ms_per_frame $bo"
      "figure render_ab/${n}_${s}_old_core_percent $ac"
      "figure render_ab/${n}_${s}_new_core_percent $bc")
  done
done
printf "%s\n" "${figures[@]}"
