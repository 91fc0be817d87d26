#!/usr/bin/env bash
# The real window's figures, measured as a player meets the game: a returning player (the
# tutorial done, six pets on the board) launches it on a virtual display at 540x960.
#   - launch to window shown (xdotool sees it) and to the first frame drawn (the game's log);
#   - resident memory and the share of a core over 5 seconds of an idle board.
# Each beside its goal, as a ratio (below 1 meets it); the median of a few launches after one
# that fills the sound cache, as every start after a player's first finds it.
#   bench/window-figures.sh [GAME] [LAUNCHES]   (default build/bench/tindlers, 3)
# Needs Xvfb and xdotool (Debian packages xvfb, xdotool); without them it says so and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/bench/tindlers}")
launches=${2:-3}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "window figures: skipped ($tool is not installed)"; exit 0; }
done
[ -x "$game" ] || { echo "window figures: no game at $game" >&2; exit 1; }

work=$(mktemp -d)
xpid=""
gpid=""
cleanup() {
  [ -n "$gpid" ] && kill "$gpid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The game's folders stay inside this run: the player's own are never touched.
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" \
  XDG_CONFIG_HOME="$work/config"
offline=(--time-url http://127.0.0.1:1/)

# The returning player's save: the tutorial done, pets of levels 1, 1, 2, 2, 3, 3 opened.
{
  echo "set IsFinishTutorial int 1"
  echo "start"
  for level in 1 1 2 2 3 3; do echo "debug SpawnCat $level"; done
  echo "seconds 3"
  for stand in 0 1 2 3 4 5; do echo "try tap-box $stand"; done
  echo "seconds 3"
  echo "quit"
} > "$work/prepare.txt"
"$game" --headless --debug --data-dir "$work/save" "${offline[@]}" --script "$work/prepare.txt" \
  >"$work/prepare.log" 2>&1 || { cat "$work/prepare.log" >&2; exit 1; }

n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1100x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
export DISPLAY=":$n"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
: > "$work/shown"; : > "$work/first"; : > "$work/rss"; : > "$work/cpu"
for run in $(seq 0 "$launches"); do
  rm -rf "$work/run"
  cp -r "$work/save" "$work/run"
  start=$(date +%s%N)
  "$game" --data-dir "$work/run" --state-dir "$work/run/state" "${offline[@]}" >"$work/game.log" 2>&1 &
  gpid=$!
  # Asked every few milliseconds: `xdotool search --sync` waits half a second between looks,
  # which would hide anything shorter.
  until xdotool search --onlyvisible --name '^Tindlers' >/dev/null 2>&1; do
    if [ $(( $(date +%s%N) - start )) -gt 20000000000 ] || ! kill -0 "$gpid" 2>/dev/null; then
      echo "window figures: no window within 20 s; the game's log:" >&2
      tail -n 20 "$work/game.log" >&2
      exit 1
    fi
    sleep 0.005
  done
  shown=$(( ($(date +%s%N) - start) / 1000000 ))
  sleep 3  # the board settles: pictures read, sounds made, the device open
  a=$(ticks "$gpid"); sleep 5; b=$(ticks "$gpid")
  rss=$(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$gpid/status")
  cpu=$(( (b - a) * 100 / (5 * $(getconf CLK_TCK)) ))
  first=$(sed -n 's/.*First frame drawn \([0-9]*\) ms.*/\1/p' "$work/game.log" | head -n1)
  if [ "$run" = 0 ]; then
    size=$(xdotool search --onlyvisible --name '^Tindlers' getwindowgeometry | awk '/Geometry:/ {print $2; exit}')
  else
    echo "$shown" >> "$work/shown"; echo "${first:--1}" >> "$work/first"
    echo "$rss" >> "$work/rss"; echo "$cpu" >> "$work/cpu"
  fi
  kill "$gpid"; wait "$gpid" 2>/dev/null || true; gpid=""
done

line() {  # name, value, unit, goal (a value below 0: the game did not say)
  awk -v n="$1" -v v="$2" -v u="$3" -v g="$4" 'BEGIN {
    if (v < 0) printf "%-34s %7s %-11s goal %4s %s\n", n, "-", "", g, u " (not in the game'"'"'s log)"
    else printf "%-34s %7s %-11s goal %4s %-11s of goal %.2f\n", n, v, u, g, u, v / g
  }'
}
echo "The window ($size, a board of six pets, the tutorial done; median of $launches launches):"
line "launch to window shown" "$(median < "$work/shown")" "ms" 150
line "launch to first frame drawn" "$(median < "$work/first")" "ms" 150
line "resident memory on the idle board" "$(median < "$work/rss")" "MB" 60
line "idle board, share of a core" "$(median < "$work/cpu")" "%" 10
