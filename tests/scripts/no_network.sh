#!/usr/bin/env bash
# A whole start of the program, watched by strace: with internet time off in the options, or an
# empty --time-url, not one Internet socket is connected to or sent on (no name lookup either),
# whatever the default time server is. The same start with a time server it may ask does
# connect, so the watching works.
set -euo pipefail
: "${TINDLERS:?}"
if ! command -v strace >/dev/null || ! strace -f -e trace=none -o /dev/null true 2>/dev/null; then
  echo "SKIP: strace is missing or may not trace here"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Plays a short game under strace; a run that fails fails the test.
watch() {  # watch NAME USE-INTERNET-TIME [options…]
  local name=$1 use=$2
  shift 2
  printf 'set UseInternetTime int %s\nset IsFinishTutorial int 1\nstart\nseconds 20\npause\nresume\nseconds 5\nquit\n' \
    "$use" >"$work/$name.script"
  # The leak checker of a sanitizer build cannot work under a tracer.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -e trace=connect,sendto,sendmsg \
    -o "$work/$name.trace" "$TINDLERS" --headless --data-dir "$work/$name" --script "$work/$name.script" "$@" \
    2>"$work/$name.err" || fail "$name: the game did not play its script: $(tail -3 "$work/$name.err")"
}
# The Internet sockets that run connected to or sent on, one line each.
internet() { grep -E "sa_family=AF_INET6?" "$work/$1.trace" || true; }

watch off 0
[ -z "$(internet off)" ] || fail "with internet time off the game used the network: $(internet off)"
watch no-url 1 --time-url ''
[ -z "$(internet no-url)" ] || fail "with an empty --time-url the game used the network: $(internet no-url)"
watch on 1 --time-url http://127.0.0.1:1/
internet on | grep -q "127.0.0.1" || fail "the watch sees no connection even when the game asks its time server"
echo "ok: no network without a time server to ask"
