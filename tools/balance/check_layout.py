#!/usr/bin/env python3
"""Checks the stand layout in data/PlaceData.json for every player level.

For each level 1..50 it builds the board the game builds (the six starting places,
then "Level_2" up to "Level_<level>"), places every stand where the game places it
(x = -7.26 + 3.58 * SetX, y = 0.84 + height gained from the places below; a later
row with the same grid cell overwrites the earlier position) and moves the group to
the newest place's (MovePosX, MovePosY). The camera sits at the origin with size
CameraSize + 3 after a live level-up and max(13, CameraSize + 3) after a restart;
at level 1 the scene's own camera (size 13) is assumed, with the group at the
MoveTarget of "Default_6".

It then checks, for both camera sizes, that every stand (3 x 2.5 units around its
position) lies inside the part of the portrait (9:16) view that the HUD leaves free,
with a margin, and that no two stands overlap. Stands that share a grid cell by
design are listed separately (see data/README.md).

Usage: tools/balance/check_layout.py [--data DIR]; exit status 1 on a failure.
"""
import argparse
import json
import os
import sys

STEP = {0: .71, 1: .71, 2: 3.55, 3: 3.55, 4: 3.55, 5: 6.74, 6: 6.74, 7: .36, 8: .36}
HALF_W, HALF_H = 1.5, 1.25      # half the footprint of a stand
ASPECT = 9 / 16                 # portrait screen, width / height
HUD_TOP, HUD_BOTTOM = 0.14, 0.18  # share of the view height covered by the HUD bars
MARGIN = 0.3


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--data', default=os.path.join(os.path.dirname(__file__), '..', '..', 'data'))
    args = ap.parse_args()
    with open(os.path.join(args.data, 'PlaceData.json'), encoding='utf-8') as f:
        rows = json.load(f)['PlaceData']
    table = {r['ID']: r for r in rows}

    def add_height(under, seen=()):
        if under == 'None' or under not in table or under in seen:
            return 0.0
        below = table[under]
        step = STEP.get(below['Type'])
        if step is None:
            return 0.0
        return add_height(below['UnderID'], seen + (under,)) + step

    grid, own = {}, {}
    for r in rows:
        p = (-7.26 + 3.58 * r['SetX'], 0.84 + add_height(r['UnderID']))
        grid[(r['SetX'], r['SetY'])] = p
        own[r['ID']] = p
    pos = {r['ID']: grid[(r['SetX'], r['SetY'])] for r in rows}

    failures = []
    for pid, p in own.items():
        if abs(p[0] - pos[pid][0]) > 1e-6 or abs(p[1] - pos[pid][1]) > 1e-6:
            failures.append(f'{pid}: its own height {p} is overwritten by a later row at {pos[pid]}')

    order = [f'Default_{i}' for i in range(1, 7)] + [f'Level_{n}' for n in range(2, 51)]
    shared = {}
    prev_size = 0
    for level in range(1, 51):
        board = order[:5 + level]
        newest = table[board[-1]]
        move = (newest['MovePosX'], newest['MovePosY'])
        sizes = [13.0] if level == 1 else [newest['CameraSize'] + 3, max(13.0, newest['CameraSize'] + 3)]
        if level > 1 and sizes[0] + 1e-9 < prev_size:
            failures.append(f'level {level}: camera shrinks from {prev_size} to {sizes[0]}')
        prev_size = sizes[0]
        world = {pid: (pos[pid][0] + move[0], pos[pid][1] + move[1]) for pid in board}
        for size in sizes:
            half_w = size * ASPECT
            top = size - 2 * size * HUD_TOP
            bottom = -size + 2 * size * HUD_BOTTOM
            for pid, (x, y) in world.items():
                if (x - HALF_W < -half_w + MARGIN or x + HALF_W > half_w - MARGIN or
                        y - HALF_H < bottom + MARGIN or y + HALF_H > top - MARGIN):
                    failures.append(f'level {level}, camera {size}: {pid} at ({x:.2f}, {y:.2f}) is off the free view')
        for i, a in enumerate(board):
            for b in board[i + 1:]:
                (xa, ya), (xb, yb) = world[a], world[b]
                if abs(xa - xb) < 2 * HALF_W and abs(ya - yb) < 2 * HALF_H:
                    ca, cb = table[a], table[b]
                    if (ca['SetX'], ca['SetY']) == (cb['SetX'], cb['SetY']):
                        shared.setdefault(level, []).append(f'{a}={b}')
                    else:
                        failures.append(f'level {level}: {a} and {b} overlap')

    for level in range(1, 51):
        newest = table[order[4 + level]]
        print(f'level {level:2}: {5 + level:2} stands, camera {newest["CameraSize"] + 3 if level > 1 else 13:>4}, '
              f'move ({newest["MovePosX"]:6.2f}, {newest["MovePosY"]:6.2f})'
              + (f', shared cells: {", ".join(shared[level])}' if level in shared else ''))
    if failures:
        print('\n'.join(['FAILED:'] + failures))
        return 1
    print('layout OK: every stand on screen at every level; no overlaps other than the shared cells listed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
