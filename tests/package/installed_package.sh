#!/usr/bin/env bash
# Builds the .deb from this build tree, holds it against what a distribution asks of a package
# (lintian, the manual page, the metadata, a stripped and hardened program), unpacks it into a
# scratch root with dpkg -x, and plays the unpacked game headless from a folder of its own: the
# program must find its tables and pictures beside itself (../share/tindlers), never in the
# build tree or the working folder. The checkers run where they are installed (scripts/deps
# installs them all).
set -euo pipefail
: "${TINDLERS_BINARY_DIR:?}" "${TINDLERS_VERSION:?}" "${TINDLERS_WINDOWED:?}"

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (scripts/deps installs dpkg-dev)"
    exit 77
  fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# ---- The package --------------------------------------------------------------------------
# gzip: the test's package need not be small, only made the same way.
cpack --config "$TINDLERS_BINARY_DIR/CPackConfig.cmake" -B "$scratch/dist" \
  -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/dist/tindlers_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no tindlers_*.deb: $(ls "$scratch/dist")"
deb=${debs[0]}

fields=$(dpkg-deb --field "$deb" Package Version Depends Section)
echo "$fields"
grep -qx "Package: tindlers" <<<"$fields" || fail "the package is not named tindlers"
grep -q "^Version: $TINDLERS_VERSION-" <<<"$fields" || fail "the package's version is not $TINDLERS_VERSION"
# The libraries come from the program itself (dpkg-shlibdeps), the fonts from our list.
depends=$(grep '^Depends:' <<<"$fields")
for lib in libc6 libsqlite3 libcurl fonts-dejavu-core; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
if [ "$TINDLERS_WINDOWED" = ON ]; then
  grep -q "libsdl2" <<<"$depends" || fail "a windowed build's Depends lacks SDL2: $depends"
fi

root=$scratch/root
dpkg -x "$deb" "$root"
game=$root/usr/games/tindlers
id=com.orrindale.tindlers
doc=usr/share/doc/tindlers
for f in usr/games/tindlers usr/share/tindlers/Config/PetData usr/share/tindlers/Config/LocalizationData \
         usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/256x256/apps/$id.png usr/share/icons/hicolor/scalable/apps/$id.svg \
         usr/share/tindlers/Art/board.png usr/share/man/man6/tindlers.6.gz \
         $doc/copyright $doc/changelog.Debian.gz $doc/README.md; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done
[ ! -e "$root/usr/share/tindlers/Config/.stamp" ] || fail "the build's stamp files are packaged"
[ ! -e "$root/usr/bin" ] || fail "the package has a /usr/bin: the game belongs in /usr/games"

# Lintian, pedantic: an error or a warning fails; what it says for information is shown.
if command -v lintian >/dev/null; then
  lintian --pedantic --display-info --fail-on error,warning "$deb" >"$scratch/lintian.txt" 2>&1 ||
    fail "lintian finds fault with the package: $(cat "$scratch/lintian.txt")"
  cat "$scratch/lintian.txt"
else
  echo "note: lintian is missing; the package is not checked against Debian's rules"
fi

# The program is stripped and hardened; its debug symbols are beside the package.
if command -v readelf >/dev/null; then
  readelf -S -W "$game" | grep -q " \.debug_info " && fail "the packaged program still has its debug symbols"
  readelf -l -W "$game" | grep -q "GNU_RELRO" || fail "the program is not linked with RELRO"
  readelf -d -W "$game" | grep -Eq "BIND_NOW|FLAGS.* NOW" || fail "the program's RELRO is not full (no BIND_NOW)"
fi
debug_files=("$(dirname "$deb")"/tindlers_"$TINDLERS_VERSION"-*.debug)
[ -s "${debug_files[0]}" ] || fail "no debug symbols beside the package"

# The manual page, section 6: it renders without a warning and names every option of --help.
page=$root/usr/share/man/man6/tindlers.6.gz
if command -v man >/dev/null && command -v groff >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
  for option in $("$game" --help | grep -oE '^  (-h,)?--[a-z-]+' | sed 's/.*--/--/'); do
    grep -q -- "$option" <<<"$rendered" || fail "the manual page does not name $option"
  done
  for part in NETWORK FILES ENVIRONMENT "EXIT STATUS" EXAMPLES "SCRIPT COMMANDS"; do
    grep -q "^$part" <<<"$rendered" || fail "the manual page has no $part section"
  done
