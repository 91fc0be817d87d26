#!/usr/bin/env bash
# Files in the data folder, and files named on the command line, that are not what the game
# wrote: a folder, a pipe nobody writes into, a link to a device that never ends, a file of
# hundreds of megabytes, JSON nested 200,000 deep. The game never hangs or crashes on one: it
# names the file in one line and plays on its defaults (a command refuses), well within the
# time limit of each run, and never writes through a link or into something that is not a file.
# Every file it writes in the player's folders is the player's alone (mode 0600).
set -euo pipefail
: "${TINDLERS:?set TINDLERS to the game executable}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
tried=0
cat >"$work/play.script" <<'SCRIPT'
clock 2026-01-01T00:00:00Z
set IsFinishTutorial int 1
start
seconds 2
tap-spawner
seconds 1
quit
SCRIPT
game() {  # game DIR ARGS...: the game on the save in DIR, killed if it takes more than 20 s
  local dir=$1
  shift
  timeout -s KILL 20 "$TINDLERS" --headless --data-dir "$dir" --time-url http://127.0.0.1:1/ "$@"
}
refused() {  # refused WHAT PATTERN ARGS...: the command must refuse (exit 1), its message matching PATTERN
  local what=$1 pattern=$2 rc
  shift 2
  set +e
  game "$base" "$@" >/dev/null 2>"$work/refused.err"
  rc=$?
  set -e
  tried=$((tried + 1))
  [ "$rc" -eq 1 ] || fail "$what ended with $rc: $(tail -3 "$work/refused.err")"
  grep -qi -- "$pattern" "$work/refused.err" || fail "$what: $(tail -3 "$work/refused.err")"
}
deep() { python3 -c 'import sys; sys.stdout.write("[" * 200000 + "]" * 200000)' >"$1"; }
make_kind() {  # make_kind KIND PATH
  case $1 in
    folder) mkdir -p "$2" ;;
    pipe) mkfifo "$2" ;;
    zero) ln -s /dev/zero "$2" ;;
    huge) truncate -s 300M "$2" ;;
    deep) deep "$2" ;;
  esac
}

# Each file the game reads at start, as each kind of thing it should not be.
for file in settings.json store.json ads-config.json remote-config.json receipts.json events.jsonl; do
  for kind in folder pipe zero huge deep; do
    # The events file is only ever appended to: its size and content are not read.
    [ "$file" = events.jsonl ] && { [ "$kind" = huge ] || [ "$kind" = deep ]; } && continue
    dir="$work/start-${file%%.*}-$kind"
    mkdir -p "$dir"
    make_kind "$kind" "$dir/$file"
    set +e
    game "$dir" --script "$work/play.script" >/dev/null 2>"$dir.err"
    rc=$?
    set -e
    tried=$((tried + 1))
    [ "$rc" -eq 0 ] || fail "$file as $kind: the game ended with $rc ($([ "$rc" -eq 137 ] && echo 'it hung')): $(tail -3 "$dir.err")"
    grep -q "/$file" "$dir.err" || fail "$file as $kind: the file is not named: $(tail -5 "$dir.err")"
    [ "$(grep -c "/$file" "$dir.err")" -eq 1 ] || fail "$file as $kind: named more than once: $(grep "$file" "$dir.err")"
  done
done

# The copy of the progress in the sync folder, as each of those kinds of thing.
for kind in folder pipe zero huge deep; do
  dir="$work/sync-$kind"
  mkdir -p "$dir/sync"
  make_kind "$kind" "$dir/sync/tindlers-progress.json"
  set +e
  game "$dir/save" --sync-folder "$dir/sync" --script "$work/play.script" >/dev/null 2>"$dir.err"
  rc=$?
  set -e
  tried=$((tried + 1))
  [ "$rc" -eq 0 ] || fail "the sync copy as $kind: the game ended with $rc: $(tail -3 "$dir.err")"
  grep -q "sync" "$dir.err" || fail "the sync copy as $kind is not named: $(tail -5 "$dir.err")"
