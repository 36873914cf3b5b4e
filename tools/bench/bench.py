#!/usr/bin/env python3
"""Start-up, frame cost and peak memory of every scene, as one table.

Usage (from the repository root, after `cmake --build --preset release --target pocket-arcade`):

    python3 tools/bench/bench.py                      # every scene of data/, 10 s of monkey play each
    python3 tools/bench/bench.py --seconds 2 --scenes StartScene,MainMenu,Plimsor
    python3 tools/bench/bench.py --exe old/pocket-arcade --exe build/release/pocket-arcade   # paired, interleaved
    python3 tools/bench/bench.py --no-window --repeat 5 --markdown

For every scene (and the benchmark scenes in tools/bench/scenes: an empty scene, and 200 and 2000
circles falling on a floor) it runs the app and reads the process's own resource use (wait4: user + system
CPU of all its threads, peak resident memory) besides the wall clock:

  start    `--headless --frames 1`: start, load the scene, one frame, quit (median of --repeat runs)
  draw     `--headless --bench --size 1080x1920` under `monkey S` (seed 1), every frame drawn on the
           offscreen GL context; CPU per frame = (CPU of the run - CPU of start) / frames
  window   the same in a real window on an Xvfb display of 1280x1024 (the app fits the 1080x1920
           screen into it), with `--dt 1/60`; skipped when Xvfb is missing or with --no-window
  Bodies200, Bodies2000  `--headless --dt 0.01 --frames 1200`, no drawing (the physics and idle cost)

Wall times mean little on a loaded machine; CPU times and peak memory hold much better, and the
paired form (several --exe) interleaves the builds run by run so that they meet the same load.
The p99 column is the 99th-percentile frame time reported by `--bench` (wall clock).
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The benchmark scenes of tools/bench/scenes; the "Bodies" ones are physics runs, never drawn.
BENCH_ONLY = ["Empty", "Bodies200", "Bodies2000"]


def is_bodies(name):
    return name.startswith("Bodies")


ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BENCH_SCENES = os.path.join(ROOT, "tools", "bench", "scenes")


def data_scenes(data):
    """Scene names in the order of data/scenes/index.json and each folder's index."""
    out = []
    with open(os.path.join(data, "scenes", "index.json")) as f:
        folders = json.load(f)
    for folder in folders:
        index = os.path.join(data, "scenes", folder, "index.json")
        if not os.path.exists(index):
            continue
        with open(index) as f:
            out += [name for name in json.load(f)]
    return out


def make_assets(data):
    """A data folder that is data/ plus the benchmark scenes (symbolic links, nothing copied)."""
    tree = tempfile.mkdtemp(prefix="arcade-bench-")
    for entry in os.listdir(data):
        if entry != "scenes":
            os.symlink(os.path.join(data, entry), os.path.join(tree, entry))
    scenes = os.path.join(tree, "scenes")
    os.mkdir(scenes)
    for entry in os.listdir(os.path.join(data, "scenes")):
        if entry != "index.json":
            os.symlink(os.path.join(data, "scenes", entry), os.path.join(scenes, entry))
    os.symlink(BENCH_SCENES, os.path.join(scenes, "bench"))
    with open(os.path.join(data, "scenes", "index.json")) as f:
        folders = json.load(f)
    with open(os.path.join(scenes, "index.json"), "w") as f:
        json.dump(folders + ["bench/"], f)
    return tree


def run_measured(cmd, env=None, timeout=900):
    """Runs cmd and returns wall s, CPU s (user + system, all threads), peak RSS MB, bench line."""
    t0 = time.monotonic()
    p = subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    # wait4 gives the rusage of exactly this child.
    err_chunks = []
    while True:
        chunk = p.stderr.read(65536)
        if not chunk:
            break
        err_chunks.append(chunk)
    _, status, ru = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    wall = time.monotonic() - t0
    err = b"".join(err_chunks).decode("utf-8", "replace")
    bench = None
    for line in err.splitlines():
        if line.startswith("bench: "):
            w = line.split()
            bench = {"frames": int(w[2]), "median": float(w[4]), "p99": float(w[7])}
    return {"wall": wall, "cpu": ru.ru_utime + ru.ru_stime, "mb": ru.ru_maxrss / 1024.0, "bench": bench,
            "code": p.returncode, "err": err}


def start_xvfb():
    if not shutil.which("Xvfb"):
        return None, None
    r, w = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    num = b""
    while not num.endswith(b"\n"):
        c = os.read(r, 1)
        if not c:
            break
        num += c
    os.close(r)
    if not num.strip():
        proc.kill()
        return None, None
    return proc, ":" + num.decode().strip()


