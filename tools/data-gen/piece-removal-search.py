#!/usr/bin/env python3
"""Looks for a winning order of taps for one of the piece-removal game's levels.

A greedy search with one tap of look-ahead: after the taps chosen so far it tries every
piece a next tap may take, each in a fresh process of the test program (a run of the
physics depends on what ran before it in the same process), drops the tries that lose or
take nothing, and keeps the one that leaves the hex lowest and nearest the middle. With
--seed N (N > 0) it takes one of the three best tries at random, for another attempt.
Prints the plan, "block.piece" in tap order, for kSolutions in
tests/games/piece-removal/LevelDesignTest.cpp. Build the release tests first:

    python3 tools/data-gen/piece-removal-search.py LEVEL [--seed N] [--jobs 3] [--plan "0.1 0.2"]
"""
import argparse
import concurrent.futures
import os
import random
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TESTS = os.path.join(ROOT, "build", "release", "tests", "game_piece_removal_tests")


def attempt(level, plan):
    env = dict(os.environ, LEVEL=str(level), PLAN=" ".join(plan), SDL_VIDEODRIVER="offscreen")
    out = subprocess.run([TESTS, "--gtest_also_run_disabled_tests", "--gtest_filter=LevelDesign.DISABLED_Try"],
                         env=env, capture_output=True, text=True, timeout=600).stdout
    m = re.search(r"^TRY (\w+) stars (\d+) hex (\S+) (\S+) took (\d)$", out, re.M)
    n = re.search(r"^NEXT (.*)$", out, re.M)
    if not m:
        sys.exit("no result from the test program:\n" + out[-2000:])
    return {"result": m.group(1), "stars": int(m.group(2)), "x": float(m.group(3)), "y": float(m.group(4)),
            "took": m.group(5) == "1", "next": n.group(1).split() if n else []}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("level", type=int)
    ap.add_argument("--seed", type=int, default=0)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--plan", default="")
    ap.add_argument("--steps", type=int, default=40)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    plan = args.plan.split()
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for _ in range(args.steps):
            now = attempt(args.level, plan)
            if now["result"] == "WON":
                break
            tries = list(pool.map(lambda t: (t, attempt(args.level, plan + [t])), now["next"]))
            good = [(t, o) for t, o in tries if o["result"] != "LOST" and o["took"]]
            won = [t for t, o in good if o["result"] == "WON"]
            if won:
                plan.append(won[0])
                break
            if not good:
                print("dead end after %d taps: %s" % (len(plan), " ".join(plan)))
                return 1
            good.sort(key=lambda to: to[1]["y"] + 0.8 * abs(to[1]["x"]))
            pick = rng.randrange(min(3, len(good))) if args.seed else 0
            plan.append(good[pick][0])
            print("  %s" % " ".join(plan), flush=True)
    final = attempt(args.level, plan)
    print("level %d: %s, %d stars, plan %s" % (args.level, final["result"], final["stars"], " ".join(plan)))
    return 0 if final["result"] == "WON" else 1


if __name__ == "__main__":
    sys.exit(main())
