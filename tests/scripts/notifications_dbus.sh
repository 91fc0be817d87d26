#!/usr/bin/env bash
# Desktop notifications end to end: a private session bus, a minimal notification server on it,
# and the game's libnotify backend showing, clicking and taking down notifications.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
test_bin="$TINDLERS_BINARY_DIR/tests/test_platform_dbus"

skip() { echo "SKIP: $1"; exit 77; }
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (Debian: dbus-bin)"
/usr/bin/python3 -c 'import dbus, gi' 2>/dev/null || skip "python3-dbus and python3-gi are not installed"
[ -x "$test_bin" ] || skip "this build has no libnotify backend"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TINDLERS_NOTIFY_LISTENER_LOG="$work/listener.log" here test_bin work
dbus-run-session -- bash -c '
  /usr/bin/python3 "$here/notify_listener.py" "$TINDLERS_NOTIFY_LISTENER_LOG" "$work/ready" &
  listener=$!
  for _ in $(seq 200); do [ -e "$work/ready" ] && break; sleep 0.05; done
  [ -e "$work/ready" ] || { echo "the notification listener did not start"; kill $listener; exit 1; }
  rc=0
  "$test_bin" --gtest_filter="LibnotifyBus.*" >"$work/tests.out" 2>&1 || rc=$?
  kill $listener 2>/dev/null || true
  cat "$work/tests.out"
  [ $rc -eq 0 ] || exit $rc
  # A filter that matches nothing, or a case that skips itself, is no pass.
  passed=$(grep -c "^\[       OK \] LibnotifyBus\." "$work/tests.out" || true)
  skipped=$(grep -c "^\[  SKIPPED \] LibnotifyBus\." "$work/tests.out" || true)
  [ "$passed" -gt 0 ] || { echo "FAIL: no LibnotifyBus case ran"; exit 1; }
  [ "$skipped" -eq 0 ] || { echo "FAIL: $skipped LibnotifyBus cases skipped on the test bus"; exit 1; }
'
