#!/usr/bin/python3
"""Writes lettering.py: the outlines of the few letters the title logos spell, taken once from
the Noto Sans CJK Bold faces (SIL Open Font License) so the art build itself needs no fonts and
stays reproducible on any machine. Run only when a logo's words change:

    /usr/bin/python3 tools/art/title/extract_lettering.py   # needs Debian's python3-fonttools

Each entry is (advance, contours) in font units (1000 per em, y up); a contour is a list of
commands ("M", x, y), ("L", x, y), ("C", x1, y1, x2, y2, x, y), ("Z",).
"""
import os

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTCollection

FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
# Face of the collection by the language whose letter shapes it draws.
FACES = {"JP": 0, "KR": 1, "SC": 2, "TC": 3}
# The words of the logos, by the face that draws them.
WORDS = {
    "SC": ["灰谷"],
    "TC": ["灰谷"],
    "JP": ["アッシュヴェイル"],
    "KR": ["애시베일"],
    "SC-latin": ["ASHVALE"],
}


class _Recorder(BasePen):
    def __init__(self, glyphs):
        super().__init__(glyphs)
        self.commands = []

    def _moveTo(self, p):
        self.commands.append(("M", round(p[0]), round(p[1])))

    def _lineTo(self, p):
        self.commands.append(("L", round(p[0]), round(p[1])))

    def _curveToOne(self, a, b, c):
        self.commands.append(("C", *(round(v) for pt in (a, b, c) for v in pt)))

    def _closePath(self):
        self.commands.append(("Z",))


def main():
    fonts = TTCollection(FONT).fonts
    out = {}
    for face, words in WORDS.items():
        font = fonts[FACES[face.split("-")[0]]]
        glyphs = font.getGlyphSet()
        cmap = font.getBestCmap()
        for word in words:
            for ch in word:
                name = cmap[ord(ch)]
                pen = _Recorder(glyphs)
                glyphs[name].draw(pen)
                out[(face.split("-")[0], ch)] = (glyphs[name].width, pen.commands)
    lines = ['"""Letter outlines for the title logos, written by extract_lettering.py (do not edit)."""',
             "", "GLYPHS = {"]
    for (face, ch), (adv, cmds) in sorted(out.items()):
        lines.append(f"    ({face!r}, {ch!r}): ({adv}, [")
        for c in cmds:
            lines.append(f"        {c!r},")
        lines.append("    ]),")
    lines.append("}")
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "lettering.py"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
