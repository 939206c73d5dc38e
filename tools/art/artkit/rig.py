"""Cut-out rigs in art space: parts drawn on one sheet, written as part sprites and a rig file.

A creature is drawn in creature space: pixels at the 1080 x 1920 canvas scale, y down, the
origin between the feet. Each part gets a box (what its sprite covers, in creature space) and
a joint (the point it turns around). The rig file (see src/engine/animation/rig.h) receives
the joints as pivots and positions relative to the parent's joint, y up; the root sits at the
centre of the creature's box.
"""
import math

from .svg import Svg, num

# Battle art is drawn at its on-screen size: with the stage host's fitting rule a stage
# background 1080 px wide at this scale fills the 1080 px canvas (see docs/art.md).
PPU = round(1080 / 1.9, 2)


class Part:
    def __init__(self, name, parent, box, joint, sprite):
        self.name, self.parent, self.box, self.joint, self.sprite = name, parent, box, joint, sprite
        self.path = None
        self.rest = (0, 0)
        self.rotation = 0
        self.scale = (1, 1)
        self.active = True


class Clip:
    def __init__(self, creature, name, length, loop):
        self.c, self.name, self.length, self.loop = creature, name, length, loop
        self.curves = []
        self.events = []
        self.sprite_keys = None

    def _curve(self, part, prop, keys):
        path = "" if part is None else self.c.parts[part].path
        self.curves.append({"path": path, "property": prop,
                            "keys": [[round(t, 3), round(v, 3)] for t, v in keys]})
        return self

    def move(self, part, keys):
        """keys: (time, dx, dy) in pixels from the part's rest, y up (drawing pixels: a scaled
        creature moves as far as its size)."""
        p = self.c.parts[part]
        if self.c.k != 1:
            keys = [(t, dx * self.c.k, dy * self.c.k) for t, dx, dy in keys]
        self._curve(part, "PositionX", [(t, p.rest[0] + dx) for t, dx, _ in keys])
        return self._curve(part, "PositionY", [(t, p.rest[1] + dy) for t, _, dy in keys])

    def rot(self, part, keys):
        """keys: (time, degrees from rest), counter-clockwise (a raise for a right-facing arm)."""
        p = self.c.parts[part]
        return self._curve(part, "RotationZ", [(t, p.rotation + d) for t, d in keys])

    def scale(self, part, keys):
        """keys: (time, sx, sy) as factors of the rest scale."""
        p = self.c.parts[part]
        self._curve(part, "ScaleX", [(t, p.scale[0] * sx) for t, sx, _ in keys])
        return self._curve(part, "ScaleY", [(t, p.scale[1] * sy) for t, _, sy in keys])

    def alpha(self, keys):
        return self._curve(None, "ColorA", keys)

    def active(self, part, keys):
        return self._curve(part, "Active", keys)

    def sprites(self, part, keys):
        """keys: (time, sprite variant name of the part, or None for its own sprite)."""
        p = self.c.parts[part]
        self.sprite_keys = {"path": p.path, "keys": [
            [round(t, 3), p.sprite if v is None else self.c.variant_path(part, v)] for t, v in keys]}
        return self

    def event(self, t, function, string=None):
        e = {"time": round(t, 3), "function": function}
        if string:
            e["string"] = string
        self.events.append(e)
        return self

    def data(self):
        d = {"name": self.name, "length": self.length, "loop": self.loop, "curves": self.curves}
        if self.sprite_keys:
            d["sprites"] = self.sprite_keys
        if self.events:
            d["events"] = sorted(self.events, key=lambda e: e["time"])
        return d


