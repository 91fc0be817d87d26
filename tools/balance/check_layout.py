#!/usr/bin/env python3
"""Checks the stand layout in data/PlaceData.json for every player level.

For each level 1..50 it builds the board the game builds (the six starting places,
then "Level_2" up to "Level_<level>"), places every stand where the game places it
(x = -7.26 + 3.58 * SetX, y = 0.84 + height gained from the places below; every
place keeps its own position), and checks that no two stands overlap.

Where the board stands on the screen is not the table's business any more: the game
fits the view to the stands at every level, in the room the HUD leaves (the table's
CameraSize and MovePosX/MovePosY are kept but not used for it), and the suite checks
that on the real scene (tests/app/BoardLayoutTest.cpp).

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
    for level in range(1, 51):
        board = order[:5 + level]
        for i, a in enumerate(board):
            for b in board[i + 1:]:
                (xa, ya), (xb, yb) = pos[a], pos[b]
                if abs(xa - xb) < 2 * HALF_W and (ya - BELOW < yb + ABOVE and yb - BELOW < ya + ABOVE):
                    failures.append(f'level {level}: {a} and {b} overlap')

    if failures:
        print('\n'.join(['FAILED:'] + failures))
        return 1
    print('layout OK: no two stands overlap at any level')
    return 0


if __name__ == '__main__':
    sys.exit(main())
