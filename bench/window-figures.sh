#!/usr/bin/env bash
# The real window's figures, measured as a player meets the game and against its floor: a bare
# SDL2 program (bench/floor/floor.cpp) that opens the same window with the same software
# renderer and draws one full-screen picture every frame at 60 frames a second. A returning
# player (the tutorial done, six pets on the board) launches the game on a virtual display;
# the game and the floor take turns, pair after pair, so both meet the same load.
#   - launch to the first frame drawn (each program writes the moment on the wall clock);
#   - resident memory and the share of a core over 5 seconds of an idle board, at 540x960 and
#     with the window made 1080x1920;
#   - the shared objects the process has loaded.
# Each figure is the median over the pairs of the game's value over the floor's, beside its
# goal (idle at or below the floor, first frame within 1.3 times, memory within twice); every
# figure is rounded towards the goal's side (up), so a rounding never meets a goal.
# The first pair fills the sound cache, as every start after a player's first finds it, and
# is left out.
#   bench/window-figures.sh [GAME] [FLOOR] [PAIRS] [BEFORE]   (default build/bench/tindlers,
#                                                     build/bench/tindlers-floor, 5)
# With BEFORE (another build of the game, an earlier one say), it takes its turn in every pair
# too and its figures are printed beside the game's: a before and after measured in one run.
# Needs Xvfb and xdotool (Debian packages xvfb, xdotool); without them it says so and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/bench/tindlers}")
floor=$(realpath "${2:-build/bench/tindlers-floor}")
pairs=${3:-5}
before=""
[ -n "${4:-}" ] && before=$(realpath "$4")
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "window figures: skipped ($tool is not installed)"; exit 0; }
done
[ -x "$game" ] || { echo "window figures: no game at $game" >&2; exit 1; }
[ -x "$floor" ] || { echo "window figures: no floor program at $floor" >&2; exit 1; }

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
Xvfb ":$n" -screen 0 1200x2200x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
export DISPLAY=":$n"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Nanoseconds of processor time of every thread of the process.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f", s}'; }
# Resident memory in MB, rounded up.
rss_mb() { awk '/VmRSS/ {printf "%.1f", int($2 * 10 / 1024 + 0.999) / 10}' "/proc/$1/status"; }
shared_objects() { awk '$6 ~ /\.so/ {print $6}' "/proc/$1/maps" | sort -u | wc -l; }

