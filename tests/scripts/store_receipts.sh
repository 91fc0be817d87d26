#!/usr/bin/env bash
# The store's receipts outlive the save, as a phone store's do: an upgrade bought, save.db
# deleted, the game started again: the upgrade is back. A damaged receipts file is kept aside
# under a dated name with one log line, and the game lowers nothing because of it.
set -euo pipefail
: "${TINDLERS:?set TINDLERS to the game executable}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
run() { "$TINDLERS" --headless --data-dir "$data" --time-url http://127.0.0.1:1/ --script "$1" 2>"$work/err"; }
fail() { echo "FAIL: $*"; sed 's/^/  stderr: /' "$work/err"; exit 1; }
saved() { python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['store'].get(sys.argv[2], {}).get('value', ''))" "$work/dump.json" "$1"; }

cat >"$work/buy.script" <<SCRIPT
clock 2026-01-01T00:00:00Z
set IsFinishTutorial int 1
start
seconds 1
click HUD/ButtonUpgrade
click Popups/PopupUpgradeBox/Main/OfferLevel/ButtonBuy1
seconds 1
quit
SCRIPT
cat >"$work/look.script" <<SCRIPT
clock 2026-01-01T00:10:00Z
set IsFinishTutorial int 1
start
seconds 1
dump $work/dump.json
SCRIPT

run "$work/buy.script" || fail "the purchase script failed"
[ -f "$data/receipts.json" ] || fail "no receipts file beside the save"
rm -f "$data"/save.db*
run "$work/look.script" || fail "the start after deleting the save failed"
[ "$(saved Stage1MinLevel)" = 2 ] || fail "the box upgrade did not come back from the receipts"

# A damaged receipts file: kept aside, one line said, nothing lowered.
printf '{"transactions": [ {' >"$data/receipts.json"
run "$work/look.script" || fail "the start on damaged receipts failed"
[ "$(grep -c "receipts file" "$work/err")" -eq 1 ] || fail "not exactly one line about the damaged receipts"
ls "$data" | grep -q '^receipts.json.damaged-' || fail "the damaged receipts were not kept aside"
[ "$(saved Stage1MinLevel)" = 2 ] || fail "the box level was lowered because the receipts were lost"
python3 -c "import json,sys; json.load(open(sys.argv[1]))" "$data/receipts.json" || fail "the new receipts file is not JSON"
echo ok
