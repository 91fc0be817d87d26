#!/usr/bin/env bash
# The half-hour session of tests/scripts/long_session.script (the tutorial, merges, boxes, the
# shop, boosts, adverts, a purchase, popups, breaks) plays to its end, twice alike: the same
# dumps, the same log and the same analytics events (but for the store's order ids and the
# local player id, which are new for every save and every purchase). Its figures say it reached what it
# plays, so a move that stops finding its button does not pass unseen.
set -euo pipefail
: "${TINDLERS:?set TINDLERS to the game executable}"
: "${TINDLERS_SOURCE_DIR:?set TINDLERS_SOURCE_DIR to the source tree}"
script="$TINDLERS_SOURCE_DIR/tests/scripts/long_session.script"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

play() {
  rm -rf "$work/data"
  "$TINDLERS" --headless --data-dir "$work/data" --time-url http://127.0.0.1:1/ --script "$script" \
    >"$work/$1.out" 2>"$work/$1.err" || fail "the session stopped (exit $?): $(tail -3 "$work/$1.err")"
  # Same folder each time: only the store's order ids and the local player id differ.
  sed -E 's/[0-9a-f]{8}-([0-9]{6})-[0-9a-f]{16}/RECEIPT-\1/g; s/local-[0-9a-f]{12}/local-ID/g' "$work/data/events.jsonl" >"$work/$1.events"
  for f in out err; do sed -Ei 's/[0-9a-f]{8}-([0-9]{6})-[0-9a-f]{16}/RECEIPT-\1/g; s/local-[0-9a-f]{12}/local-ID/g' "$work/$1.$f"; done
}
play first
play second
for f in out err events; do
  cmp -s "$work/first.$f" "$work/second.$f" || fail "two plays differ in $f: $(diff "$work/first.$f" "$work/second.$f" | head -5)"
done

python3 - "$work/first.out" <<'PY' || fail "the session did not reach what it plays"
import json, sys
text = open(sys.argv[1]).read()
dec, i, dumps = json.JSONDecoder(), 0, []
while i < len(text):
    if text[i].isspace():
        i += 1
        continue
    d, i = dec.raw_decode(text, i)
    dumps.append(d)
last = dumps[-1]
stats, wallet = last["statistics"], last["wallet"]
bought = [t for t in last["purchases"]["transactions"] if t["finished"]]
checks = {
    "a dump every three minutes and one at the end": len(dumps) >= 10,
    "the tutorial finished": last["store"]["IsFinishTutorial"]["value"] == 1,
    "player level 10 or more": wallet["level"] >= 10,
    "a pet of level 10 or more": stats["bestPet"] >= 10,
    "150 merges or more": stats["merges"] >= 150,
    "150 boxes opened or more": stats["boxesOpened"] >= 150,
    "pets bought in the shop": stats["petsBought"] > 0,
    "boosts used": stats["boostsUsed"] > 0,
    "offline gold collected": stats["offlineCollected"] > 0,
    "a diamond pack delivered": any(t["product"].endswith("Diamond30") for t in bought),
}
missed = [name for name, ok in checks.items() if not ok]
for name in missed:
    print("missed:", name)
sys.exit(1 if missed else 0)
PY
echo "the session plays alike twice"
