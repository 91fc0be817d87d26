#!/usr/bin/env python3
"""Checks the stand layout in data/PlaceData.json for every player level.

For each level 1..50 it builds the board the game builds (the six starting places,
then "Level_2" up to "Level_<level>"), places every stand where the game places it
(x = -7.26 + 3.58 * SetX, y = 0.84 + height gained from the places below; every
place keeps its own position) and moves the group to the newest place's
(MovePosX, MovePosY). The camera sits at the origin with size
CameraSize + 3 after a live level-up and max(13, CameraSize + 3) after a restart;
at level 1 the scene's own camera (size 13) is assumed, with the group at the
MoveTarget of "Default_6".

It then checks, for both camera sizes, that every stand with a pet on it lies inside
the portrait (9:16) view, clear of the HUD's buttons and panels, and that no two
stands overlap. The HUD rectangles below follow src/app/HudLayout.h and
src/app/BoardAssembly.cpp; the suite checks the same against the real HUD
(tests/app/BoardLayoutTest.cpp).

Usage: tools/balance/check_layout.py [--data DIR]; exit status 1 on a failure.
"""
import argparse
import json
import os
import sys

STEP = {0: .71, 1: .71, 2: 3.55, 3: 3.55, 4: 3.55, 5: 6.74, 6: 6.74, 7: .36, 8: .36}
# A stand and the pet on it, around the stand's position: the stand picture's width, from
# the foot of its front to the top of the pet's level badge.
HALF_W, BELOW, ABOVE = 1.6, 1.07, 2.05
ASPECT = 9 / 16                 # portrait screen, width / height
REF_W, REF_H = 1080, 1920       # the HUD's reference canvas, y up from the bottom
# (x0, y0, x1, y1) on the reference canvas.
HUD = {
    'money bar': (230, 1754, 1050, 1905), 'level badge': (10, 1615, 310, 1725),
    'options and share': (745, 1625, 1045, 1775), 'bottom buttons': (35, 45, 1045, 195),
    'spawner': (420, 240, 660, 480), 'spawner lock': (672, 252, 768, 348),
}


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

    pos = {r['ID']: (-7.26 + 3.58 * r['SetX'], 0.84 + add_height(r['UnderID'])) for r in rows}

    failures = []

    order = [f'Default_{i}' for i in range(1, 7)] + [f'Level_{n}' for n in range(2, 51)]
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
            unit = REF_H / (2 * size)  # canvas units per world unit
            for pid, (x, y) in world.items():
                if x - HALF_W < -half_w or x + HALF_W > half_w or y - BELOW < -size or y + ABOVE > size:
                    failures.append(f'level {level}, camera {size}: {pid} at ({x:.2f}, {y:.2f}) is off the screen')
                box = (REF_W / 2 + (x - HALF_W) * unit, REF_H / 2 + (y - BELOW) * unit,
                       REF_W / 2 + (x + HALF_W) * unit, REF_H / 2 + (y + ABOVE) * unit)
                for what, r in HUD.items():
                    if box[0] < r[2] and r[0] < box[2] and box[1] < r[3] and r[1] < box[3]:
                        failures.append(f'level {level}, camera {size}: {pid} at ({x:.2f}, {y:.2f}) is behind the {what}')
        for i, a in enumerate(board):
            for b in board[i + 1:]:
                (xa, ya), (xb, yb) = world[a], world[b]
                if abs(xa - xb) < 2 * HALF_W and (ya - BELOW < yb + ABOVE and yb - BELOW < ya + ABOVE):
                    failures.append(f'level {level}: {a} and {b} overlap')

    for level in range(1, 51):
        newest = table[order[4 + level]]
        print(f'level {level:2}: {5 + level:2} stands, camera {newest["CameraSize"] + 3 if level > 1 else 13:>4}, '
              f'move ({newest["MovePosX"]:6.2f}, {newest["MovePosY"]:6.2f})')
    if failures:
        print('\n'.join(['FAILED:'] + failures))
        return 1
    print('layout OK: every stand on screen and clear of the HUD at every level; no two stands overlap')
    return 0


if __name__ == '__main__':
    sys.exit(main())
