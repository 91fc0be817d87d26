#!/usr/bin/env bash
# Started where no window can open, the game says so on standard error, with how to play
# headless, and exits non-zero, so a script (scripts/play) does not report a game played.
set -uo pipefail
: "${TINDLERS:?set TINDLERS to the game executable}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$TINDLERS" --data-dir "$work/data" \
  --time-url http://127.0.0.1:1/ >"$work/out" 2>"$work/err"
rc=$?
[ "$rc" -ne 0 ] || { echo "FAIL: exit status 0 without a window"; exit 1; }
grep -q "cannot open its window" "$work/err" || { echo "FAIL: no message on standard error"; cat "$work/err"; exit 1; }
grep -q -- "--headless --script" "$work/err" || { echo "FAIL: the message does not say how to play headless"; exit 1; }
[ ! -s "$work/out" ] || { echo "FAIL: the message went to standard output"; cat "$work/out"; exit 1; }
echo "ok"