else
  echo "note: man or groff is missing (man-db, groff-base); the manual page is not checked"
fi

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "the desktop entry does not validate"
else
  echo "note: desktop-file-validate is missing (desktop-file-utils); the desktop entry is not checked"
fi
if command -v appstreamcli >/dev/null; then
  # Pedantic, and a note counts as much as an error.
  appstreamcli validate --pedantic --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml" \
    >"$scratch/appstream.txt" 2>&1 || fail "the metainfo does not validate: $(cat "$scratch/appstream.txt")"
  ! grep -Eq "^[EWIP]:" "$scratch/appstream.txt" || fail "the metainfo draws remarks: $(cat "$scratch/appstream.txt")"
  metainfo=$root/usr/share/metainfo/$id.metainfo.xml
  grep -q "<release version=\"$TINDLERS_VERSION\"" "$metainfo" || fail "the metainfo has no release $TINDLERS_VERSION"
  for rating in money-purchasing money-advertising; do
    grep -q "id=\"$rating\">intense<" "$metainfo" || fail "the content rating does not declare $rating"
  done
else
  echo "note: appstreamcli is missing (appstream); the metainfo is not checked"
fi

# ---- The unpacked game, run from an empty folder -------------------------------------------
work=$scratch/work
mkdir -p "$work"
cd "$work"
unset TINDLERS_ART_DIR

version=$("$game" --version)
[ "$(head -1 <<<"$version")" = "tindlers $TINDLERS_VERSION" ] || fail "--version says '$version'"

# A short game: boxes fall (the places and spawn times come from the tables), open into pets.
cat >"$work/play.txt" <<'SCRIPT'
clock 2026-01-01T00:00:00Z
seed 7
set IsFinishTutorial int 1
start
seconds 25
try tap-box 0
try tap-box 1
try tap-box 2
try tap-box 3
try tap-box 4
try tap-box 5
seconds 2
dump play.json
SCRIPT
play() {  # play DATA-DIR SCREENSHOT [options…]; the picture only where the build can draw
  local data=$1 shot=$2
  shift 2
  [ "$TINDLERS_WINDOWED" = ON ] && set -- --screenshot "$shot" "$@"
  "$game" --headless --data-dir "$data" --script "$work/play.txt" --log "$data.log" "$@"
}
play "$work/data1" "$work/installed.png" || fail "the unpacked game did not play its script (log: $(tail -5 "$work/data1.log"))"
python3 - "$work/play.json" <<'PY' || fail "the short game went wrong"
import json, sys
d = json.load(open(sys.argv[1]))
pets = [s for s in d["board"] if s["content"] == "pet"]
assert len(d["board"]) >= 6, d["board"]
assert pets and all(p["level"] == 1 for p in pets), d["board"]
texts = [u.get("text") for u in d["ui"].values() if isinstance(u, dict) and u.get("text")]
assert texts, "no text on screen: the texts table was not read"
PY

# Without its tables the game refuses to start, and says where it looked.
mv "$root/usr/share/tindlers/Config" "$scratch/Config"
if play "$work/data2" "$work/none.png" 2>"$work/refused.txt"; then fail "the game started without its tables"; fi
grep -q "usr/share/tindlers/Config" "$work/refused.txt" || fail "the refusal does not say where it looked: $(cat "$work/refused.txt")"
# --resources still names another folder.
play "$work/data3" "$work/resources.png" --resources "$scratch" || fail "--resources no longer finds the tables"
mv "$scratch/Config" "$root/usr/share/tindlers/Config"

# The pictures: the installed ones, the plain fallback without them, $TINDLERS_ART_DIR over both.
if [ "$TINDLERS_WINDOWED" = ON ]; then
  cmp -s "$work/installed.png" "$work/resources.png" || fail "the same game drew differently"
  mv "$root/usr/share/tindlers/Art" "$scratch/Art"
  play "$work/data4" "$work/fallback.png" || fail "the game did not play without its pictures"
  ! cmp -s "$work/installed.png" "$work/fallback.png" || fail "the installed pictures were not used"
  TINDLERS_ART_DIR=$scratch/Art play "$work/data5" "$work/override.png" || fail "the game did not play with TINDLERS_ART_DIR"
  cmp -s "$work/installed.png" "$work/override.png" || fail "TINDLERS_ART_DIR was not used"
fi
echo "ok: $(basename "$deb") unpacks and plays"
