#!/usr/bin/env bash
# The desktop game's CPU beside another brick-breaker's, LBreakoutHD (Debian's
# lbreakouthd), like for like: both held to 60 presents a second (the peer
# by the present pacer, preloaded into a copy of its program, since the
# installed one is set-group-id and the loader ignores LD_PRELOAD for it),
# both on the same renderer (SDL's software renderer, then SDL's GL one on
# the machine's GL), at the same number of pixels: ours at 720x1280 beside
# the peer's 1280x720 window, ours at 480x800 beside its smallest, 853x480.
# Rounds are paired A/B/B/A so a drift in the machine's load falls on both.
# The peer is only run and measured from outside: nothing of it is read.
#   xvfb-run -a -s "-screen 0 1600x1400x24" bash bench/peer_cpu.sh GAME ASSETS PACER [SECONDS]
# Prints "figure peer/<renderer>_<size>_<name> <value>" lines; without the
# peer, nothing.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"

game="$1"
assets="$2"
PACER="$3"
seconds="${4:-10}"
installed=/usr/games/lbreakouthd
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
source "$here/measure.sh"

if [[ ! -x "$installed" ]] || ! command -v xdotool >/dev/null; then
  echo "peer: LBreakoutHD or xdotool is not installed" >&2
  exit 0
fi
peer="$SCRATCH/lbreakouthd"
cp "$installed" "$peer"

# Its config is written at its first start; "mode" picks the window:
# 1 is 853x480, 2 is 1280x720.
peer_home() {
  local mode="$1" home="$SCRATCH/home$1"
  if [[ ! -d "$home" ]]; then
    mkdir -p "$home"
    HOME="$home" SDL_AUDIODRIVER=dummy "$peer" >/dev/null 2>&1 &
    local pid=$!
    sleep 2
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    sed -i "s/^mode=.*/mode=$mode/" "$home/.lbreakouthd/lbreakouthd.conf"
  fi
  echo "$home"
}

peer_window() { xdotool search --pid "$1" --name LBreakoutHD 2>/dev/null | head -1; }

# New Game, Start Original Levels, then a click serves.
start_peer() {
  sleep 2
  xdotool key Return 2>/dev/null || true
  sleep 1
  xdotool key Return 2>/dev/null || true
  sleep 1
}

# The mouse sweeps the bat and clicks, serving anew after a lost ball.
sweep=0
keep_peer_playing() {
  local window
  window="$(peer_window "$1")"
  [[ -z "$window" ]] && return
  sweep=$(((sweep + 1) % 4))
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH * (2 + sweep) / 8)) $((HEIGHT * 3 / 4)) click 1 \
    2>/dev/null || true
}

ours() {
  local renderer="$1" size="$2"
  measure_game "$seconds" "$game" "$assets" --autoplay --level 64 --window "$size" \
    --renderer "$renderer"
}

theirs() {
  local renderer="$1" mode="$2" driver=software home
  [[ "$renderer" == accelerated ]] && driver=opengl
  home="$(peer_home "$mode")"
  measure_run "$seconds" 1 start_peer keep_peer_playing -- \
    env HOME="$home" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER="$driver" "$peer"
}

for renderer in software accelerated; do
  name="$renderer"
  [[ "$renderer" == accelerated ]] && name=gl
  for pair in "720x1280 2 1280x720" "480x800 1 853x480"; do
    read -r size mode peer_size <<<"$pair"
    a1="$(ours "$renderer" "$size")"
    b1="$(theirs "$renderer" "$mode")"
    b2="$(theirs "$renderer" "$mode")"
    a2="$(ours "$renderer" "$size")"
    echo "peer: $name, ours at $size: $a1 / $a2; LBreakoutHD at $peer_size: $b1 / $b2" \
      "(cores fps late peak_mb, $seconds s rounds, A/B/B/A)" >&2
    printf '%s\n%s\n' "$a1" "$a2" >"$SCRATCH/a"
    printf '%s\n%s\n' "$b1" "$b2" >"$SCRATCH/b"
    key="peer/${name}_${size}"
    ours_cores="$(measure_mean 1 <"$SCRATCH/a")"
    theirs_cores="$(measure_mean 1 <"$SCRATCH/b")"
    echo "figure ${key}_ours_cores $ours_cores"
    echo "figure ${key}_ours_range $(measure_range 1 <"$SCRATCH/a")"
    echo "figure ${key}_ours_fps $(measure_mean 2 <"$SCRATCH/a")"
    echo "figure ${key}_peer_cores $theirs_cores"
    echo "figure ${key}_peer_range $(measure_range 1 <"$SCRATCH/b")"
    echo "figure ${key}_peer_fps $(measure_mean 2 <"$SCRATCH/b")"
    awk -v a="$ours_cores" -v b="$theirs_cores" -v k="$key" \
      'BEGIN { printf "figure %s_ratio %.3f\n", k, (b > 0 ? a / b : 0) }'
  done
done
