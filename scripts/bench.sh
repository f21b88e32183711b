#!/usr/bin/env bash
# Builds the bench preset, runs every benchmark and prints the figures
# against the goals of the performance work:
#   bash scripts/bench.sh
# The desktop game runs in an Xvfb window, where the only GL is Mesa's
# software one, so it draws with SDL's software renderer; the web
# figures need the web build (build/web/app, scripts/web.sh) and Chromium.
# BENCH_PLAY_SECONDS (default 30) sets the length of the autoplay run,
# BENCH_PEER_SECONDS (10) and BENCH_SCALE_SECONDS (20) the rounds beside
# LBreakoutHD and at each window size; BENCH_CORES (0,1) the two cores
# those rounds are pinned to; BENCH_GAME another build of the game to run
# in place of this one. Each goal's line says "met" or "not met".
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

play_seconds="${BENCH_PLAY_SECONDS:-30}"
bench=build/bench/bench
game="${BENCH_GAME:-build/bench/app/brickfall}"  # another build of the game, to compare
assets=build/bench/app/assets
pacer="$bench/libbench_present_pacer.so"
peer_seconds="${BENCH_PEER_SECONDS:-10}"
scale_seconds="${BENCH_SCALE_SECONDS:-20}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

echo "== the peer for the CPU comparison (LBreakoutHD and xdotool, from Debian)"
bash scripts/install-deps.sh scripts/bench-packages.txt ||
  echo "   could not install them: our figures alone"

echo "== building the bench preset"
cmake --preset bench >/dev/null
cmake --build --preset bench -j"${BENCH_JOBS:-$(nproc)}" >"$out/build.log" || {
  cat "$out/build.log"
  exit 1
}

# Figures land in one file as "figure <name> <value>" lines.
figures="$out/figures.txt"
collect() { grep -o 'figure [^ ]* [^ ]*' | tee -a "$figures" || true; }
in_window() {
  xvfb-run -a -s "-screen 0 1280x1024x24" env LIBGL_ALWAYS_SOFTWARE=1 "$@"
}

echo "== one frame of play, no drawing; the draw pass on a counting canvas"
"$bench/bench_frame" --benchmark_color=false | collect
if [[ -x "$bench/bench_sdl_draw" ]]; then
  echo "== the frame's drawing on the SDL canvas (software renderer, dummy video)"
  "$bench/bench_sdl_draw" --benchmark_color=false | collect
  echo "== start-up to the first shown frame (the game, then an empty window)"
  in_window "$bench/bench_desktop" startup "$game" 15 | collect
  in_window "$bench/bench_desktop" startup "$bench/bench_empty_window" 15 |
    sed 's/figure startup/figure floor_startup/' | collect
  echo "== the desktop game in autoplay for ${play_seconds} s (Xvfb, SDL's software renderer)"
  in_window "$bench/bench_desktop" play "$game" 64 "$play_seconds" | collect
  in_window "$bench/bench_empty_window" "$play_seconds" | collect
  echo "== the same at 720x1280, and pinned to two cores"
  in_window "$bench/bench_desktop" play "$game" 64 "$play_seconds" 720x1280 |
    sed 's/figure play/figure phone/' | collect
  in_window taskset -c "${BENCH_CORES:-0,1}" "$bench/bench_desktop" play "$game" 64 20 720x1280 |
    sed 's/figure play/figure pinned/' | collect
  echo "== the same at 720x1280 drawn by the software GL (--renderer accelerated)"
  printf '#!/bin/sh\nexec "%s" --renderer accelerated "$@"\n' "$(realpath "$game")" >"$out/on_gl"
  chmod +x "$out/on_gl"
  in_window "$bench/bench_desktop" play "$out/on_gl" 64 "$play_seconds" 720x1280 |
    sed 's/figure play/figure phone_gl/' | collect
  echo "== the title screen, nothing pressed, for ${play_seconds} s"
  in_window "$bench/bench_desktop" title "$game" "$play_seconds" |
    sed 's/figure play/figure title/' | collect
  echo "== beside LBreakoutHD, both at 60 presents a second on the same renderer (A/B/B/A, ${peer_seconds} s rounds)"
  xvfb-run -a -s "-screen 0 1600x1400x24" \
    bash bench/peer_cpu.sh "$game" "$assets" "$pacer" "$peer_seconds" | collect
  echo "== four window sizes beside the empty window, then the idle title (${scale_seconds} s rounds, two cores)"
  xvfb-run -a -s "-screen 0 1600x2700x24" env LIBGL_ALWAYS_SOFTWARE=1 \
    bash bench/desktop_scaling.sh "$game" "$assets" "$bench/bench_empty_window" "$pacer" \
    "$scale_seconds" | collect
  if command -v perf >/dev/null && perf stat -e task-clock true >/dev/null 2>&1; then
    echo "== where the desktop game's CPU goes (perf, 10 s of autoplay)"
    rm -rf "$out/save" && mkdir "$out/save"
    in_window perf record -q -F 499 -o "$out/perf.data" -- "$game" --autoplay --level 64 \
      --frames 900 --data-dir "$out/save" >/dev/null 2>&1 || true
    perf report -i "$out/perf.data" --sort dso --stdio 2>/dev/null |
      awk '/^ +[0-9.]+%/ {
             share = $1; sub("%", "", share); dso = $0; sub(/^ +[0-9.]+% +/, "", dso)
             if (dso ~ /JIT|swrast_dri|libLLVM|libglapi|libGLX_mesa|libgallium/) mesa += share
             else if (dso ~ /^brickfall/) game += share
             else if (dso ~ /kernel/) kernel += share
             else other += share
           }
           END {
             printf "figure perf/mesa_percent_of_cpu %.1f\n", mesa
             printf "figure perf/game_percent_of_cpu %.1f\n", game
             printf "figure perf/kernel_percent_of_cpu %.1f\n", kernel
             printf "figure perf/other_libraries_percent_of_cpu %.1f\n", other
           }' | collect
  fi
