"""Where art sets put their files: a map of paths (relative to assets/) to text.

Sets call out.svg("Creatures/Slime/Body", svg) for "assets/sprites/Creatures/Slime/Body.svg",
out.json("art/rigs/Slime", data) for "assets/art/rigs/Slime.json". build.py then writes the
files or checks that the committed ones are the same.
"""
import json


class Output:
    def __init__(self):
        self.files = {}  # path under assets/ -> text
        self.owned = []  # folders under assets/ whose every file a set makes

    def _put(self, path, text):
        if path in self.files:
            raise ValueError(f"'{path}' is made twice")
        self.files[path] = text

    def svg(self, sprite_path, svg):
        """A sprite by its sprite path (as Sprites::Load takes it, no extension)."""
        self._put(f"sprites/{sprite_path}.svg", svg.text())

    def json(self, path, data):
        """A JSON data file by its path under assets/ (no extension); keys keep their order."""
        self._put(f"{path}.json", json.dumps(data, indent=1, ensure_ascii=False) + "\n")

    def own(self, folder):
        """Declares that every file under assets/<folder>/ comes from the sets (stale ones fail
        the check)."""
        self.owned.append(folder.rstrip("/"))
