#!/usr/bin/env python3
"""Balance simulation for the Tindlers data tables.

Plays the economy from data/PetData.json and data/LevelData.json with a simple,
sensible player and prints how long progress takes. It is a designer's tool: it
models the game's rules closely enough to judge curves, not to the last frame.

The player:
  * opens every box at once and merges every pair at once;
  * takes the shop's free gift whenever it is ready (player level 3+, shop open);
  * buys from the shop the unlocked row with the lowest price per level-1
    equivalent (a level-L pet is worth 2^(L-1) level-1 pets), counting a pet that
    completes a pair at half price, and only when that row is no worse than twice
    the best value on offer (so gold is saved for good rows, not wasted);
  * never taps the spawner, watches no adverts, buys no boosts or upgrades.

Two ways of playing are simulated:
  active   the game kept open and played without a break;
  regular  four 15-minute sessions a day (08:00, 12:30, 18:00, 22:00): one hour
           of play, with offline earnings (two hours at most, paid at 0.6) and the
           catch-up boxes for the time away in between.

Usage: tools/balance/simulate.py [--data DIR] [--days N] [--seeds N]
"""
import argparse
import json
import math
import os
import random

BOX_SECONDS = 10.0          # SpawnTime
GIFT_SECONDS = 600.0        # free-gift cooldown
OFFLINE_CAP = 7200          # seconds
OFFLINE_RATE = 0.6000000000000001
SESSIONS = [(8 * 3600, 900), (12.5 * 3600, 900), (18 * 3600, 900), (22 * 3600, 900)]


def grow(price, level):
    """Price after one purchase (the shop's growth rule)."""
    k = 5 if level >= 45 else 4 if level >= 40 else 3 if level >= 35 else 2 if level >= 31 else 1
    return price * 1.1299999952316284 * k


def shop_rows(max_level):
    """Pet levels the shop sells for gold at this highest pet level."""
    if max_level <= 4:
        return []
    rows, index = [], 0
    for i in range(5, min(max_level, 50) + 1):
        if i in (7, 11):
            continue
        rows.append(index + 2)
        index += 1
    return rows


def slot_level(rng, max_level, kind, min_level=1):
    """Base level of a slot box: kind 'gift' (free gift) or 'low' (low-reward box)."""
    bands = [(10, (2, -3), (1, 4)), (14, (3, -3), (2, 5)), (18, (5, -4), (3, 6)),
             (22, (7, -5), (4, 8)), (26, (9, -5), (5, 11)), (30, (11, -6), (6, 13)),
             (34, (12, -8), (7, 15)), (50, (12, -8), (8, 17))]
    for top, gift, low in bands:
        if max_level <= top:
            if kind == 'gift':
                a, b = min_level + gift[0], max_level + gift[1]
            else:
                a, b = min_level + low[0], min_level + low[1]
            v = rng.randrange(a, b) if b > a else a
            return max(min_level, min(50, v))
    return min_level


