#!/usr/bin/env python3
"""Writes the game's tables (assets/config/*.tsv) and config.json from the readable data
in this folder. Run from anywhere: python3 tools/tables/generate.py
With --check it writes nothing and fails when the committed files differ from what it makes
(a table edited by hand would be lost at the next run)."""
import filecmp
import json
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from config_fields import CONFIG  # noqa: E402
from schema import TABLES  # noqa: E402
from writer import write_table  # noqa: E402
import content  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "config"))


def write_all(out):
    os.makedirs(out, exist_ok=True)
    tables = content.build()
    for name in TABLES:
        write_table(out, name, tables.get(name, []))
    with open(os.path.join(out, "config.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(CONFIG, f, ensure_ascii=False, indent=2)
        f.write("\n")


def check():
    with tempfile.TemporaryDirectory() as tmp:
        write_all(tmp)
        names = sorted(os.listdir(tmp))
        differ = [n for n in names
                  if not os.path.exists(os.path.join(OUT, n))
                  or not filecmp.cmp(os.path.join(tmp, n), os.path.join(OUT, n), shallow=False)]
    for n in differ:
        print(f"assets/config/{n} differs from what tools/tables makes: edit the data in "
              f"tools/tables and run generate.py", file=sys.stderr)
    return 1 if differ else 0


def main():
    if "--check" in sys.argv[1:]:
        sys.exit(check())
    write_all(OUT)
    print(f"wrote {len(TABLES)} tables to {OUT}")


if __name__ == "__main__":
    main()