def median(values):
    return statistics.median(values) if values else float("nan")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--exe", action="append", help="app to measure (repeat for a paired run); "
                    "default build/release/pocket-arcade")
    ap.add_argument("--data", default=os.path.join(ROOT, "data"))
    ap.add_argument("--scenes", help="comma-separated scene names (default: every scene of data/ and the bench scenes)")
    ap.add_argument("--seconds", type=float, default=10, help="seconds of monkey play per drawn run (default 10)")
    ap.add_argument("--repeat", type=int, default=3, help="start-up runs per scene, median taken (default 3)")
    ap.add_argument("--draw-repeat", type=int, default=1, help="drawn runs per scene, median taken (default 1)")
    ap.add_argument("--no-draw", action="store_true", help="skip the drawn runs at 1080x1920")
    ap.add_argument("--no-window", action="store_true", help="skip the runs in an Xvfb window")
    ap.add_argument("--markdown", action="store_true", help="print the table as Markdown")
    ap.add_argument("--json", help="also write every figure to this file")
    args = ap.parse_args()

    exes = [os.path.abspath(e) for e in (args.exe or [os.path.join(ROOT, "build", "release", "pocket-arcade")])]
    for e in exes:
        if not os.access(e, os.X_OK):
            sys.exit(f"bench: {e} is not an executable (build the release app first)")
    names = data_scenes(args.data) + BENCH_ONLY
    if args.scenes:
        want = args.scenes.split(",")
        names = [n for n in want]
    assets = make_assets(args.data)
    xvfb, display = (None, None) if args.no_window else start_xvfb()
    monkey = os.path.join(assets, "monkey.script")
    with open(monkey, "w") as f:
        f.write(f"monkey {args.seconds:g}\n")
    env_headless = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    env_window = dict(os.environ, DISPLAY=display or "", SDL_AUDIODRIVER="dummy")
    env_window.pop("SDL_VIDEODRIVER", None)
    results = {e: {} for e in exes}
    try:
        for name in names:
            for e in exes:
                results[e][name] = {"start": [], "draw": [], "window": [], "bodies": []}
            base = ["--assets", assets, "--scene", name, "--seed", "1"]
            for _ in range(args.repeat):
                for e in exes:
                    if is_bodies(name):
                        r = run_measured([e, "--headless", "--dt", "0.01", "--frames", "1200"] + base,
                                         env_headless)
                        results[e][name]["bodies"].append(r)
                    r = run_measured([e, "--headless", "--frames", "1"] + base, env_headless)
                    results[e][name]["start"].append(r)
            if name in BENCH_ONLY:
                continue
            for _ in range(args.draw_repeat):
                for e in exes:
                    if not args.no_draw:
                        r = run_measured([e, "--headless", "--bench", "--size", "1080x1920", "--script", monkey] + base,
                                         env_headless)
                        results[e][name]["draw"].append(r)
                    if display:
                        with tempfile.TemporaryDirectory(prefix="arcade-bench-data-") as dd:
                            r = run_measured([e, "--dt", str(1 / 60), "--bench", "--data-dir", dd, "--script", monkey]
                                             + base, env_window)
                        results[e][name]["window"].append(r)
            print(f"bench: {name} measured", file=sys.stderr, flush=True)
    finally:
        if xvfb:
            xvfb.kill()
            xvfb.wait()
        shutil.rmtree(assets, ignore_errors=True)

    def frame_cost(runs, start_cpu):
        """(CPU ms per frame, p99 ms, peak MB) medians over drawn runs."""
        ok = [r for r in runs if r["bench"] and r["bench"]["frames"] > 0]
        if not ok:
            return None
        cpu = median([(r["cpu"] - start_cpu) / r["bench"]["frames"] * 1000 for r in ok])
        return cpu, median([r["bench"]["p99"] for r in ok]), median([r["mb"] for r in ok])

    table = {}
    for e in exes:
        rows = []
        for name in names:
            res = results[e][name]
            st = res["start"]
            start_cpu = median([r["cpu"] for r in st])
            row = {"scene": name, "startWallMs": median([r["wall"] for r in st]) * 1000, "startCpuMs": start_cpu * 1000,
                   "startMb": median([r["mb"] for r in st]),
                   "failed": any(r["code"] != 0 for r in st + res["draw"] + res["window"] + res["bodies"])}
            if res["bodies"]:
                b = res["bodies"]
                row["runWallS"] = median([r["wall"] for r in b])
                row["runCpuS"] = median([r["cpu"] for r in b])
                row["runMb"] = median([r["mb"] for r in b])
            d = frame_cost(res["draw"], start_cpu)
            if d:
                row["drawCpuMs"], row["drawP99Ms"], row["drawMb"] = d
            w = frame_cost(res["window"], start_cpu)
            if w:
                row["windowCpuMs"], row["windowP99Ms"], row["windowMb"] = w
            rows.append(row)
        table[e] = rows

    cols = [("scene", "scene", "{}"), ("startWallMs", "start ms", "{:.0f}"), ("startCpuMs", "start CPU ms", "{:.0f}"),
            ("startMb", "start MB", "{:.0f}"), ("drawCpuMs", "1080x1920 CPU ms/frame", "{:.1f}"),
            ("drawP99Ms", "p99 ms", "{:.1f}"), ("drawMb", "peak MB", "{:.0f}"),
            ("windowCpuMs", "window CPU ms/frame", "{:.1f}"), ("windowP99Ms", "p99 ms", "{:.1f}"),
            ("windowMb", "peak MB", "{:.0f}")]

    def cell(row, key, fmt):
        if key == "scene":
            return row["scene"] + (" (FAILED)" if row["failed"] else "")
        if key in row:
            return fmt.format(row[key])
        if "runWallS" in row and key == "drawCpuMs":
            return "run {:.3f} s, CPU {:.3f} s, {:.0f} MB".format(row["runWallS"], row["runCpuS"], row["runMb"])
        return "-"

    for e in exes:
        print(f"\n{e}  (monkey {args.seconds:g} s, seed 1; start: median of {args.repeat})")
        grid = [[c[1] for c in cols]] + [[cell(r, k, f) for k, _, f in cols] for r in table[e]]
        if args.markdown:
            print("| " + " | ".join(grid[0]) + " |")
            print("|" + "---|" * len(cols))
            for g in grid[1:]:
                print("| " + " | ".join(g) + " |")
        else:
            widths = [max(len(g[i]) for g in grid) for i in range(len(cols))]
            for g in grid:
                print("  ".join(v.ljust(widths[i]) if i == 0 else v.rjust(widths[i]) for i, v in enumerate(g)))
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"seconds": args.seconds, "tables": table}, f, indent=1)


if __name__ == "__main__":
    main()
