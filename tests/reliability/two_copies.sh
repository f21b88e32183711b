#!/usr/bin/env bash
# Two copies of the real game, headless, on one data directory, as a player
# who left one on the title and started another: the first is held still on
# the title (SIGSTOP) while the second wins a level, then goes on and saves.
# Neither may undo what the other saved: the second, which finds the folder
# held, saves nothing and says so, leaves the first one's temporary files
# alone, and once the first has gone (also by kill -9) a copy saves again.
#   bash two_copies.sh GAME_BINARY
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'kill -9 "${first:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
failures=0
check() {  # check WHAT CONDITION...
  local what="$1"
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
has() { grep -q -- "$2" "$1" 2>/dev/null; }
lacks() { ! grep -q -- "$2" "$1" 2>/dev/null; }
same() { cmp -s "$1" "$2"; }

# Waits until FILE exists (the copy reached the title and saved its visit).
wait_for() {
  for _ in $(seq 1 3000); do
    [[ -e "$1" ]] && return 0
    sleep 0.01
  done
  echo "timed out waiting for $1" >&2
  exit 1
}

# The first copy: the title, then, a good while later (time enough to be held
# still there however busy the machine is), the sound switched off.
printf 'wait 60000\ntap 210 90\nwait 10\n' >"$work/first.script"
# A copy that wins level 53 (seed 1) with the bot and goes back to the title.
printf 'autoplay on\nwait 8000\n' >"$work/win.script"

"$game" --headless --data-dir "$data" --script "$work/first.script" 2>"$work/first.log" &
first=$!
wait_for "$data/stars"  # the title's save writes the settings, then the stars
kill -STOP "$first"
cp "$data/data002" "$work/settings-before"
cp "$data/stars" "$work/stars-before"
# A save of the first copy in flight, as the second one starts.
echo "half a save" >"$data/stars.tmp-$first-0"

"$game" --headless --data-dir "$data" --level 53 --seed 1 --script "$work/win.script" \
  2>"$work/second.log"
cp "$data/stars" "$work/stars-after-second"
check "the second copy says it plays without saving" has "$work/second.log" "plays without saving"
check "the second copy wrote no progress over the first one's" same "$data/stars" "$work/stars-before"
check "the second copy wrote no settings over the first one's" same "$data/data002" "$work/settings-before"
check "the first copy's save in flight is left alone" test -e "$data/stars.tmp-$first-0"

kill -CONT "$first"
wait "$first"
check "the first copy saved its setting" has "$data/data002" "audiostate = 0"
check "the first copy saved without a failure" lacks "$work/first.log" "cannot be saved"
check "the first copy undid nothing the second one saved" same "$data/stars" "$work/stars-after-second"

# With the first copy gone, a copy saves again, keeping the first one's setting.
printf 'wait 300\ntap 90 90\nwait 10\n' >"$work/music.script"
"$game" --headless --data-dir "$data" --script "$work/music.script" 2>"$work/third.log"
check "a copy started after the first one has gone saves" has "$data/data002" "musicState = 0"
check "... and keeps the first one's setting" has "$data/data002" "audiostate = 0"
check "... and removes the first one's leftover" test ! -e "$data/stars.tmp-$first-0"

# A copy killed with kill -9 on the title lets go of the folder too.
"$game" --headless --data-dir "$data" --script "$work/first.script" 2>"$work/killed.log" &
first=$!
rm -f "$data/data002"
wait_for "$data/data002"
kill -9 "$first"
wait "$first" 2>/dev/null || true
printf 'wait 300\ntap 210 90\nwait 10\n' >"$work/sound.script"
"$game" --headless --data-dir "$data" --script "$work/sound.script" 2>"$work/after-kill.log"
check "after kill -9 the next copy saves" has "$data/data002" "audiostate = 0"
check "... with nothing refused" lacks "$work/after-kill.log" "plays without saving"

[[ $failures == 0 ]] && echo "two copies: all checks passed" || echo "two copies: $failures checks failed"
exit $((failures > 0))
