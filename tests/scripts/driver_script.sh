#!/usr/bin/env bash
# The driver from the command line: a bad line stops the script with code 2 and names the
# line; a good script exits 0 and writes a dump that is valid JSON.
set -euo pipefail
: "${TINDLERS:?set TINDLERS to the game executable}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each script plays its own save unless it names one.
run() { "$TINDLERS" --headless --data-dir "${2:-$work/data-$(basename "$1" .script)}" --time-url http://127.0.0.1:1/ --script "$1" 2>"$work/err"; }
fail() { echo "FAIL: $*"; sed 's/^/  stderr: /' "$work/err"; exit 1; }

cat >"$work/bad.script" <<SCRIPT
# a comment, then a blank line

clock 2026-01-01T00:00:00Z
set IsFinishTutorial int 1
start
seconds 1
jump 3
dump $work/never-written.json
SCRIPT
set +e
run "$work/bad.script"
rc=$?
set -e
[ "$rc" -eq 2 ] || fail "a bad command exited $rc, not 2"
grep -q "bad.script:7: unknown command 'jump'" "$work/err" || fail "the message does not name line 7"
[ ! -e "$work/never-written.json" ] || fail "the script went on past the bad line"

cat >"$work/arg.script" <<'SCRIPT'
start
tap-box 99
SCRIPT
set +e
run "$work/arg.script"
rc=$?
set -e
[ "$rc" -eq 2 ] || fail "a bad argument exited $rc, not 2"
grep -q "arg.script:2: no stand 99" "$work/err" || fail "the message does not name line 2 and the stand"

cat >"$work/good.script" <<SCRIPT
clock 2026-01-01T00:00:00Z
seed 4
set IsFinishTutorial int 1
start
seconds 25
tap-spawner
dump $work/good.json
quit
SCRIPT
run "$work/good.script" || fail "a good script exited $?"
python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
assert d["store"]["IsFinishTutorial"] == {"kind": "int", "value": 1}, d["store"]["IsFinishTutorial"]
assert len(d["board"]) == 6, d["board"]
assert sum(s["content"] == "box" for s in d["board"]) == 2, d["board"]
assert d["wallet"]["level"] == 1, d["wallet"]
assert "HUD/ButtonSpawnBox" in d["ui"], sorted(d["ui"])[:5]
' "$work/good.json" || fail "the dump is not the JSON expected"
[ -s "$work/data-good/save.db" ] || fail "no save was written"
echo "driver scripts: ok"
