# Shared by the desktop benchmark scripts (sourced, not run): one program run
# in a window, measured from outside. The program runs pinned to the cores in
# BENCH_CORES (default 0,1: the two cores of the smallest machine the game is
# built on) with the present pacer preloaded, which times every present; its
# CPU comes from /proc, its peak memory from VmHWM. Needs PACER (the path to
# libbench_present_pacer.so) and a scratch folder in SCRATCH.

BENCH_CORES="${BENCH_CORES:-0,1}"
MEASURE_LEAD_IN="${MEASURE_LEAD_IN:-4}"  # seconds of start-up before measuring

measure_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }

measure_presents() { cat "$1" 2>/dev/null || echo "0 0 0 0"; }

measure_peak_mb() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null; }

measure_nothing() { :; }

# measure_run SECONDS PACE START POKE -- COMMAND...
#   PACE 1 holds the program to 60 presents a second, 0 only times a
#   program that paces itself; START runs once the program is started
#   (given its pid), POKE every second while it is measured.
# Prints "CORES FPS LATE PEAK_MB": cores used, presents a second, presents
# later than 33 ms after the one before, and the peak resident memory.
measure_run() {
  local seconds="$1" pace="$2" start="$3" poke="$4"
  shift 5
  local presents="$SCRATCH/presents.$RANDOM$RANDOM"
  local hz
  hz="$(getconf CLK_TCK)"
  BENCH_PRESENTS="$presents" BENCH_PACE="$pace" LD_PRELOAD="$PACER" \
    taskset -c "$BENCH_CORES" "$@" >/dev/null 2>&1 &
  local pid=$!
  $start "$pid"
  sleep "$MEASURE_LEAD_IN"
  local a pa b pb peak
  a="$(measure_ticks "$pid")"
  pa="$(measure_presents "$presents")"
  for ((s = 0; s < seconds; ++s)); do
    $poke "$pid"
    sleep 1
  done
  b="$(measure_ticks "$pid")"
  pb="$(measure_presents "$presents")"
  peak="$(measure_peak_mb "$pid")"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v a="$a" -v b="$b" -v s="$seconds" -v hz="$hz" -v pa="$pa" -v pb="$pb" -v peak="${peak:-0}" \
    'BEGIN {
       split(pa, x, " "); split(pb, y, " ")
       fps = (y[2] > x[2]) ? (y[1] - x[1]) / (y[2] - x[2]) : 0
       printf "%.3f %.1f %d %.1f\n", (b - a) / hz / s, fps, y[3] - x[3], peak
     }'
}

# The game in a window: measure_game SECONDS GAME ASSETS ARGS...
# The game presents only frames that show something new, so its frames a
# second and late frames come from its own frame log (every frame it
# showed or found unchanged), over the measured seconds.
measure_game() {
  local seconds="$1" game="$2" assets="$3"
  shift 3
  local save="$SCRATCH/save.$RANDOM$RANDOM"
  mkdir -p "$save/data"
  [[ -n "${MEASURE_SETTINGS:-}" ]] && printf '%s\n' "$MEASURE_SETTINGS" >"$save/data/data002"
  local run
  run="$(measure_run "$seconds" 0 measure_nothing measure_nothing -- \
    env SDL_AUDIODRIVER=dummy BRICKFALL_FRAME_LOG="$save/frames.log" "$game" \
    --data-dir "$save/data" --assets "$assets" \
    --frames $(((seconds + MEASURE_LEAD_IN + 10) * 60)) "$@")"
  # Log lines: shown at (us), frames run, ...; the last SECONDS of it.
  awk -v run="$run" -v s="$seconds" '
    { at[NR] = $1; ran[NR] = $2 }
    END {
      split(run, r, " ")
      from = at[NR] - s * 1e6; frames = 0; late = 0; first = 0
      for (i = 2; i <= NR; ++i) {
        if (at[i] < from) continue
        if (!first) first = at[i - 1]
        frames += ran[i]
        if (at[i] - at[i - 1] > 2e6 / 60) ++late
      }
      fps = (first && at[NR] > first) ? frames / ((at[NR] - first) / 1e6) : 0
      printf "%s %.1f %d %s\n", r[1], fps, late, r[4]
    }' "$save/frames.log"
  rm -rf "$save"
}

# The empty window beside it: measure_floor SECONDS EMPTY_WINDOW ARGS...
measure_floor() {
  local seconds="$1" program="$2"
  shift 2
  measure_run "$seconds" 0 measure_nothing measure_nothing -- \
    "$program" $((seconds + MEASURE_LEAD_IN + 10)) "$@"
}

# Field N (1 cores, 2 fps, 3 late, 4 peak MB) of several runs' lines: the
# mean, and the range as "low-high".
measure_mean() { awk -v f="$1" '{ s += $f; n++ } END { printf "%.3f", n ? s / n : 0 }'; }
measure_range() {
  awk -v f="$1" 'NR == 1 || $f < lo { lo = $f } NR == 1 || $f > hi { hi = $f }
                 END { printf "%g-%g", lo, hi }'
}
