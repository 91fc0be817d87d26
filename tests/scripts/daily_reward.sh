#!/usr/bin/env bash
# The daily reward played by the real executable over three starts on one save, with the trusted
# time's server scripted: day 1 claimed, nothing more that day, day 2 the next day, and nothing
# at all while the server cannot be reached, whatever the device clock says.
set -euo pipefail
: "${TINDLERS:?set TINDLERS to the game executable}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; sed 's/^/  stderr: /' "$work/err"; exit 1; }
play() { "$TINDLERS" --headless --data-dir "$work/save" --time-url http://127.0.0.1:1/ --script - 2>"$work/err"; }
claim=Popups/PopupDailyRewards/Main/ButtonClaim
command -v jq >/dev/null || { echo "FAIL: jq is needed to read the dumps (scripts/deps installs it)"; exit 1; }
value() { jq -r "$1" "$work/dump.json"; }

play <<SCRIPT || fail "the first day did not play"
clock 2026-06-01T20:00:00Z
set IsFinishTutorial int 1
time-server 2026-06-01T20:00:00Z
start
seconds 1
click $claim
dump $work/dump.json
SCRIPT
[ "$(value '.store.DailyRewardedNew.value')" = 1 ] || fail "day 1 was not claimed"
[ "$(value '.wallet.diamonds')" = 15 ] || fail "day 1 did not give its 5 diamonds"
[ "$(value '.ui["HUD/TopCenterGroup/ButtonDailyReward"].active')" = true ] || fail "the daily button is hidden"

play <<SCRIPT || fail "the same day did not play"
clock 2026-06-01T23:00:00Z
time-server 2026-06-01T23:00:00Z
start
seconds 1
dump $work/dump.json
SCRIPT
[ "$(value '.ui["Popups/PopupDailyRewards/Main"].active')" = false ] || fail "the popup opened again the same day"

play <<SCRIPT || fail "the offline start did not play"
clock 2036-06-01T12:00:00Z
time-server off
start
seconds 1
dump $work/dump.json
SCRIPT
[ "$(value '.ui["HUD/TopCenterGroup/ButtonDailyReward"].active')" = false ] || fail "the button shows without trusted time"
[ "$(value '.ui["Popups/PopupDailyRewards/Main"].active')" = false ] || fail "the popup opened without trusted time"

play <<SCRIPT || fail "the next day did not play"
clock 2036-06-01T12:00:00Z
time-server 2026-06-02T08:00:00Z
start
seconds 1
click $claim
dump $work/dump.json
SCRIPT
[ "$(value '.store.DailyRewardedNew.value')" = 2 ] || fail "day 2 was not claimed on the next day"
[ "$(value '.store.Stage1DailyRewardDayNew.value')" = 2026-06-02T20:00:00Z ] || fail "the series did not move on one day"
echo "daily reward: ok"
