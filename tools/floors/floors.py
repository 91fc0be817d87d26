#!/usr/bin/env python3
"""Holds the game's folders to their written order.

The floors of the game, lowest first, are the numbered list of the section "The floors of the
game" in src/README.md. A file of a game floor may include its own floor, the floors below it,
and the layers under the game (platform/, foundation/, state/, time/); an include of a floor
above it is reported with its file and line. An upward include that has to stay is listed with
its reason in src/upward-includes.txt; the list may only shrink: an entry that no longer occurs
is reported too, so that it is taken out.

    tools/floors/floors.py [SOURCE_ROOT]     # exit 0 when the order holds, 1 when it does not
    tools/floors/floors.py --pairs [ROOT]    # the upward includes counted by pair of floors
"""
import os
import re
import sys

SECTION = "## The floors of the game"
FLOOR_LINE = re.compile(r"^\d+\.\s+`([a-z0-9_/]+)/`")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
# The layers under the game, which every floor may use; the build holds them apart.
BELOW = ("platform", "foundation", "state", "time")
ABOVE = ("app",)


def read_floors(readme):
    floors, inside = [], False
    with open(readme, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                inside = line.strip() == SECTION
                continue
            m = FLOOR_LINE.match(line) if inside else None
            if m:
                floors.append(m.group(1))
    return floors


def floor_of(path, floors):
    """The floor a path from src/ belongs to: the longest floor folder that holds it."""
    best = None
    for i, floor in enumerate(floors):
        if path.startswith(floor + "/") and (best is None or len(floor) > len(floors[best])):
            best = i
    return best


def read_allowed(path):
    """Entries 'FILE INCLUDED  # reason' of the list of upward includes that stay."""
    allowed, problems = {}, []
    if not os.path.exists(path):
        return allowed, problems
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            entry, _, reason = line.partition("#")
            parts = entry.split()
            if len(parts) != 2 or not reason.strip():
                problems.append(f"{path}:{n}: an entry is 'FILE INCLUDED  # reason' (with the reason)")
                continue
            allowed[(parts[0], parts[1])] = n
    return allowed, problems


def source_files(src):
    for top, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                full = os.path.join(top, name)
                yield os.path.relpath(full, src).replace(os.sep, "/"), full


def check(root):
    src = os.path.join(root, "src")
    readme = os.path.join(src, "README.md")
    allowed_path = os.path.join(src, "upward-includes.txt")
    floors = read_floors(readme)
    problems = []
    if not floors:
        return [f"{readme}: no numbered list of floors under \"{SECTION}\""], []
    allowed, list_problems = read_allowed(allowed_path)
    problems += list_problems
    seen_allowed = set()
    upward = []
    game_dirs = set()
    for rel, full in source_files(src):
        top = rel.split("/", 1)[0]
        if top in BELOW or top in ABOVE or "/" not in rel:
            continue
        game_dirs.add(os.path.dirname(rel))
        mine = floor_of(rel, floors)
        if mine is None:
            continue  # reported once per folder below
        with open(full, encoding="utf-8", errors="replace") as f:
            for n, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = m.group(1)
                ttop = target.split("/", 1)[0]
                if ttop in BELOW:
                    continue
                if ttop in ABOVE:
                    problems.append(f"src/{rel}:{n}: includes \"{target}\": the game never includes the scene's assembly")
                    continue
                theirs = floor_of(target, floors)
                if theirs is None or theirs <= mine:
                    continue
                key = (rel, target)
                upward.append((floors[mine], floors[theirs]))
                if key in allowed:
                    seen_allowed.add(key)
                    continue
                problems.append(
                    f"src/{rel}:{n}: includes \"{target}\", which points up: {floors[mine]}/ is floor {mine + 1}, "
                    f"{floors[theirs]}/ is floor {theirs + 1} (src/README.md); reach it through an event or an "
                    "interface of a lower floor")
    for d in sorted(game_dirs):
        if floor_of(d + "/", floors) is None:
            problems.append(f"src/{d}/: a game folder with no floor: add it to the list in src/README.md")
    for (rel, target), n in sorted(allowed.items(), key=lambda e: e[1]):
        if (rel, target) not in seen_allowed:
            problems.append(f"src/upward-includes.txt:{n}: src/{rel} no longer includes \"{target}\" upward: "
                            "take the entry out")
    return problems, upward


def main(argv):
    pairs = "--pairs" in argv
    args = [a for a in argv if a != "--pairs"]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    problems, upward = check(root)
    if pairs:
        counts = {}
        for p in upward:
            counts[p] = counts.get(p, 0) + 1
        for (a, b), c in sorted(counts.items()):
            print(f"{a} -> {b}: {c}")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s) with the order of the game's folders")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
