#!/usr/bin/env bash
# The command line the GNU way: --version and --help on standard output and status 0, a misuse
# said on standard error with the usage hint and status 2, and output that cannot be written
# (a full disk) a failure. Every case runs the built program by its full path.
set -euo pipefail
: "${TINDLERS:?}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
hint="Try 'tindlers --help' for more information."

# arguments | status | first line of standard output | standard error (regular expressions;
# an empty one means nothing may be written there)
cases=(
  "--version|0|^tindlers [0-9]+\.[0-9]+\.[0-9]+$|"
  "--help|0|^Tindlers, an idle merge game|"
  "-h|0|^Tindlers, an idle merge game|"
  "--no-such-option|2||^tindlers: .*--no-such-option"
  "stray-word|2||^tindlers: .*stray-word"
  "--time-url|2||^tindlers: --time-url: .*URL"
  "--time-url ftp://example.org/ --version|2||is not an http:// or https:// address"
  "--remote-config-url file:///etc/passwd --version|2||is not an http:// or https:// address"
  "--headless=maybe|2||^tindlers: .*maybe"
  "--force|2||^tindlers: --force goes with --import-save FILE"
  "--export-save a.json --import-save b.json|2||excludes"
  "--time-url http://127.0.0.1:1/ --version|0|^tindlers |"
)
for c in "${cases[@]}"; do
  IFS='|' read -r args want_rc want_out want_err <<<"$c"
  read -ra argv <<<"$args"
  rc=0
  "$TINDLERS" "${argv[@]}" >"$work/out" 2>"$work/err" </dev/null || rc=$?
  [ "$rc" = "$want_rc" ] || fail "'$args' exits $rc, not $want_rc: $(cat "$work/err")"
  if [ -n "$want_out" ]; then
    head -1 "$work/out" | grep -Eq -- "$want_out" || fail "'$args' prints '$(head -1 "$work/out")'"
  else
    [ ! -s "$work/out" ] || fail "'$args' writes to standard output: $(head -3 "$work/out")"
  fi
  if [ -n "$want_err" ]; then
    grep -Eq -- "$want_err" "$work/err" || fail "'$args' says '$(cat "$work/err")'"
    [ "$(tail -1 "$work/err")" = "$hint" ] || fail "'$args' ends without the usage hint: $(cat "$work/err")"
  else
    [ ! -s "$work/err" ] || fail "'$args' writes to standard error: $(cat "$work/err")"
  fi
done

# An empty --time-url is a value of its own (no time server), not a missing one.
"$TINDLERS" --time-url '' --version >/dev/null || fail "--time-url '' is refused"

# --version: the name and version, then the build, the copyright and the licence.
"$TINDLERS" --version >"$work/version"
[ "$(wc -l <"$work/version")" -eq 4 ] || fail "--version prints $(wc -l <"$work/version") lines"
sed -n 2p "$work/version" | grep -Eq "^build [0-9]+ " || fail "--version's second line is not the build"
sed -n 3p "$work/version" | grep -Eq "^Copyright \(C\) [0-9]{4}" || fail "--version's third line is not the copyright"
sed -n 4p "$work/version" | grep -Eq "^Licence: " || fail "--version's fourth line is not the licence"

# --help: the program by its name, not the path it was started by; values named FILE, DIR or
# URL; the script commands; and at the end where to report bugs.
"$TINDLERS" --help >"$work/help"
grep -q "^Usage: tindlers \[OPTIONS\]" "$work/help" || fail "--help does not name the program: $(grep Usage "$work/help")"
! grep -q "$TINDLERS" "$work/help" || fail "--help shows the program's path"
! grep -Eq -- "--[a-z-]+ (TEXT|STRING)" "$work/help" || fail "--help names a value TEXT: $(grep -E 'TEXT|STRING' "$work/help")"
for value in "--data-dir DIR" "--script FILE" "--time-url URL" "--export-save FILE"; do
  grep -q -- "$value" "$work/help" || fail "--help lacks '$value'"
done
grep -q "^Script commands" "$work/help" || fail "--help lists no script commands"
tail -2 "$work/help" | head -1 | grep -Eq "^Report bugs to: .+@" || fail "--help does not end with where to report bugs"

# --export-save and --import-save are commands of their own: one result line on standard
# output, and none of the game's start-up lines on standard error.
"$TINDLERS" --data-dir "$work/data" --export-save "$work/saved.json" >"$work/out" 2>"$work/err" ||
  fail "--export-save failed: $(cat "$work/err")"
for verb in export import; do
  if [ "$verb" = import ]; then
    "$TINDLERS" --data-dir "$work/other" --import-save "$work/saved.json" >"$work/out" 2>"$work/err" ||
      fail "--import-save failed: $(cat "$work/err")"
  fi
  [ "$(wc -l <"$work/out")" -eq 1 ] || fail "--$verb-save prints $(wc -l <"$work/out") lines: $(cat "$work/out")"
  grep -qi "progress" "$work/out" || fail "--$verb-save says '$(cat "$work/out")'"
  [ ! -s "$work/err" ] || fail "--$verb-save writes to standard error: $(head -3 "$work/err")"
done

# Each option's help stays beside its name, with nothing of the parser's own between them.
grep -Eq -- "^  --export-save FILE +Write the saved progress" "$work/help" ||
  fail "--export-save's help is not beside it: $(grep -A1 -- --export-save "$work/help")"
! grep -q "Excludes:" "$work/help" || fail "--help shows the parser's 'Excludes:'"

# A full output: the text cannot be written, and the status says so.
for option in --help --version; do
  rc=0
  "$TINDLERS" "$option" >/dev/full 2>"$work/err" || rc=$?
  [ "$rc" -ne 0 ] || fail "$option into a full output exits 0"
  grep -q "write error" "$work/err" || fail "$option into a full output says '$(cat "$work/err")'"
done
echo "ok: every command-line case"