class Player:
    def __init__(self, earn, cost, level_exp, seed=1):
        self.earn, self.cost, self.level_exp = earn, cost, level_exp
        self.rng = random.Random(seed)
        self.pets = [0] * 52            # pets on the board by level
        self.gold = 0.0
        self.exp = 0
        self.level = 1
        self.max_level = 1
        self.buy_times = [0] * 52
        self.price = {}
        self.play = 0.0                 # seconds of play
        self.spawn_timer = BOX_SECONDS
        self.gift_timer = GIFT_SECONDS
        self.pet_reached = {}           # pet level -> seconds of play
        self.level_reached = {}         # player level -> seconds of play
        self.counts = dict(taps=0, bought=0, opened=0, merges=0)
        self.earned = 0.0

    # board -------------------------------------------------------------
    def stands(self):
        return 5 + self.level

    def empty(self):
        return self.stands() - sum(self.pets)

    def income(self):
        """Gold per second at base rate."""
        return sum(self.pets[l] * self.earn[l] for l in range(1, 51)) / 3.0

    def add_exp(self, amount):
        self.exp += amount
        if self.level < len(self.level_exp) - 1 and self.exp >= self.level_exp[self.level + 1]:
            self.exp -= self.level_exp[self.level + 1]
            self.level += 1
            self.level_reached.setdefault(self.level, self.play)

    def merge_all(self):
        for l in range(1, 50):
            while self.pets[l] >= 2:
                self.pets[l] -= 2
                self.pets[l + 1] += 1
                self.counts['merges'] += 1
                self.add_exp(l)
                if l + 1 > self.max_level:
                    self.max_level = l + 1
                    self.pet_reached[l + 1] = self.play

    def open_box(self, level, slot=False):
        self.counts['opened'] += 1
        if slot:
            self.add_exp(level - 1)
        self.pets[level] += 1
        self.merge_all()

    def drop_box(self):
        if self.max_level >= 5 and self.rng.randint(0, 99) <= 6:
            self.open_box(slot_level(self.rng, self.max_level, 'low'), slot=True)
        else:
            self.open_box(1)

    def dead_end(self):
        """Full board, all levels different: the game removes the five lowest pets."""
        removed = 0
        for l in range(1, 51):
            while self.pets[l] and removed < 5:
                self.pets[l] -= 1
                removed += 1

    # shop ---------------------------------------------------------------
    def row_price(self, level):
        if level not in self.price:
            self.price[level] = self.cost[level]
        return self.price[level]

    def shop(self):
        rows = shop_rows(self.max_level)
        while rows and self.empty() > 0:
            best = best_any = None
            for level in rows:
                p = self.row_price(level)
                score = p / 2 ** (level - 1)
                if self.pets[level] == 1:
                    score *= 0.5
                best_any = score if best_any is None else min(best_any, score)
                if p <= self.gold and (best is None or score < best[0]):
                    best = (score, level, p)
            if best is None or best[0] > 2.0 * best_any:
                return
            _, level, p = best
            if self.pets[level] == 0 and self.empty() < 2:
                return
            self.gold -= p
            self.buy_times[level] += 1
            self.price[level] = grow(p, level)
            self.counts['bought'] += 1
            self.open_box(level)

    # time ---------------------------------------------------------------
    def run(self, seconds):
        """Play for this many seconds, one-second steps."""
        for _ in range(int(seconds)):
            g = self.income()
            self.gold += g
            self.earned += g
            self.play += 1
            if self.empty() > 0:
                self.spawn_timer -= 1
                if self.spawn_timer <= 0:
                    self.spawn_timer = BOX_SECONDS
                    self.drop_box()
            else:
                self.spawn_timer = BOX_SECONDS
            if self.level > 2 and self.max_level >= 5:
                self.gift_timer -= 1
                if self.gift_timer <= 0 and self.empty() > 0:
                    self.gift_timer = GIFT_SECONDS
                    self.open_box(slot_level(self.rng, self.max_level, 'gift'), slot=True)
            self.shop()
            if self.empty() <= 0:
                self.dead_end()

    def away(self, seconds):
        """Offline earnings and catch-up boxes for a break."""
        # The game pays MoneyEarn (the board's gold per three-second cycle) for every
        # second away, so a break is worth 1.8 times the online rate, for two hours at most.
        money_earn = self.income() * 3.0
        g = OFFLINE_RATE * (money_earn * min(seconds, OFFLINE_CAP))
        self.gold += g
        self.earned += g
        for _ in range(min(int(seconds // BOX_SECONDS), max(0, self.empty()))):
            self.drop_box()


def load(data_dir):
    def rows(name, key):
        with open(os.path.join(data_dir, name + '.json'), encoding='utf-8') as f:
            return json.load(f)[key]
    earn, cost = [0.0] * 51, [0.0] * 51
    for r in rows('PetData', 'PetData'):
        earn[r['ID']], cost[r['ID']] = r['Earn'], r['Cost']
    levels = sorted(rows('LevelData', 'LevelData'), key=lambda r: r['Level'])
    level_exp = [0] + [r['Exp'] for r in levels]
    return earn, cost, level_exp


def fmt_time(seconds):
    if seconds is None:
        return '-'
    if seconds < 3600:
        return f'{seconds / 60:.0f} min'
    if seconds < 86400 * 2:
        return f'{seconds / 3600:.1f} h'
    return f'{seconds / 86400:.1f} d'


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--data', default=os.path.join(os.path.dirname(__file__), '..', '..', 'data'))
    ap.add_argument('--days', type=int, default=180)
    ap.add_argument('--seeds', type=int, default=3)
    args = ap.parse_args()
    earn, cost, level_exp = load(args.data)

    print('Active play (mean over seeds): time to reach')
    runs = []
    for seed in range(1, args.seeds + 1):
        p = Player(earn, cost, level_exp, seed)
        p.run(30 * 3600)
        runs.append(p)
    def mean(values):
        values = [v for v in values if v is not None]
        return sum(values) / len(values) if len(values) == args.seeds else None
    for lv in (5, 10, 15, 20):
        print(f'  pet level {lv:2}: {fmt_time(mean(r.pet_reached.get(lv) for r in runs))}')
    for lv in (2, 5, 10, 15, 20, 25):
        print(f'  player level {lv:2}: {fmt_time(mean(r.level_reached.get(lv) for r in runs))}')

    print('Regular play, four 15-minute sessions a day:')
    p = Player(earn, cost, level_exp, 1)
    last_end = None
    day_pet, day_level = {}, {}
    marks = {7, 14, 30, 60, 90, 120, 180, 270, 365}
    for day in range(args.days):
        for start, length in SESSIONS:
            t0 = day * 86400 + start
            if last_end is not None:
                p.away(t0 - last_end)
            p.run(length)
            last_end = t0 + length
            for lv in range(2, 51):
                if lv <= p.max_level:
                    day_pet.setdefault(lv, day + 1)
                if lv <= p.level:
                    day_level.setdefault(lv, day + 1)
        if day + 1 in marks:
            print(f'  day {day + 1:3}: pet level {p.max_level:2}, player level {p.level:2}, '
                  f'gold {p.gold:.3g}, earned so far {p.earned:.3g}, '
                  f'income {p.income():.3g}/s, merges {p.counts["merges"]}, '
                  f'boxes {p.counts["opened"]}, bought {p.counts["bought"]}')
    print('  day reached, pet levels:', ', '.join(f'{k}:{v}' for k, v in sorted(day_pet.items()) if k % 5 == 0))
    print('  day reached, player levels:', ', '.join(f'{k}:{v}' for k, v in sorted(day_level.items()) if k % 5 == 0))

    # Worst case for the size of gold: a full board of level-50 pets earning with
    # every boost at once for half a year (2x money, 3x money reward, +global
    # upgrade, 8x speed), never spending.
    top = 55 * earn[50] / 3.0 * 2 * 3 * 6 * 8 * 86400 * 182
    print(f'Ceiling: 55 level-50 pets with all boosts for 6 months earn {top:.3g} gold')


if __name__ == '__main__':
    main()