fi
if [[ -f build/web/app/index.html ]]; then
  echo "== the web build in headless Chromium"
  node bench/web_first_frame.mjs build/web/app 5 | collect || true
  echo "== the web build: the floor page, the idle title and the bot playing the busiest level (Chromium's CPU, 20 s each)"
  node bench/web_cpu.mjs build/web/app 20 build/web/bench/web_floor | collect || true
fi

value() { awk -v k="$1" '$2 == k { v = $3 } END { print (v == "" ? "-" : v) }' "$figures"; }
# A figure made of two others: NAME A OP B.
derive() {
  local a b
  a="$(value "$2")" b="$(value "$4")"
  [[ "$a" == "-" || "$b" == "-" ]] && return
  awk -v n="$1" -v a="$a" -v b="$b" -v op="$3" \
    'BEGIN { v = op == "-" ? a - b : op == "/" ? (b > 0 ? a / b : 0) : a * b
             printf "figure %s %.6g\n", n, v }' >>"$figures"
}
for size in 480x800 720x1280; do
  derive "scale/${size}_resident_above_empty_mb" "scale/${size}_ours_peak_mb" - \
    "scale/${size}_floor_peak_mb"
done
derive scale/cost_1440_over_720 scale/1440x2560_ours_cores / scale/720x1280_ours_cores
derive idle/title_over_floor idle/title_cores / idle/floor_cores
derive idle/reduced_over_title idle/reduced_motion_cores / idle/title_cores
derive web/renderer_over_floor web/autoplay_renderer_cores / web/floor_renderer_cores

# One row: what, goal, the figure's name, the comparison (le / eq / ge), and a
# related figure shown beside it.
row() {
  local what="$1" goal="$2" name="$3" cmp="$4" note="${5:-}"
  local got verdict
  got="$(value "$name")"
  if [[ "$got" == "-" ]]; then
    verdict="not measured"
  elif [[ "$goal" == "-" ]]; then
    verdict=""
  else
    verdict="$(awk -v g="$got" -v l="$goal" -v c="$cmp" \
      'BEGIN { ok = (c == "eq") ? (g == l) : (c == "ge") ? (g >= l) : (g <= l)
               print ok ? "met" : "not met" }')"
  fi
  printf "%-58s %10s %12s   %-12s %s\n" "$what" "$goal" "$got" "$verdict" "$note"
}

echo
echo "== figures against the goals (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
printf "%-58s %10s %12s   %-12s %s\n" "figure" "goal" "measured" "" "beside it"
row "simulation of one frame, densest level, busy: median us" 20 \
  BM_PlayFrame/simulation_median_us le \
  "whole frame on a canvas that draws nothing: $(value BM_PlayFrame/frame_median_us) us"
