#!/usr/bin/env bash
# The game's folders include one another in the written order only: the check passes on this
# tree, and on a small tree of its own it names the file and line of an include that points
# up, refuses a folder without a floor, and an exception listed that no longer occurs.
set -euo pipefail
: "${TINDLERS_SOURCE_DIR:?set TINDLERS_SOURCE_DIR to the source tree}"
check="$TINDLERS_SOURCE_DIR/tools/floors/floors.py"
fail() { echo "FAIL: $*"; exit 1; }

python3 "$check" "$TINDLERS_SOURCE_DIR" || fail "this tree's includes do not follow src/README.md"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/low" "$work/src/high"
cat >"$work/src/README.md" <<'MD'
## The floors of the game

1. `low/` — the lower floor
2. `high/` — the one above

## Another section

1. `nothere/` — not a floor: outside the section
MD
printf '#pragma once\n' >"$work/src/high/Up.h"
printf '#pragma once\n#include "platform/Log.h"\n' >"$work/src/low/Down.h"
printf '#include "low/Down.h"\n\n#include "high/Up.h"\n' >"$work/src/low/Down.cpp"
printf '#include "high/Up.h"\n#include "low/Down.h"\n' >"$work/src/high/Up.cpp"

run() { set +e; out=$(python3 "$check" "$work" 2>&1); rc=$?; set -e; }
run
[ "$rc" -eq 1 ] || fail "an upward include passed (exit $rc)"
grep -q '^src/low/Down.cpp:3: includes "high/Up.h", which points up' <<<"$out" || fail "no file and line in: $out"
[ "$(grep -c 'points up' <<<"$out")" -eq 1 ] || fail "only the one upward include is reported: $out"

printf '# why\nlow/Down.cpp high/Up.h  # the test keeps it\n' >"$work/src/upward-includes.txt"
run
[ "$rc" -eq 0 ] || fail "a listed upward include was refused: $out"

printf 'low/Down.cpp high/Up.h\n' >"$work/src/upward-includes.txt"
run
[ "$rc" -eq 1 ] && grep -q 'upward-includes.txt:1: an entry is' <<<"$out" || fail "an entry without its reason passed: $out"

printf '#include "low/Down.h"\n' >"$work/src/low/Down.cpp"
printf 'low/Down.cpp high/Up.h  # the test keeps it\n' >"$work/src/upward-includes.txt"
run
[ "$rc" -eq 1 ] && grep -q 'upward-includes.txt:1: src/low/Down.cpp no longer includes "high/Up.h"' <<<"$out" ||
  fail "an entry that no longer occurs passed: $out"

rm "$work/src/upward-includes.txt"
mkdir -p "$work/src/stray"
printf '#include "low/Down.h"\n' >"$work/src/stray/Odd.cpp"
run
[ "$rc" -eq 1 ] && grep -q 'src/stray/: a game folder with no floor' <<<"$out" || fail "a folder without a floor passed: $out"
echo "the floors hold"
