#!/usr/bin/env bash
# Save folders the game did not set up itself: a full disk, a file-size limit, a save.db that
# links to a file elsewhere or is a folder, and a folder that cannot be written. The game plays
# on, exits 0, never changes what is not its own, and says what it could not save.
set -euo pipefail
: "${TINDLERS:?set TINDLERS to the game executable}"
work=$(mktemp -d)
chmod 755 "$work"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mode() { stat -c %a "$1"; }
# Parts this machine cannot run: the rest still runs, and the test then reports itself as
# skipped with the reasons, never as passed.
not_run=()
for tool in strace setpriv python3; do
  command -v "$tool" >/dev/null || fail "$tool is needed here (scripts/deps installs it)"
done
cat >"$work/play.script" <<'SCRIPT'
clock 2026-01-01T00:00:00Z
set IsFinishTutorial int 1
set Stage1Level int 7
start
seconds 2
tap-spawner
seconds 1
quit
SCRIPT
chmod 644 "$work/play.script"
play() {  # play DIR [runner...]: plays the script on the save in DIR, stderr to DIR.err
  local dir=$1
  shift
  "$@" "$TINDLERS" --headless --data-dir "$dir" --time-url http://127.0.0.1:1/ --script "$work/play.script" 2>"$dir.err"
}

# A full disk: every write after the first is refused. The game ends normally and names, once,
# what it could not store.
if strace -qq -e trace=none true 2>/dev/null; then
  play "$work/full" || fail "a first game on a good disk failed"
  set +e
  # A leak checker cannot run under a tracer: it is switched off for this one run.
  play "$work/full" env ASAN_OPTIONS=detect_leaks=0 strace -f -qq --seccomp-bpf -e trace=pwrite64 -e inject=pwrite64:error=ENOSPC:when=2+ -o /dev/null
  rc=$?
  set -e
  [ "$rc" -eq 0 ] || fail "a full disk ended the game with exit $rc: $(cat "$work/full.err")"
  [ "$(grep -c 'could not be written to .* before closing: .*Stage1Money' "$work/full.err")" -eq 1 ] ||
    fail "the unsaved values were not named once: $(cat "$work/full.err")"
  [ "$(grep -c 'Saving to .* failed' "$work/full.err")" -eq 1 ] || fail "the outage was not said once"
else
  not_run+=("the full disk (strace cannot trace here)")
fi

# A file-size limit: writes beyond it fail instead of killing the game.
play "$work/limit" || fail "a first game failed"
set +e
(ulimit -f 8 && play "$work/limit")
rc=$?
set -e
[ "$rc" -eq 0 ] || fail "under a file-size limit the game ended with exit $rc: $(cat "$work/limit.err")"

# save.db linked to a file elsewhere: the game saves into it and leaves its mode alone.
mkdir -p "$work/linked" "$work/elsewhere"
play "$work/elsewhere" || fail "a first game failed"
mv "$work/elsewhere/save.db" "$work/elsewhere/mine.db"
chmod 644 "$work/elsewhere/mine.db"
ln -s "$work/elsewhere/mine.db" "$work/linked/save.db"
play "$work/linked" || fail "a game on a linked save failed: $(cat "$work/linked.err")"
[ "$(mode "$work/elsewhere/mine.db")" = 644 ] || fail "the linked save's mode was changed to $(mode "$work/elsewhere/mine.db")"
[ -L "$work/linked/save.db" ] || fail "the link was replaced"
grep -q "values from" "$work/linked.err" || fail "the linked save was not opened: $(cat "$work/linked.err")"

# save.db that is a folder: refused with a clear message, the folder untouched.
mkdir -p "$work/folder/save.db"
chmod 755 "$work/folder/save.db"
play "$work/folder" || fail "a save.db folder ended the game: $(cat "$work/folder.err")"
grep -q "save.db is a folder, not a save file" "$work/folder.err" || fail "no clear message: $(cat "$work/folder.err")"
[ "$(mode "$work/folder/save.db")" = 755 ] || fail "the folder's mode was changed to $(mode "$work/folder/save.db")"

# A folder that cannot be written (a user other than root is needed for that): the save is
# loaded, the game plays and says progress will not be saved, and nothing on disk changes.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  if setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null &&
    setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$TINDLERS"; then
    as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  else
    echo "SKIP: the read-only folder is not tried (no other user to play as)${not_run[*]:+; also not tried: ${not_run[*]}}"
    exit 77
  fi
fi
mkdir -p "$work/ro"
[ ${#as_player[@]} -eq 0 ] || chown 65534 "$work/ro"
play "$work/ro/save" "${as_player[@]}" || fail "a first game failed: $(cat "$work/ro/save.err")"
look() {  # look LEVEL WHAT: plays the read-only save; it must load with LEVEL and stay unchanged
  local level=$1 what=$2 before
  before=$(cd "$work/ro/save" && md5sum save.db*)
  "${as_player[@]}" "$TINDLERS" --headless --data-dir "$work/ro/save" --time-url http://127.0.0.1:1/ \
    --script "$work/look.script" >"$work/ro.json" 2>"$work/ro.err" || fail "$what: the game ended: $(cat "$work/ro.err")"
  grep -q "cannot be written.*progress will not be saved" "$work/ro.err" || fail "$what: the player is not told: $(cat "$work/ro.err")"
  python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
assert d["store"]["Stage1Level"]["value"] == int(sys.argv[2]), d["store"].get("Stage1Level")
assert d["wallet"]["level"] == int(sys.argv[2]), d["wallet"]
' "$work/ro.json" "$level" || fail "$what: the saved game was not loaded"
  [ "$(cd "$work/ro/save" && md5sum save.db*)" = "$before" ] || fail "$what: the read-only save was changed"
}
cat >"$work/look.script" <<SCRIPT
clock 2026-01-01T00:10:00Z
start
seconds 2
tap-spawner
dump -
quit
SCRIPT
chmod 644 "$work/look.script"

# Quit as usual, then the folder made read-only.
chmod a-w "$work/ro/save"
look 7 "a read-only folder"

# Killed while playing, on a disk then made read-only: the latest progress is in the journal
# beside the save, which only a writable copy can replay.
chmod u+w "$work/ro/save"
cat >"$work/long.script" <<'SCRIPT'
clock 2026-01-01T00:05:00Z
set Stage1Level int 9
start
seconds 100000
SCRIPT
chmod 644 "$work/long.script"
"${as_player[@]}" "$TINDLERS" --headless --data-dir "$work/ro/save" --time-url http://127.0.0.1:1/ \
  --script "$work/long.script" >/dev/null 2>&1 &
player=$!
for _ in $(seq 50); do
  [ -s "$work/ro/save/save.db-wal" ] && break
  sleep 0.1
done
sleep 0.3
kill -KILL "$player" 2>/dev/null || fail "the long game ended by itself"
wait "$player" 2>/dev/null || true
[ -s "$work/ro/save/save.db-wal" ] || fail "the kill left no journal to replay"
chmod -R a-w "$work/ro/save"
look 9 "a read-only save with its journal"
if [ ${#not_run[@]} -gt 0 ]; then
  echo "SKIP: everything else passed; not tried: ${not_run[*]}"
  exit 77
fi
echo "hostile folders: ok"