row "draw pass through a counting canvas: median us" 500 BM_PlayFrame/draw_pass_median_us le \
  "$(value BM_PlayFrame/draw_calls_median) drawing calls"
row "building the frame on the SDL canvas: median us" 500 \
  BM_SdlPlayDrawing/build_median_us le \
  "software raster after it: $(value BM_SdlPlayDrawing/software_raster_median_us) us"
row "render submissions a frame: most in the run" 40 BM_SdlPlayDrawing/submissions_max le \
  "median $(value BM_SdlPlayDrawing/submissions_median)"
row "heap allocations a frame in play: median" 0 BM_PlayFrame/allocations_median eq \
  "mean $(value BM_PlayFrame/allocations_mean), in $(value BM_PlayFrame/allocating_frames_percent)% of frames"
row "pixels written a frame / window's, busiest play" 2.0 BM_FillPlay/per_window_pixel_mean le \
  "backdrop $(value BM_FillPlay/backdrop_mean), composed off screen $(value BM_FillPlay/composed_mean)"
row "pixels written a frame / window's, title" 1.5 BM_FillTitle/per_window_pixel_mean le \
  "backdrop $(value BM_FillTitle/backdrop_mean), composed off screen $(value BM_FillTitle/composed_mean)"
row "prompt field holding an 8 KB paste: draw, median us" 200 BM_PromptLongAnswer/draw_median_us le
row "recording a frame's input, ns" 1000 BM_RecordInput/add_ns_per_frame le \
  "3 minutes: $(value BM_RecordInput/three_minutes_typical_bytes) bytes as played, $(value BM_RecordInput/three_minutes_moving_bytes) moving all the time"
row "replay at 4x: a step (4 frames, one drawn), median us" 2000 BM_Playback4x/step_median_us le \
  "p99 $(value BM_Playback4x/step_p99_us) us"
row "software: CPU at 720x1280 / LBreakoutHD's at 1280x720, both 60/s" 0.25 peer/software_720x1280_ratio le \
  "ours $(value peer/software_720x1280_ours_cores) ($(value peer/software_720x1280_ours_range)) at $(value peer/software_720x1280_ours_fps) fps, LBreakoutHD $(value peer/software_720x1280_peer_cores) ($(value peer/software_720x1280_peer_range)) at $(value peer/software_720x1280_peer_fps)"
row "software: CPU at 480x800 / LBreakoutHD's at 853x480, both 60/s" 0.25 peer/software_480x800_ratio le \
  "ours $(value peer/software_480x800_ours_cores) ($(value peer/software_480x800_ours_range)) at $(value peer/software_480x800_ours_fps) fps, LBreakoutHD $(value peer/software_480x800_peer_cores) ($(value peer/software_480x800_peer_range)) at $(value peer/software_480x800_peer_fps)"
row "gl: CPU at 720x1280 / LBreakoutHD's at 1280x720, both 60/s" 0.5 peer/gl_720x1280_ratio le \
  "ours $(value peer/gl_720x1280_ours_cores) ($(value peer/gl_720x1280_ours_range)) at $(value peer/gl_720x1280_ours_fps) fps, LBreakoutHD $(value peer/gl_720x1280_peer_cores) ($(value peer/gl_720x1280_peer_range)) at $(value peer/gl_720x1280_peer_fps)"
row "gl: CPU at 480x800 / LBreakoutHD's at 853x480, both 60/s" 0.5 peer/gl_480x800_ratio le \
  "ours $(value peer/gl_480x800_ours_cores) ($(value peer/gl_480x800_ours_range)) at $(value peer/gl_480x800_ours_fps) fps, LBreakoutHD $(value peer/gl_480x800_peer_cores) ($(value peer/gl_480x800_peer_range)) at $(value peer/gl_480x800_peer_fps)"
row "desktop autoplay: CPU, % of one core" 25 play/cpu_percent_of_one_core le \
  "empty window: $(value floor/cpu_percent_of_one_core)%; Mesa $(value perf/mesa_percent_of_cpu)% of samples, game $(value perf/game_percent_of_cpu)%"
row "title, nothing pressed: CPU, % of one core" 20 title/cpu_percent_of_one_core le \
  "$(value title/frames_per_second) fps"
row "desktop autoplay: worst frame gap in play, ms" 33.4 play/worst_frame_gap_ms le \
  "$(value play/frames_per_second) fps; at 720x1280: $(value phone/worst_frame_gap_ms) ms, $(value phone/cpu_percent_of_one_core)% of a core"
