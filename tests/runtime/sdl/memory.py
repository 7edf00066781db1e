#!/usr/bin/env python3
"""Resident memory over the whole screen order: the window under Xvfb, or
headless runs that shoot every screen.

    memory.py PROGRAM ASSETS_DIR SCREENS_TSV [--shards N] [--frames N] [--limit-mb N] [--headless]

Every screen of the order is opened with `goto` and runs N frames (30) in a
1920 x 1080 display (--headless: and is shot, with the pictures beside the
program); the screens are dealt round-robin to a few processes (on one
display), so that each still goes through a long run of screens. Each
process's peak resident memory (the kernel's high-water mark) must stay
under the limit (150 MB). Prints each process's peak.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time


def peak_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def inside(args):
    with open(args.screens) as f:
        screens = [line.split("\t")[0] for line in f.read().splitlines()[1:] if line.strip()]
    if len(screens) < 100:
        print(f"FAIL: only {len(screens)} screens in {args.screens}")
        return 1
    tmp = tempfile.mkdtemp()
    try:
        return run(args, screens, tmp)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def run(args, screens, tmp):
    runs = []
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    started = time.time()
    for k in range(args.shards):
        script = os.path.join(tmp, f"shard{k}.script")
        with open(script, "w") as f:
            for name in screens[k :: args.shards]:
                f.write(f"goto {name}\nframes {args.frames}\n")
                if args.headless:
                    f.write(f"shot {os.path.join(tmp, f'shard{k}.png')}\n")
        err = open(os.path.join(tmp, f"shard{k}.err"), "w")
        cmd = [args.program, "--script", script]
        cmd += ["--headless"] if args.headless else ["--assets", args.assets]
        p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=err, env=env)
        runs.append({"p": p, "peak": 0, "err": err.name, "screens": len(screens[k :: args.shards])})
    # The high-water mark is read until the process ends: the last reading
    # is its peak up to a moment before the end.
    while any(r["p"].poll() is None for r in runs):
        for r in runs:
            if r["p"].poll() is None:
                r["peak"] = max(r["peak"], peak_kb(r["p"].pid))
        time.sleep(0.2)
    fail = 0
    for k, r in enumerate(runs):
        mb = r["peak"] / 1024
        print(f"shard {k}: {r['screens']} screens, {args.frames} frames each, peak resident {mb:.0f} MB")
        if r["p"].returncode != 0:
            print(f"FAIL: shard {k} exited {r['p'].returncode}")
            with open(r["err"]) as f:
                print(f.read()[-2000:])
            fail = 1
        elif mb >= args.limit_mb:
            print(f"FAIL: shard {k} reached {mb:.0f} MB, the limit is {args.limit_mb} MB")
            fail = 1
    print(f"{len(screens)} screens in {time.time() - started:.0f} s")
    if not fail:
        print(("headless shot" if args.headless else "window") + " memory: all passed")
    return fail


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("assets")
    ap.add_argument("screens")
    ap.add_argument("--shards", type=int, default=6)
    ap.add_argument("--frames", type=int, default=30)
    ap.add_argument("--limit-mb", type=int, default=150)
    ap.add_argument("--headless", action="store_true")
    ap.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)
    args = ap.parse_args()
    if args.shards < 1 or args.frames < 1:
        ap.error("--shards and --frames need a positive number")
    if not os.path.isdir(os.path.join(args.assets, "pictures")):
        print(f"FAIL: no pictures in {args.assets} (run assets/build first)")
        return 1
    if args.inside or args.headless:
        return inside(args)
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", sys.executable, os.path.abspath(__file__), "--inside"]
    cmd += [args.program, args.assets, args.screens, "--shards", str(args.shards), "--frames", str(args.frames),
            "--limit-mb", str(args.limit_mb)]
    try:
        return subprocess.call(cmd)
    except FileNotFoundError:
        print("FAIL: xvfb-run is missing (scripts/setup installs xvfb)")
        return 1


if __name__ == "__main__":
    sys.exit(main())
