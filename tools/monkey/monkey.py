#!/usr/bin/env python3
"""Soak run: the game under seeded random input, killed and restarted.

Each segment starts the game on the same data folder with its own seed
(derived from --seed and the segment's number), plays a seeded number of
random input events while the game checks its rules every frame, and ends
with SIGKILL. Between segments the profile and preferences must still be
readable (the next start checks them too). A broken rule, a sanitizer
report or any other ending stops the run and prints the command that
repeats the failing segment.

    tools/monkey/monkey.py --binary build/salon --seconds 60
    tools/monkey/monkey.py --binary build-asan/salon --events 1000000 --segment 25000
"""
import argparse
import glob
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

FIGURES = re.compile(
    r"monkey: seed \d+: (\d+) events \(taps (\d+), controls (\d+), rubs (\d+), swipes (\d+), "
    r"long presses (\d+), waits (\d+)\), (\d+) frames, most bubbles (\d+), slowest frame ([\d.]+) ms")
KINDS = ["events", "taps", "controls", "rubs", "swipes", "long presses", "waits", "frames"]
SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|WARNING: ThreadSanitizer")


def check_data(folder):
    damaged = glob.glob(os.path.join(folder, "*.damaged*"))
    if damaged:
        return "kept aside as damaged: " + ", ".join(sorted(os.path.basename(d) for d in damaged))
    prefs = os.path.join(folder, "prefs.json")
    if os.path.exists(prefs):
        try:
            with open(prefs, encoding="utf-8") as f:
                if not isinstance(json.load(f), dict):
                    return "prefs.json is not an object"
        except (OSError, ValueError) as e:
            return f"prefs.json does not read: {e}"
    return ""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", default="build/salon")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--events", type=int, default=10**12, help="stop after this many input events")
    ap.add_argument("--seconds", type=float, default=0, help="stop after this long (the running segment is killed)")
    ap.add_argument("--segment", type=int, default=3000, help="mean events between kills")
    ap.add_argument("--data", default="", help="data folder (default: a fresh temporary one)")
    ap.add_argument("--log", default="", help="folder for each segment's output (default: beside the data)")
    a = ap.parse_args()

    data = a.data or tempfile.mkdtemp(prefix="salon-monkey-")
    logs = a.log or data + "-logs"
    os.makedirs(data, exist_ok=True)
    os.makedirs(logs, exist_ok=True)
    rnd = random.Random(a.seed)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=0")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    totals = dict.fromkeys(KINDS, 0)
    most_bubbles, slowest, kills, segment = 0, 0.0, 0, 0
    start = time.monotonic()
    failure = ""
    while totals["events"] < a.events:
        left = a.seconds - (time.monotonic() - start) if a.seconds else None
        if left is not None and left <= 0:
            break
        seed = a.seed * 100003 + segment
        count = min(a.events - totals["events"], rnd.randint(max(1, a.segment // 2), a.segment * 3 // 2))
        cmd = [a.binary, "--headless", "--offline", "--data-dir", data, "--seed", str(seed),
               "--monkey", str(count), "--monkey-kill"]
        if segment == 0:
            cmd.append("--fresh-data")
        out_path = os.path.join(logs, f"segment-{segment}.txt")
        # the folder as this segment finds it, so a failing segment can be played again alone
        before = data + "-before"
        shutil.rmtree(before, ignore_errors=True)
        shutil.copytree(data, before, ignore=shutil.ignore_patterns("instance.lock", "log.txt*"))
        with open(out_path, "w") as out:
            p = subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT, env=env)
            try:
                rc = p.wait(timeout=left)
                cut = False
            except subprocess.TimeoutExpired:
                p.send_signal(signal.SIGKILL)  # out of time: this kill falls wherever the game is
                rc = p.wait()
                cut = True
        with open(out_path, errors="replace") as f:
            text = f.read()
        m = FIGURES.search(text)
        if m:
            for k, v in zip(KINDS, m.groups()[:8]):
                totals[k] += int(v)
            most_bubbles = max(most_bubbles, int(m.group(9)))
            slowest = max(slowest, float(m.group(10)))
        repeat = " ".join(cmd).replace(" --fresh-data", "").replace(data, before)
        if SANITIZER.search(text):
            failure = f"segment {segment}: a sanitizer report (see {out_path})"
        elif rc != -signal.SIGKILL:
            failure = f"segment {segment}: ended with {rc} instead of SIGKILL (see {out_path})"
        if failure:
            failure += f"\n  repeat (on the data folder as this segment found it; copy it first): {repeat}"
            break
        kills += 1
        bad = check_data(data)
        if bad:
            failure = f"after segment {segment}'s kill: {bad}"
            break
        segment += 1
        if cut:
            break
    took = time.monotonic() - start
    print(f"monkey: seed {a.seed}: {segment + (1 if failure else 0)} segments, {kills} kills, "
          + ", ".join(f"{totals[k]} {k}" for k in KINDS)
          + f"; most bubbles {most_bubbles}, slowest frame {slowest:.1f} ms, {took:.0f} s; data {data}")
    if failure:
        print("monkey: FAILED: " + failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
