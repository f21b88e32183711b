#!/usr/bin/env bash
# The desktop game's CPU beside another brick-breaker's, LBreakoutHD (Debian's
# lbreakouthd), in one Xvfb on the same software GL, the same number of
# pixels: ours at 720x1280 in autoplay, the peer in play in its 1280x720
# window. Rounds are paired A/B/B/A so a drift in the machine's load falls on
# both. Only the peer's process is measured, from /proc: nothing of it is read.
#   xvfb-run -a -s "-screen 0 1280x1400x24" bash bench/peer_cpu.sh GAME ASSETS [SECONDS]
# Prints "figure peer/<name> <value>" lines; without the peer, ours alone.
set -euo pipefail

game="$1"
assets="$2"
seconds="${3:-20}"
lead_in=4
peer=/usr/games/lbreakouthd
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz="$(getconf CLK_TCK)"

# Cores used by process $1 over $seconds, after the lead-in; $2 is run
# every second meanwhile (keeping the peer in play).
measure() {
  local pid="$1" poke="$2" a b
  sleep "$lead_in"
  a="$(ticks "$pid")"
  for ((s = 0; s < seconds; ++s)); do
    $poke
    sleep 1
  done
  b="$(ticks "$pid")"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v a="$a" -v b="$b" -v s="$seconds" -v hz="$hz" 'BEGIN { printf "%.3f", (b - a) / hz / s }'
}

nothing() { :; }

ours() {
  rm -rf "$scratch/save" && mkdir "$scratch/save"
  LIBGL_ALWAYS_SOFTWARE=1 "$game" --autoplay --level 64 --window 720x1280 \
    --data-dir "$scratch/save" --assets "$assets" --frames $(((seconds + lead_in + 5) * 60)) \
    >/dev/null 2>&1 &
  measure $! nothing
}

# New Game, Start Original Levels, then a click serves; the mouse sweeps
# the paddle and clicks again, to serve anew after a lost ball.
sweep=0
keep_peer_playing() {
  sweep=$(((sweep + 1) % 4))
  xdotool mousemove $((340 + sweep * 200)) 500 click 1 2>/dev/null || true
}

theirs() {
  mkdir -p "$scratch/home"
  HOME="$scratch/home" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 "$peer" >/dev/null 2>&1 &
  local pid=$!
  sleep 2
  xdotool key Return 2>/dev/null || true
  sleep 1
  xdotool key Return 2>/dev/null || true
  sleep 1
  measure "$pid" keep_peer_playing
}

if [[ ! -x "$peer" ]] || ! command -v xdotool >/dev/null; then
  echo "peer: LBreakoutHD or xdotool is not installed; ours alone" >&2
  echo "figure peer/ours_cores $(ours)"
  exit 0
fi

a1="$(ours)"
b1="$(theirs)"
b2="$(theirs)"
a2="$(ours)"
echo "peer: ours $a1 $a2 cores, LBreakoutHD $b1 $b2 cores (rounds of $seconds s, A/B/B/A)" >&2
awk -v a1="$a1" -v a2="$a2" -v b1="$b1" -v b2="$b2" 'BEGIN {
  ours = (a1 + a2) / 2; theirs = (b1 + b2) / 2
  printf "figure peer/ours_cores %.3f\n", ours
  printf "figure peer/lbreakouthd_cores %.3f\n", theirs
  printf "figure peer/cpu_ratio %.3f\n", (theirs > 0 ? ours / theirs : 0)
}'
