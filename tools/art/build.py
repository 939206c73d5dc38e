#!/usr/bin/env python3
"""Makes the game's art files (SVG sprites and art data) from the sets in tools/art/sets/.

    python3 tools/art/build.py              # regenerate assets/ in place
    python3 tools/art/build.py --out DIR    # write into DIR instead (DIR takes assets/' layout)
    python3 tools/art/build.py --check      # fail when a committed file differs or is stale

Each module of sets/ defines build(out) and adds its files to out (artkit.output.Output).
Output is deterministic: the same sources always give the same bytes.
"""
import argparse
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from artkit.output import Output  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


def collect(only=None):
    out = Output()
    names = sorted(f[:-3] for f in os.listdir(os.path.join(HERE, "sets"))
                   if f.endswith(".py") and not f.startswith("_"))
    for name in names:
        if only and name not in only:
            continue
        importlib.import_module(f"sets.{name}").build(out)
    return out


def write(out, root):
    changed = 0
    for rel, text in sorted(out.files.items()):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        try:
            with open(path, encoding="utf-8", newline="") as f:
                if f.read() == text:
                    continue
        except FileNotFoundError:
            pass
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        changed += 1
    for stale in stale_files(out, root):
        os.remove(os.path.join(root, stale))
        changed += 1
    return changed


def stale_files(out, root):
    found = []
    for folder in out.owned:
        base = os.path.join(root, folder)
        for dirpath, _, files in os.walk(base):
            for f in files:
                rel = os.path.relpath(os.path.join(dirpath, f), root).replace(os.sep, "/")
                if rel not in out.files:
                    found.append(rel)
    return sorted(found)


def check(out, root):
    problems = []
    for rel, text in sorted(out.files.items()):
        try:
            with open(os.path.join(root, rel), encoding="utf-8", newline="") as f:
                if f.read() != text:
                    problems.append(f"differs: {rel}")
        except FileNotFoundError:
            problems.append(f"missing: {rel}")
    problems += [f"stale (no set makes it): {rel}" for rel in stale_files(out, root)]
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=ASSETS, help="assets folder to write (default: the repo's)")
    ap.add_argument("--check", action="store_true", help="compare instead of writing")
    ap.add_argument("--only", nargs="*", help="only these sets (module names)")
    args = ap.parse_args()
    out = collect(args.only)
    if args.check:
        problems = check(out, args.out)
        for p in problems:
            print(p, file=sys.stderr)
        if problems:
            print(f"{len(problems)} art file(s) out of date: run python3 tools/art/build.py",
                  file=sys.stderr)
            return 1
        print(f"{len(out.files)} art files up to date")
        return 0
    changed = write(out, args.out)
    print(f"{len(out.files)} art files, {changed} written or removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
