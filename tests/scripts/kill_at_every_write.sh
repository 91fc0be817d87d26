#!/usr/bin/env bash
# A merge and a purchase, each killed at every write the game makes to its save file (strace
# turns the Nth pwrite64 into SIGKILL): every kill leaves a save that opens cleanly and holds
# the player's progress from before the action or from after it, never half of it.
set -euo pipefail
: "${TINDLERS:?set TINDLERS to the game executable}"
if ! command -v strace >/dev/null || ! strace -qq -e trace=none true 2>/dev/null; then
  echo "SKIP: strace cannot trace here"
  exit 77
fi
# A leak checker cannot run under a tracer (and a killed game leaks by definition).
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game() { "$TINDLERS" --headless --time-url http://127.0.0.1:1/ "$@"; }
fail() { echo "FAIL: $*"; exit 1; }

stands='{"StandStateList":[{"State":2,"BoxType":0,"Level":3},{"State":2,"BoxType":0,"Level":3},{"State":0,"BoxType":0,"Level":0},{"State":0,"BoxType":0,"Level":0},{"State":0,"BoxType":0,"Level":0},{"State":0,"BoxType":0,"Level":0}]}'
cat >"$work/setup.script" <<SCRIPT
clock 2026-01-01T00:00:00Z
set IsFinishTutorial int 1
set Stage1Level int 3
set Stage1MaxLevel int 5
set Stage1Exp int 9
set Stage1Money string 100000
set Stage1StandState string $stands
start
seconds 1
click HUD/ButtonShop
frames 1
quit
SCRIPT
game --data-dir "$work/base" --script "$work/setup.script" 2>"$work/setup.err" || fail "the setup did not run: $(cat "$work/setup.err")"
printf 'dump %s\n' "$work/state.json" >"$work/dump.script"
printf 'clock 2026-01-01T00:01:00Z\nstart\nseconds 1\nquit\n' >"$work/restart.script"

# What a merge and a purchase change; the start and the quit around them change none of it.
keys='Stage1StandState Stage1Money Stage1Exp Stage1Level Stage1MaxLevel Stage1FuseTimes Stage1BuyTimes Stage1BuyCatsTimes Stage1OpenBoxTimes Stage1Diamond'
save_state() {  # dumps the save in folder $1 into file $2; the save must open undamaged
  printf 'dump %s\n' "$2" >"$1.dump"
  game --data-dir "$1" --script "$1.dump" 2>"$1.err" || fail "the save in $1 does not open: $(cat "$1.err")"
  if grep -q "damaged" "$1.err"; then fail "the save in $1 was damaged: $(cat "$1.err")"; fi
}

check_action() {
  local name=$1 action=$2 dir="$work/$1"
  mkdir -p "$dir"
  printf 'clock 2026-01-01T00:00:10Z\nstart\nseconds 1\n%s\nframes 2\nquit\n' "$action" >"$dir/act.script"
  cp "$work/before.json" "$dir/before.json"
  cp -r "$work/base" "$dir/full"
  strace -f -qq --seccomp-bpf -e trace=pwrite64 -o "$dir/trace" \
    "$TINDLERS" --headless --time-url http://127.0.0.1:1/ --data-dir "$dir/full" --script "$dir/act.script" 2>/dev/null ||
    fail "$name does not run to the end"
  save_state "$dir/full" "$dir/after.json"
  local writes n
  writes=$(grep -c 'pwrite64(' "$dir/trace")
  [ "$writes" -gt 0 ] || fail "$name wrote nothing to the save"
  for ((n = 1; n <= writes; n++)); do
    cp -r "$work/base" "$dir/run$n"
    { strace -f -qq --seccomp-bpf -e trace=pwrite64 -e inject=pwrite64:signal=SIGKILL:when=$n -o /dev/null \
      "$TINDLERS" --headless --time-url http://127.0.0.1:1/ --data-dir "$dir/run$n" --script "$dir/act.script" \
      >/dev/null; } 2>/dev/null || true
    save_state "$dir/run$n" "$dir/killed$n.json"
    # The next start after the kill plays on.
    game --data-dir "$dir/run$n" --script "$work/restart.script" >/dev/null 2>&1 || fail "$name: no restart after the kill at write $n"
  done
  python3 - "$dir" "$name" "$writes" $keys <<'PY' || fail "$name: a kill left half of it"
import json, sys
folder, name, writes, keys = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
pick = lambda f: {k: json.load(open(f"{folder}/{f}"))["store"].get(k) for k in keys}
before, after = pick("before.json"), pick("after.json")
assert before != after, f"{name} changed nothing"
for n in range(1, writes + 1):
    now = pick(f"killed{n}.json")
    if now not in (before, after):
        changed = {k: (before[k], now[k], after[k]) for k in keys if now[k] != before[k] or now[k] != after[k]}
        sys.exit(f"killed at write {n} of {writes}: (before, killed, after) = {changed}")
print(f"{name}: killed at each of its {writes} writes, always whole")
PY
}

save_state "$work/base" "$work/before.json"
check_action merge "drag 0 1" &
merge=$!
check_action purchase $'click HUD/ButtonShop\nframes 1\nclick Popups/PopupShop/Main/Scroll/Content/Row_0/ButtonBuy'
wait "$merge"
