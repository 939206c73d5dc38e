"""The UI-text table: every text key the code uses, read from the files in ui/."""
import glob
import os

import pay
from lang import ui

HERE = os.path.dirname(os.path.abspath(__file__))
LANGS = ["sc", "tc", "jp", "en", "kr", "ru"]


def read_texts():
    texts = {}
    for path in sorted(glob.glob(os.path.join(HERE, "ui", "*.txt"))):
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, start=1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                parts = [p.strip() for p in line.split("|")]
                if len(parts) != 7:
                    raise ValueError(f"{path}:{number}: expected a key and six texts")
                key, values = parts[0], parts[1:]
                if key in texts:
                    raise ValueError(f"{path}:{number}: key {key} given twice")
                if any(not v for v in values):
                    raise ValueError(f"{path}:{number}: {key} lacks a translation")
                # "\n" in the files is a line break in the game.
                texts[key] = dict(zip(LANGS, (v.replace("\\n", "\n") for v in values)))
    return texts


def build():
    texts = read_texts()
    missing = [k for k in pay.ui_keys() if k not in texts]
    if missing:
        raise ValueError(f"pay packs name UI texts that are missing: {missing}")
    return {"UiText": [{"key": key, **ui(text)} for key, text in texts.items()]}
