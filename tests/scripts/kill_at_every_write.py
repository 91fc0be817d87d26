#!/usr/bin/env python3
"""Every action that moves value, killed at the writes the game makes to its save file.

strace turns the Nth pwrite64 of the game into SIGKILL. Each kill must really have happened
(the game ends by SIGKILL, not by itself), leave a save that opens cleanly, hold the player's
progress from before the action or from after it (never half of it), keep no store receipt
marked finished whose grant is not in the save, and let the next start play on. Every run
ends with a quit, so the quit's own writes are killed too.

    kill_at_every_write.py [--every-write] [--sample N] [--seed S] [--jobs J] [--only NAME...]

Without --every-write each action is killed at its first and last write and at N-2 writes
between (default N=3), chosen by the seed: a bounded sample for every run of the suite.
--every-write kills each action at each of its writes (scripts/crashtest does).
The game is $TINDLERS.
"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile

TIME_URL = "http://127.0.0.1:1/"
T0 = "2026-01-01T00:00:00Z"


def stands(*pairs, box_type=0):
    """A saved board: (state, level) per stand."""
    return json.dumps({"StandStateList": [{"State": s, "BoxType": box_type if s == 1 else 0, "Level": l}
                                          for s, l in pairs]}, separators=(",", ":"))


TWO_THREES = f"set Stage1StandState string {stands((2, 3), (2, 3), (0, 0), (0, 0), (0, 0), (0, 0))}"
# The pet's experience is a level-up: a stand more, stored with the pet.
GIFT_BOX = ("set Stage1MaxLevel int 12\nset Stage1Exp int 4\nset Stage1StandState string "
            + stands((1, 1), box_type=2))
OPEN_SHOP = "click HUD/ButtonShop\nframes 1"
OPEN_BOOSTS = "click HUD/BottomRightGroup/ButtonDoubleMoney"
OPEN_DIAMOND_SHOP = OPEN_BOOSTS + "\nclick Popups/PopupUpgradeBoosts/Main/RowDoubleMoney/ButtonDiamonds"
OPEN_PET_UPGRADES = OPEN_BOOSTS + "\nclick Popups/PopupUpgradeBoosts/Main/ButtonPetUpgrades"
CLAIM_TODAY = "click Popups/PopupDailyRewards/Main/ButtonClaim"
SHOP = "Popups/PopupShop/Main/Scroll/Content/"


def daily(claimed):
    return f"set DailyRewardedNew int {claimed}\nset Stage1DailyRewardDayNew string 2025-12-31T00:00:00Z"


# What counts the seconds played whatever is done: left out for an action that takes seconds.
TICKING = ("Stage1PlaySeconds", "Stage1LeaveTime", "CloseTime")

# name, the saved state it starts on, what is done before it, the action itself (and the keys
# that tick meanwhile).
ACTIONS = [
    ("merge", TWO_THREES + "\nset Stage1Exp int 9\nset Stage1Money string 50", "", "drag 0 1"),
    ("box_opened", f"set Stage1StandState string {stands((1, 2))}", "", "tap-box 0"),
    ("pet_bought", "set Stage1MaxLevel int 5\nset Stage1Level int 3\nset Stage1Money string 100000", OPEN_SHOP,
     f"click {SHOP}Row_0/ButtonBuy"),
    ("pet_bought_for_diamonds", "set Stage1MaxLevel int 5\nset Stage1Level int 3\nset Stage1Diamond int 4", OPEN_SHOP,
     f"click {SHOP}Row_1/DiamondsButton"),
    ("free_gift", "set Stage1MaxLevel int 5\nset Stage1Level int 3", OPEN_SHOP, f"click {SHOP}Gift/ButtonGift"),
    ("spawner_tapped", "set Stage1TapBox int 99", "", "tap-spawner"),
    # The spawner's countdown of ten seconds runs out.
    ("box_dropped", "set GoldenGiftCount int 2", "", "seconds 10", TICKING),
    ("tutorial_finished", "set IsFinishTutorial int 0",
     "click Popups/PopupTutorial/Main/ButtonNext\nseconds 1\nclick Popups/PopupTutorial/Main/ImageClickStep2\nseconds 1\n"
     "click Popups/PopupTutorial/Main/ImageClickStep3\nseconds 1\ndrag 4 5\nseconds 1\n"
     "click Popups/PopupNewCat/Main/ButtonClose\nseconds 1", "click Popups/PopupTutorial/Main/ImageClickStep5"),
    ("open_all_boxes", "set TapOpenAllBoxTimer int 30\nset Stage1StandState string "
     + stands((1, 1), (1, 2), (0, 0), (1, 1)), "", "click HUD/OpenAllBoxButton"),
    ("tap_to_merge", "set TapMergePetTimer int 30\n" + TWO_THREES, "", "click HUD/TapToMergePetButton"),
    ("slot_box_kept", GIFT_BOX, "tap-box 0\nseconds 1", "click Popups/PopupSlotBox/Main/ButtonKeep"),
    ("slot_box_upgraded_by_advert", GIFT_BOX, "tap-box 0\nseconds 1",
     "click Popups/PopupSlotBox/Main/ButtonUpgrade\nframes 10"),
    ("slot_box_upgraded_for_diamonds", GIFT_BOX + "\nset Stage1Diamond int 100", "tap-box 0\nseconds 1",
     "click Popups/PopupSlotBox/Main/ButtonUpgradeByDiamonds"),
    ("daily_diamonds", daily(0), "", CLAIM_TODAY),
    ("daily_gold", TWO_THREES + "\n" + daily(1), "", CLAIM_TODAY),
    ("daily_speed_up", daily(2), "", CLAIM_TODAY),
    ("daily_golden_gift", daily(3), "", CLAIM_TODAY),
    ("daily_money_multiplier", daily(4), "", CLAIM_TODAY),
    ("bread_maker_collected", TWO_THREES + "\nset Stage1MaxLevel int 5\nset Stage1CollectTime string 2025-12-31T23:00:00Z",
     "click HUD/RightButtons/ButtonBreadMaker", "click Popups/PopupBreadMaker/Main/CollectButton"),
    ("bread_maker_capacity", "set Stage1MaxLevel int 5\nset Stage1Diamond int 100", "click HUD/RightButtons/ButtonBreadMaker",
     "click Popups/PopupBreadMaker/Main/BtnAddMinutes"),
    ("achievement_claimed", "set Stage1FuseTimes int 60", "click HUD/BottomLeftGroup/ButtonAchievement",
     "click Popups/PopupAchievement/Main/Row_4/ButtonReward"),
    ("pet_upgrade", f"set Stage1StandState string {stands((2, 4), (2, 4), (2, 9))}", OPEN_PET_UPGRADES,
     "click Popups/PopupBoosts/Main/RowBuyPetDiscount/ButtonUpgrade"),
    ("global_earn_upgrade", f"set Stage1StandState string {stands((2, 5), (2, 5), (2, 9))}", OPEN_PET_UPGRADES,
     "click Popups/PopupBoosts/Main/RowGlobalMoneyEarn/ButtonUpgrade"),
    ("double_money_for_advert", "", OPEN_BOOSTS, "click Popups/PopupUpgradeBoosts/Main/RowDoubleMoney/ButtonAds\nframes 10"),
    ("double_money_for_diamonds", "set Stage1Diamond int 100", OPEN_BOOSTS,
     "click Popups/PopupUpgradeBoosts/Main/RowDoubleMoney/ButtonDiamonds"),
    ("speed_up_for_advert", "", OPEN_BOOSTS, "click Popups/PopupUpgradeBoosts/Main/RowSpeedUp/ButtonAds\nframes 10"),
    ("speed_up_for_diamonds", "set Stage1Diamond int 100", OPEN_BOOSTS,
     "click Popups/PopupUpgradeBoosts/Main/RowSpeedUp/ButtonDiamonds"),
    ("open_all_for_diamonds", "set Stage1Diamond int 100", OPEN_BOOSTS,
     "click Popups/PopupUpgradeBoosts/Main/RowOpenAllBoxes/ButtonDiamonds"),
    ("auto_merge_for_advert", "", OPEN_BOOSTS, "click Popups/PopupUpgradeBoosts/Main/RowTapAutoMerge/ButtonAds\nframes 10"),
    ("balloon_perk_for_advert", "set Stage1MaxLevel int 5", "click HUD/Ballnoon",
     "click Popups/PopupRandomRewards/Main/ButtonAds\nframes 10"),
    ("box_upgrade_bought", f"set Stage1StandState string {stands((2, 1))}", "click HUD/ButtonUpgrade",
     "click Popups/PopupUpgradeBox/Main/OfferLevel/ButtonBuy1\nseconds 0.5"),
    ("spawn_speed_bought", "", "click HUD/ButtonUpgrade", "click Popups/PopupUpgradeBox/Main/OfferSpeed/ButtonBuy2\nseconds 0.5"),
    ("diamond_pack_bought", "", OPEN_DIAMOND_SHOP, "click Popups/PopupDiamondShop/Main/Pack30/ButtonBuy\nseconds 0.5"),
    ("paid_for_time_away", TWO_THREES, "pause\nclock +3600", "resume\nseconds 1.5", TICKING),
    ("time_away_doubled_by_advert", TWO_THREES, "pause\nclock +3600\nresume\nseconds 1.5",
     "click Popups/PopupBackEarn/Main/ButtonWatch\nframes 10"),
    ("time_away_tripled_for_diamonds", TWO_THREES + "\nset Stage1Diamond int 100", "pause\nclock +3600\nresume\nseconds 1.5",
     "click Popups/PopupBackEarn/Main/Button3X"),
    # Not a script: the save replaced by the progress in a file (a level-9 game's export).
    ("import", "", "", None),
]

# Every run: adverts load at once and end at once, the store sells, the time server answers.
COMMON = "ads load all 0.1\nads length all 0\nstore outcome ok\ntime-server 2026-01-01T00:00:05Z\n"
# The saved game every action starts from: past the tutorial, today's daily reward taken.
SAVED = "set IsFinishTutorial int 1\nset IsMuteBGM int 0\nset Stage1DailyRewardDayNew string 2026-01-01T00:00:00Z\n"
# The action is played a few seconds after the set-up quit: too soon for boxes for the time away
# (and a box the spawner drops by itself takes ten seconds).
PLAYED = "2026-01-01T00:00:05Z"


class Failure(Exception):
    pass


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, errors="replace", timeout=120, **kw)


def game(exe, folder, *args):
    return [exe, "--headless", "--time-url", TIME_URL, "--data-dir", folder, *args]


def script_file(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(text)
    return path


def save_state(exe, folder, label):
    """What the save in `folder` holds; it must open undamaged."""
    out = os.path.join(folder + ".dump.json")
    r = run(game(exe, folder, "--script", script_file(os.path.dirname(folder), os.path.basename(folder) + ".dump",
                                                      f"dump {out}\n")))
    if r.returncode != 0:
        raise Failure(f"{label}: the save does not open: {r.stderr[-1500:]}")
    for bad in ("damaged", "cannot be used", "could not be read"):
        if bad in r.stderr:
            raise Failure(f"{label}: the save '{bad}': {r.stderr[-1500:]}")
    return json.load(open(out))["store"]


def value(store, key):
    v = store[key]["value"] if key in store else None
    # Order ids are new at every purchase: what counts is how many were granted.
    return len(json.loads(v).get("Ids", [])) if key == "GrantedPurchases" and v else v


def granted_ids(store):
    text = store.get("GrantedPurchases", {}).get("value")
    return set(json.loads(text).get("Ids", [])) if text else set()


class Action:
    def __init__(self, exe, work, name, setup, ready, act, ticking=()):
        self.exe, self.name, self.dir = exe, name, os.path.join(work, name)
        self.setup, self.ready, self.act, self.ticking = setup, ready, act, set(ticking)
        os.makedirs(self.dir)

    def command(self, folder, inject=None):
        """The action on the save in `folder`, under strace."""
        if self.act is None:
            args = ["--import-save", self.export, "--force"]
        else:
            text = f"clock {PLAYED}\n{COMMON}start\nseconds 1\n{self.ready}\n{self.act}\nframes 2\nquit\n"
            args = ["--script", script_file(self.dir, "act.script", text)]
        trace = ["strace", "-f", "-qq", "-e", "trace=pwrite64"]
        trace += ["-e", f"inject=pwrite64:signal=SIGKILL:when={inject}", "-o", "/dev/null"] if inject else ["-o", folder + ".trace"]
        return trace + game(self.exe, folder, *args)

    def prepare(self):
        base = os.path.join(self.dir, "base")
        r = run(game(self.exe, base, "--script", script_file(self.dir, "setup.script",
                                                             f"clock {T0}\n{COMMON}{SAVED}{self.setup}\nstart\nseconds 1\nquit\n")))
        if r.returncode != 0:
            raise Failure(f"{self.name}: the set-up did not run: {r.stderr[-1500:]}")
        if self.act is None:
            other = os.path.join(self.dir, "other")
            self.export = os.path.join(self.dir, "progress.json")
            run(game(self.exe, other, "--script", script_file(self.dir, "other.script",
                                                              f"clock {T0}\n{COMMON}{SAVED}set Stage1Level int 9\nset Stage1MaxLevel int 14\n"
                                                              "set Stage1Diamond int 77\nstart\nseconds 1\nquit\n")))
            r = run(game(self.exe, other, "--export-save", self.export))
            if r.returncode != 0:
                raise Failure(f"import: no file to import: {r.stderr[-1500:]}")
        self.before = save_state(self.exe, base, f"{self.name} before")
        # What the start, the frames and the quit around the action change by themselves.
        if self.act is None:
            noise = set()
        else:
            control = os.path.join(self.dir, "control")
            shutil.copytree(base, control)
            text = f"clock {PLAYED}\n{COMMON}start\nseconds 1\n{self.ready}\nframes 2\nquit\n"
            r = run(game(self.exe, control, "--script", script_file(self.dir, "control.script", text)))
            if r.returncode != 0:
                raise Failure(f"{self.name}: the run without the action failed: {r.stderr[-1500:]}")
            after_control = save_state(self.exe, control, f"{self.name} without the action")
            noise = {k for k in set(self.before) | set(after_control) if value(self.before, k) != value(after_control, k)}
        full = os.path.join(self.dir, "full")
        shutil.copytree(base, full)
        r = run(self.command(full))
        if r.returncode != 0:
            raise Failure(f"{self.name} does not run to the end: {r.stderr[-1500:]}")
        self.after = save_state(self.exe, full, f"{self.name} after")
        self.keys = sorted(k for k in set(self.before) | set(self.after)
                           if value(self.before, k) != value(self.after, k) and k not in noise | self.ticking)
        if not self.keys:
            raise Failure(f"{self.name} changed nothing of its own")
        self.writes = sum(1 for line in open(full + ".trace") if "pwrite64(" in line)
        if self.writes == 0:
            raise Failure(f"{self.name} wrote nothing to the save")

    def kill_at(self, n):
        folder = os.path.join(self.dir, f"kill{n}")
        shutil.copytree(os.path.join(self.dir, "base"), folder)
        r = run(self.command(folder, inject=n))
        # strace ends the way the game did: killed, it kills itself with the same signal.
        if r.returncode != -signal.SIGKILL:
            raise Failure(f"{self.name}: write {n} of {self.writes} was not killed (the game ended with "
                          f"{r.returncode}): {r.stderr[-800:]}")
        now = save_state(self.exe, folder, f"{self.name} killed at write {n}")
        picked = {k: value(now, k) for k in self.keys}
        before = {k: value(self.before, k) for k in self.keys}
        after = {k: value(self.after, k) for k in self.keys}
        if picked not in (before, after):
            half = {k: (before[k], picked[k], after[k]) for k in self.keys if before[k] != after[k]}
            raise Failure(f"{self.name}: killed at write {n} of {self.writes}, half of it was kept "
                          f"(before, killed, after): {half}")
        receipts = os.path.join(folder, "receipts.json")
        if os.path.exists(receipts):
            finished = {t["id"] for t in json.load(open(receipts))["transactions"] if t["finished"]}
            if finished - granted_ids(now):
                raise Failure(f"{self.name}: killed at write {n}, the store was told a purchase is complete that "
                              f"the save has not granted: {sorted(finished - granted_ids(now))}")
        restart = script_file(self.dir, "restart.script", f"clock 2026-01-01T00:01:00Z\n{COMMON}start\nseconds 1\nquit\n")
        r = run(game(self.exe, folder, "--script", restart))
        if r.returncode != 0:
            raise Failure(f"{self.name}: no restart after the kill at write {n}: {r.stderr[-800:]}")
        shutil.rmtree(folder, ignore_errors=True)


def points(writes, every, sample, rng):
    if every or writes <= sample:
        return list(range(1, writes + 1))
    inner = rng.sample(range(2, writes), max(0, sample - 2)) if writes > 2 else []
    return sorted({1, writes, *inner})


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--every-write", action="store_true")
    ap.add_argument("--sample", type=int, default=3)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    ap.add_argument("--only", nargs="*", default=None)
    args = ap.parse_args()
    exe = os.environ.get("TINDLERS")
    if not exe:
        sys.exit("set TINDLERS to the game executable")
    if shutil.which("strace") is None or subprocess.run(["strace", "-qq", "-e", "trace=none", "true"],
                                                       capture_output=True).returncode != 0:
        print("SKIP: strace cannot trace here")
        sys.exit(77)
    # A leak checker cannot run under a tracer (and a killed game leaks by definition).
    os.environ["ASAN_OPTIONS"] = "detect_leaks=0" + (":" + os.environ["ASAN_OPTIONS"] if os.environ.get("ASAN_OPTIONS") else "")
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    work = tempfile.mkdtemp(prefix="tindlers-kill-")
    chosen = [a for a in ACTIONS if args.only is None or a[0] in args.only]
    actions = [Action(exe, work, *a) for a in chosen]

    def one(action):
        action.prepare()
        tried = points(action.writes, args.every_write, args.sample, random.Random(f"{seed}-{action.name}"))
        for n in tried:
            action.kill_at(n)
        return action, tried

    failures, kills = [], 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for future in concurrent.futures.as_completed([pool.submit(one, a) for a in actions]):
            try:
                action, tried = future.result()
                kills += len(tried)
                print(f"{action.name}: killed at {len(tried)} of its {action.writes} writes, always whole")
            except Failure as e:
                failures.append(str(e))
    if failures:
        for f in failures:
            print(f"FAIL: {f}")
        print(f"(seed {seed}; the saves are kept in {work})")
        sys.exit(1)
    shutil.rmtree(work, ignore_errors=True)
    print(f"kill at every write: {len(actions)} actions, {kills} kills, each one really killed, every save whole "
          f"(seed {seed})")


if __name__ == "__main__":
    main()