row "worst frame at a level's start, ms" 33.4 play/level_start_gap_ms le \
  "at 720x1280: $(value phone/level_start_gap_ms) ms"
row "720x1280 on two cores: frames later than 33 ms in 20 s" 0 pinned/frames_later_than_two_refreshes eq \
  "$(value pinned/frames_per_second) fps"
row "start-up to the first shown frame: median ms" 150 startup/first_frame_median_ms le \
  "empty window: $(value floor_startup/first_frame_median_ms) ms"
row "peak resident playing at 480x800, MB above an empty window" 20 scale/480x800_resident_above_empty_mb le \
  "$(value scale/480x800_ours_peak_mb) MB; empty window on the same renderer $(value scale/480x800_floor_peak_mb) MB"
row "peak resident playing at 720x1280, MB above an empty window" 20 scale/720x1280_resident_above_empty_mb le \
  "$(value scale/720x1280_ours_peak_mb) MB; empty window on the same renderer $(value scale/720x1280_floor_peak_mb) MB"
for size in 480x800 720x1280 1080x1920 1440x2560; do
  row "autoplay at $size: cores (two cores)" - "scale/${size}_ours_cores" le \
    "$(value "scale/${size}_ours_range"); $(value "scale/${size}_ours_fps") fps, $(value "scale/${size}_ours_late") late; empty window $(value "scale/${size}_floor_cores") cores, $(value "scale/${size}_floor_fps") fps, $(value "scale/${size}_floor_late") late"
done
for size in 1080x1920 1440x2560; do
  row "autoplay at $size: frames a second" 59.5 "scale/${size}_ours_fps" ge
  row "autoplay at $size: frames later than 33 ms in ${scale_seconds} s" 0 "scale/${size}_ours_late" eq
done
row "autoplay cost at 1440x2560 / at 720x1280" 4 scale/cost_1440_over_720 le \
  "$(value scale/1440x2560_ours_cores) / $(value scale/720x1280_ours_cores) cores"
row "idle title / empty window, 480x800" 2 idle/title_over_floor le \
  "title $(value idle/title_cores) ($(value idle/title_range)), empty window $(value idle/floor_cores) ($(value idle/floor_range)) cores"
row "idle title with reduced motion / without" 1 idle/reduced_over_title le \
  "reduced motion $(value idle/reduced_motion_cores) ($(value idle/reduced_motion_range)) cores"
row "GL: pixels written a frame / window's, busiest play" 1.3 BM_FillPlayGl/per_window_pixel_mean le \
  "backdrop $(value BM_FillPlayGl/backdrop_mean), composed off screen $(value BM_FillPlayGl/composed_mean)"
row "GL: pixels written a frame / window's, title" 1.0 BM_FillTitleGl/per_window_pixel_mean le \
  "backdrop $(value BM_FillTitleGl/backdrop_mean), composed off screen $(value BM_FillTitleGl/composed_mean)"
row "web: all files the page loads, MB" 4 web/loaded_mb le "$(value web/loaded_files) files"
row "web: first frame after navigation, ms" 2000 web/first_frame_median_ms le \
  "slowest run $(value web/first_frame_max_ms) ms"
printf "%-58s %10s %12s   %-7s %s\n" "web: Chromium's CPU while the bot plays, 480x800, cores" "-" \
  "$(value web/autoplay_all_cores)" "" \
  "GPU process $(value web/autoplay_gpu_cores), renderer $(value web/autoplay_renderer_cores)"
printf "%-58s %10s %12s   %-7s %s\n" "web: Chromium's CPU on the title, nothing pressed, cores" "-" \
  "$(value web/title_all_cores)" "" \
  "GPU process $(value web/title_gpu_cores), renderer $(value web/title_renderer_cores)"
row "web: page's renderer process in autoplay / floor page's" 1.5 web/renderer_over_floor le \
  "$(value web/autoplay_renderer_cores) / $(value web/floor_renderer_cores) cores; all of Chromium $(value web/autoplay_all_cores) / $(value web/floor_all_cores), GPU process $(value web/autoplay_gpu_cores) / $(value web/floor_gpu_cores)"
row "web: the game's main-thread time a frame in autoplay, ms" 0.7 web/autoplay_frame_ms le \
  "floor page $(value web/floor_frame_ms) ms; title $(value web/title_frame_ms) ms; $(value web/autoplay_fps) fps"