# One launch: program (game|floor), size; appends "first rss540 cpu540 rss1080 cpu1080 objects".
measure() {
  local who=$1 out=$2 title cmd start first rss1 cpu1 rss2 cpu2 objects a b
  rm -rf "$work/run"
  cp -r "$work/save" "$work/run"
  if [ "$who" = game ] || [ "$who" = before ]; then
    title='^Tindlers'
    local program=$game
    [ "$who" = before ] && program=$before
    cmd=("$program" --data-dir "$work/run" --state-dir "$work/run/state" "${offline[@]}")
  else
    title='^Floor$'
    cmd=("$floor" 540 960)
  fi
  launch=$((launch + 1))
  local log="$work/run-$launch.log"  # a file of its own: nothing of an earlier launch in it
  start=$(date +%s.%N)
  "${cmd[@]}" >"$log" 2>&1 &
  gpid=$!
  # Asked every few milliseconds: `xdotool search --sync` waits half a second between looks.
  until grep -q "First frame drawn" "$log" 2>/dev/null; do
    if ! kill -0 "$gpid" 2>/dev/null || [ "$(awk -v s="$start" -v n="$(date +%s.%N)" 'BEGIN {print (n - s > 20)}')" = 1 ]; then
      echo "window figures: $who drew no frame within 20 s; its log:" >&2
      tail -n 20 "$log" >&2
      exit 1
    fi
    sleep 0.005
  done
  # The moment the program wrote, or else (a game without it) its own age at that frame.
  first=$(awk -v s="$start" '/First frame drawn/ {
      if (match($0, /at [0-9.]+ s\)/)) { t = substr($0, RSTART + 3, RLENGTH - 6); printf "%d", int((t - s) * 1000 + 0.999) }
      else if (match($0, /drawn [0-9]+ ms/)) printf "%d", substr($0, RSTART + 6, RLENGTH - 9)
      exit }' "$log")
  [ -n "$first" ] && [ "$first" -ge 0 ] || first=-1
  sleep 3  # the board settles: pictures read, sounds made, the device open
  a=$(cpu_ns "$gpid"); sleep 5; b=$(cpu_ns "$gpid")
  rss1=$(rss_mb "$gpid"); cpu1=$(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.2f", (b - a) / 5e9 * 100}')
  objects=$(shared_objects "$gpid")
  xdotool search --onlyvisible --name "$title" windowsize 1080 1920 >/dev/null 2>&1 || true
  sleep 3
  a=$(cpu_ns "$gpid"); sleep 5; b=$(cpu_ns "$gpid")
  rss2=$(rss_mb "$gpid"); cpu2=$(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.2f", (b - a) / 5e9 * 100}')
  size=$(xdotool search --onlyvisible --name "$title" getwindowgeometry 2>/dev/null | awk '/Geometry:/ {print $2; exit}')
  size=${size:--}
  kill "$gpid"; wait "$gpid" 2>/dev/null || true; gpid=""
  echo "$first $rss1 $cpu1 $rss2 $cpu2 $objects $size" >> "$out"
}

launch=0
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
members="game floor"
[ -n "$before" ] && members="before game floor"
: > "$work/game"; : > "$work/floor"; : > "$work/before"
for pair in $(seq 0 "$pairs"); do
  # Who goes first changes from pair to pair.
  set -- $members
  order=""
  for k in $(seq 0 $(($# - 1))); do
    i=$(( (k + pair) % $# + 1 ))
    order="$order ${!i}"
  done
  for who in $order; do
    measure "$who" "$work/$who.all"
    [ "$pair" = 0 ] || tail -n 1 "$work/$who.all" >> "$work/$who"
  done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
# Each launch's own figures, for a closer look (TINDLERS_WINDOW_RAW=FILE).
if [ -n "${TINDLERS_WINDOW_RAW:-}" ]; then
  { echo "# who first-ms rss540 cpu540 rss1080 cpu1080 objects size"
    for who in $members; do sed "s/^/$who /" "$work/$who.all"; done; } > "$TINDLERS_WINDOW_RAW"
fi

# Per pair each game's figure over the floor's, then the medians; everything rounded up.
[ -n "$before" ] || cp "$work/game" "$work/before"
paste -d' ' "$work/game" "$work/floor" "$work/before" | awk -v pairs="$pairs" -v cores="$(nproc)" \
  -v lb="$load_before" -v la="$load_after" -v withBefore="${before:+1}" '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  function up(v, step) { return int(v / step + 0.9999) * step }
  {
    # Each program: first, rss540, cpu540, rss1080, cpu1080, objects, size (7 fields): the game
    # from $1, the floor from $8, the earlier build from $15.
    for (k = 1; k <= 6; k++) {
      g[k, NR] = $k; f[k, NR] = $(k + 7); e[k, NR] = $(k + 14)
      r[k, NR] = $(k + 7) > 0 ? $k / $(k + 7) : 0
      q[k, NR] = $(k + 7) > 0 ? $(k + 14) / $(k + 7) : 0
    }
    size = $7
  }
  END {
    n = NR
    split("launch to first frame (540x960)|resident memory, 540x960|idle board, share of a core, 540x960|resident memory, 1080x1920|idle board, share of a core, 1080x1920|shared objects loaded", name, "|")
    split("ms|MB|%|MB|%|", unit, "|")
    split("1.3|2.0|1.0|2.0|1.0|", goal, "|")
    split("1|0.1|0.1|0.1|0.1|1", step, "|")
    printf "The window against its floor (median of %d pairs; load %s before, %s after, %d cores; window made %s):\n", n, lb, la, cores, size
    if (withBefore) printf "  %-40s %9s %9s %9s %11s %11s %s\n", "figure", "before", "game", "floor", "before/floor", "game/floor", "goal"
    else printf "  %-40s %9s %9s %11s %s\n", "figure", "game", "floor", "game/floor", "goal"
    for (k = 1; k <= 6; k++) {
      # A launch whose figure is missing (below 0) is left out of that figure.
      m = 0
      for (i = 1; i <= n; i++) {
        if (g[k, i] < 0 || f[k, i] < 0 || e[k, i] < 0) continue
        m++; a[m] = g[k, i]; b[m] = f[k, i]; c[m] = r[k, i]; d[m] = e[k, i]; h[m] = q[k, i]
      }
      gv = up(median(a, m), step[k]); fv = up(median(b, m), step[k]); rv = up(median(c, m), 0.01)
      ev = up(median(d, m), step[k]); qv = up(median(h, m), 0.01)
      verdict = goal[k] != "" ? sprintf("<= %s  %s", goal[k], rv <= goal[k] ? "met" : "not met") : ""
      if (withBefore) printf "  %-40s %6s %-2s %6s %-2s %6s %-2s %11.2f %11.2f %s\n", name[k], ev, unit[k], gv, unit[k], fv, unit[k], qv, rv, verdict
      else printf "  %-40s %6s %-2s %6s %-2s %11.2f %s\n", name[k], gv, unit[k], fv, unit[k], rv, verdict
    }
  }'