class Creature:
    """Collects a creature's parts, sprite variants and clips, then writes them.

    k scales the whole creature: it is drawn, boxed, jointed and moved in its base's pixels
    and written k times as big (outlines keep their canvas width), so a variant of another
    size shares its base's drawing code and clips."""

    def __init__(self, key, size, folder="Creatures", k=1):
        self.key, self.folder, self.k = key, folder, k
        self.size = size if k == 1 else (round(size[0] * k), round(size[1] * k))
        self.parts = {}
        self.order = []
        self.svgs = {}
        self.clips = []
        self.anchors = {}
        self.info = {}

    def sprite_path(self, name):
        return f"{self.folder}/{self.key}/{name}"

    def variant_path(self, part, variant):
        return self.sprite_path(f"{part}{variant}")

    def _pt(self, p):
        return p if self.k == 1 else (round(p[0] * self.k, 1), round(p[1] * self.k, 1))

    def _box(self, box):
        if self.k == 1:
            return box
        x0, y0, x1, y1 = box
        k = self.k
        return (math.floor(x0 * k), math.floor(y0 * k), math.ceil(x1 * k), math.ceil(y1 * k))

    def _sheet(self, box, draw):
        x0, y0, x1, y1 = box
        s = Svg(x1 - x0, y1 - y0)
        if self.k == 1:
            with s.group(transform=f"translate({-x0} {-y0})"):
                draw(s)
        else:
            s.stroke_scale = 1 / self.k
            with s.group(transform=f"translate({num(-x0)} {num(-y0)}) scale({num(self.k, 3)})"):
                draw(s)
        return s

    def part(self, name, parent, box, joint, draw, active=True):
        """A part with a picture. box = (x0, y0, x1, y1) and joint = (x, y) in creature space;
        draw(svg) paints in creature space. active=False hides it until a clip shows it."""
        p = Part(name, parent, self._box(box), self._pt(joint), self.sprite_path(name))
        p.active = active
        self.svgs[p.sprite] = self._sheet(p.box, draw)
        return self._add(p)

    def bone(self, name, parent, joint):
        return self._add(Part(name, parent, None, self._pt(joint), ""))

    def variant(self, part, variant, draw):
        """Another picture for a part (same box), swapped in by clips."""
        p = self.parts[part]
        self.svgs[self.variant_path(part, variant)] = self._sheet(p.box, draw)

    def _add(self, p):
        if p.name in self.parts:
            raise ValueError(f"{self.key}: part {p.name} twice")
        if p.parent and p.parent not in self.parts:
            raise ValueError(f"{self.key}: parent {p.parent} of {p.name} comes later")
        parent = self.parts.get(p.parent)
        origin = parent.joint if parent else (0, -self.size[1] / 2)
        p.path = f"{parent.path}/{p.name}" if parent else p.name
        p.rest = (p.joint[0] - origin[0], -(p.joint[1] - origin[1]))
        self.parts[p.name] = p
        self.order.append(p.name)
        return p

    def clip(self, name, length, loop):
        c = Clip(self, name, length, loop)
        self.clips.append(c)
        return c

    def anchor(self, name, x, y):
        """A named point in creature space (stored from the root, y up)."""
        x, y = self._pt((x, y))
        self.anchors[name] = [round(x, 1), round(-(y + self.size[1] / 2), 1)]

    def write(self, out):
        for path, svg in self.svgs.items():
            out.svg(path, svg)
        parts = []
        for name in self.order:
            p = self.parts[name]
            d = {"name": name}
            if p.parent:
                d["parent"] = p.parent
            if p.sprite:
                x0, y0, x1, y1 = p.box
                d["sprite"] = p.sprite
                d["pivot"] = [round((p.joint[0] - x0) / (x1 - x0), 4),
                              round((y1 - p.joint[1]) / (y1 - y0), 4)]
            d["position"] = [round(p.rest[0], 1), round(p.rest[1], 1)]
            if not p.active:
                d["active"] = False
            parts.append(d)
        data = {"name": self.key, "pixelsPerUnit": PPU, "size": list(self.size),
                "anchors": self.anchors, "info": self.info, "parts": parts,
                "clips": [c.data() for c in self.clips]}
        out.json(f"art/rigs/{self.key}", data)
