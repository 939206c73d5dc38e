#!/usr/bin/env python3
"""Writes the game's tables (assets/config/*.tsv) and config.json from the readable data
in this folder. Run from anywhere: python3 tools/tables/generate.py"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from config_fields import CONFIG  # noqa: E402
from schema import TABLES  # noqa: E402
from writer import write_table  # noqa: E402
import content  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "config"))


def main():
    os.makedirs(OUT, exist_ok=True)
    tables = content.build()
    for name in TABLES:
        write_table(OUT, name, tables.get(name, []))
    with open(os.path.join(OUT, "config.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(CONFIG, f, ensure_ascii=False, indent=2)
        f.write("\n")
    print(f"wrote {len(TABLES)} tables to {OUT}")


if __name__ == "__main__":
    main()
