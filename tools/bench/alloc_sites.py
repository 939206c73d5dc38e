#!/usr/bin/env python3
"""Turns the battle bench's allocation sites into source lines.

    ASHVALE_ALLOC_SITES=/tmp/sites.txt build/bench/battle_bench --benchmark_filter=alive:10
    tools/bench/alloc_sites.py /tmp/sites.txt --frames 3600 --depth 2

Each group is keyed by the first --depth frames of the stack that belong to the game (library
frames, allocator plumbing and the bench's own operator new are skipped), so one line shows who
allocated and from where. Counts are also given per frame when --frames is set.
"""
import argparse
import collections
import os
import re
import subprocess

# Frames that only say how the allocation was made, not who made it.
PLUMBING = re.compile(
    r"^(new_allocator|allocator|alloc_traits|stl_\w+|vector\.tcc|hashtable\w*|unordered_\w+|"
    r"basic_string\w*|shared_ptr\w*|invoke|std_function|move|char_traits|functional_hash|"
    r"unique_ptr|refwrap|new|battle_bench)\.(h|tcc|cpp)")


def read_sites(path):
    sites, lost = [], 0
    with open(path) as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            if parts[0] == "LOST":
                lost = int(parts[1])
            elif parts[0] == "SITE":
                sites.append([int(parts[1]), []])
            else:
                sites[-1][1].append((parts[0], parts[1]))
    return sites, lost


def symbolize(sites):
    """(object, offset) -> [(function, file:line)], innermost first, inlined frames included."""
    by_object = collections.defaultdict(set)
    for _, frames in sites:
        for obj, off in frames:
            by_object[obj].add(off)
    table = {}
    for obj, offsets in by_object.items():
        if not os.path.exists(obj):
            continue
        offsets = sorted(offsets)
        out = subprocess.run(["addr2line", "-a", "-f", "-C", "-i", "-e", obj] + offsets,
                             capture_output=True, text=True, check=False).stdout.splitlines()
        current, function = None, None
        for line in out:
            if re.fullmatch(r"0x[0-9a-f]+", line):
                current, function = (obj, hex(int(line, 16))), None
                table[current] = []
            elif function is None:
                function = line
            else:
                table[current].append((function, line.rsplit("/", 1)[-1]))
                function = None
    return table


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("sites")
    parser.add_argument("--depth", type=int, default=2, help="game frames in each key")
    parser.add_argument("--frames", type=int, default=0, help="measured frames, for per-frame counts")
    parser.add_argument("--top", type=int, default=40)
    args = parser.parse_args()

    sites, lost = read_sites(args.sites)
    table = symbolize(sites)
    groups = collections.Counter()
    for count, frames in sites:
        key = []
        for obj, off in frames:
            for function, where in table.get((obj, hex(int(off, 16))), []):
                if function.startswith("std::") or where.startswith("??") or PLUMBING.match(where):
                    continue
                key.append(f"{function.split('(')[0][-70:]} {where}")
                if len(key) >= args.depth:
                    break
            if len(key) >= args.depth:
                break
        groups[" <- ".join(key) or "(unknown)"] += count

    total = sum(c for c, _ in sites)
    per = (lambda c: f"{c / args.frames:7.2f}/frame ") if args.frames else (lambda c: "")
    print(f"{total} allocations in {len(sites)} stacks" + (f", {lost} not recorded" if lost else ""))
    for key, count in groups.most_common(args.top):
        print(f"{count:8d} {per(count)} {key}")


if __name__ == "__main__":
    main()
