#!/usr/bin/env python3
"""CPU of a headless game hour, one build beside another, in pairs.

Runs `ashvale --headless --seconds S --offline --seed N` of the build under test and of a
reference build (another checkout built the same way) in turn, A B A B ..., each in a fresh data
folder, and takes each run's user + system CPU from the operating system (wait4). Prints every
pair, the median CPU of each build, the median of the pairs' ratios and how much faster that
is, and the state line each build printed (the same seed plays the same game in one build).

    python3 bench/headless_hour.py --build build --reference ../base/build [--pairs 9]

A whole process is timed, start-up and saves included; the machine is shared, so quote the
medians and the ratio, never a single run.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile


def run(build, seconds, seed):
    data = tempfile.mkdtemp(prefix="ashvale-hour-")
    try:
        proc = subprocess.Popen(
            [os.path.join(build, "ashvale"), "--headless", "--seconds", str(seconds), "--offline",
             "--seed", str(seed), "--data-dir", data],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        out = proc.stdout.read()
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        if proc.returncode != 0:
            raise SystemExit(f"headless_hour: {build} exited with {proc.returncode}")
        return usage.ru_utime + usage.ru_stime, out.strip()
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--reference", required=True, help="the other build folder")
    parser.add_argument("--pairs", type=int, default=9)
    parser.add_argument("--seconds", type=float, default=3600)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    run(args.build, 10, args.seed)  # warm the caches of both
    run(args.reference, 10, args.seed)
    a, b, states = [], [], {}
    print(f"{'pair':>4} {'build s':>9} {'reference s':>12} {'ratio':>7}")
    for i in range(args.pairs):
        ca, sa = run(args.build, args.seconds, args.seed)
        cb, sb = run(args.reference, args.seconds, args.seed)
        a.append(ca)
        b.append(cb)
        states.setdefault("build", set()).add(sa)
        states.setdefault("reference", set()).add(sb)
        print(f"{i + 1:>4} {ca:>9.2f} {cb:>12.2f} {ca / cb:>7.3f}", flush=True)
    ratio = statistics.median(x / y for x, y in zip(a, b))
    print(f"median CPU: build {statistics.median(a):.2f} s, reference {statistics.median(b):.2f} s;"
          f" median ratio {ratio:.3f} ({1 / ratio:.2f}x as fast)")
    for name, lines in states.items():
        print(f"{name}: {' | '.join(sorted(lines))}")


if __name__ == "__main__":
    main()