done

# The events file as a link to another file: that file is never written to.
dir="$work/events-link"
mkdir -p "$dir"
echo "theirs" >"$work/elsewhere.txt"
ln -s "$work/elsewhere.txt" "$dir/events.jsonl"
game "$dir" --script "$work/play.script" >/dev/null 2>"$dir.err" || fail "a linked events file ended the game"
[ "$(cat "$work/elsewhere.txt")" = theirs ] || fail "the game wrote through the events file's link"
grep -q "events.jsonl.*link" "$dir.err" || fail "the linked events file is not named: $(tail -3 "$dir.err")"
tried=$((tried + 1))

# Importing what is not an export: refused at once, naming the file, the save unchanged.
base="$work/import-base"
game "$base" --script "$work/play.script" 2>/dev/null || fail "the first game did not run"
before=$(md5sum <"$base/save.db")
for kind in folder pipe zero huge deep devzero; do
  file="$work/import-$kind"
  if [ "$kind" = devzero ]; then file=/dev/zero; else make_kind "$kind" "$file"; fi
  refused "importing a $kind" "$file.*nothing was changed" --import-save "$file"
done
[ "$(md5sum <"$base/save.db")" = "$before" ] || fail "a refused import changed the save"

# Exporting onto what is not a plain file: refused, and nothing reached what was there.
echo "theirs" >"$work/target.txt"
ln -s "$work/target.txt" "$work/export-link"
mkfifo "$work/export-pipe"
mkdir "$work/export-folder"
for target in export-link export-pipe export-folder; do
  refused "exporting onto $target" "$target" --export-save "$work/$target"
done
[ -L "$work/export-link" ] && [ "$(cat "$work/target.txt")" = theirs ] || fail "the export wrote through a link"
[ -p "$work/export-pipe" ] && [ -d "$work/export-folder" ] || fail "the export replaced a pipe or a folder"
# A plain file is replaced whole, and is the player's alone.
echo "old" >"$work/export.json"
chmod 644 "$work/export.json"
game "$base" --export-save "$work/export.json" >/dev/null 2>&1 || fail "exporting onto a file failed"
grep -q '"saved progress"' "$work/export.json" || fail "the export did not replace the file"
[ "$(stat -c %a "$work/export.json")" = 600 ] || fail "the export has mode $(stat -c %a "$work/export.json")"

# Every file the game writes in the player's folders gets the save's mode, also one that was
# there before with another: the events log, the store's receipts, backups, the exports.
dir="$work/modes"
mkdir -p "$dir"
: >"$dir/events.jsonl"
chmod 644 "$dir/events.jsonl"
cat >"$work/modes.script" <<'SCRIPT'
clock 2026-01-01T00:00:00Z
set IsFinishTutorial int 1
set BackupPlaySeconds int 3590
store outcome ok
start
seconds 61
click HUD/BottomRightGroup/ButtonDoubleMoney
click Popups/PopupUpgradeBoosts/Main/RowDoubleMoney/ButtonDiamonds
click Popups/PopupDiamondShop/Main/Pack30/ButtonBuy
seconds 1
quit
SCRIPT
game "$dir" --script "$work/modes.script" >/dev/null 2>"$dir.err" || fail "the game for the modes failed: $(tail -3 "$dir.err")"
game "$dir" --export-save "$dir/export.json" >/dev/null 2>&1 || fail "the export for the modes failed"
for f in save.db events.jsonl receipts.json export.json backups/save-*.db; do
  # shellcheck disable=SC2086
  set -- $dir/$f
  [ -e "$1" ] || fail "the game wrote no $f: $(tail -3 "$dir.err")"
  [ "$(stat -c %a "$1")" = 600 ] || fail "$f has mode $(stat -c %a "$1")"
done
echo "hostile files: $tried files and targets tried, none hung, crashed or was written through"
