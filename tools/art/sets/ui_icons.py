"""Every icon the tables name, generated from glyphs (icons/glyphs.py) on frames (icons/frames.py):

- "UI/SkillIcon/<sprite>": battle skills and talents (the tables' `sprite`), round frames coloured by
  kind (physical red-orange, magic blue-violet, soul green-teal, passive gold);
- "UI/ClickIcon/<sprite>": click skills, round frames;
- "UI/EffectIcon/<type>": effect types, discs coloured by stat group;
- "UI/AchievementIcon/<key>": achievements, medals coloured by achievement type;
- "UI/Source/top_bar_<type>": the five currencies (gold, crystal, skp, soul, leaf);
- "UI/ItemIcon/<key>": equipment and scrolls, and the spirits' "Spirit-<A|B|C><1-4>-<lines>";
- "UI/TabIcon/<panel>": the six main panels; "UI/ButtonIcon/<name>": the bars' buttons.

Rows are read from assets/config, so a new row without a glyph fails the build with its name.
"""
import csv
import os

from artkit import palette as pal
from icons import frames as fr, glyphs as g

CONFIG = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "config"))

PHYS, MAGIC, SOUL, PASSIVE = pal.PHYSICAL, pal.MAGIC, pal.SOUL_KIND, pal.PASSIVE


def rows(table):
    with open(os.path.join(CONFIG, table + ".tsv"), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def G(name, **kw):
    fn = g.GLYPHS[name] if name in g.GLYPHS else getattr(g, name)
    return (lambda s: fn(s, **kw)) if kw else fn


# Battle-skill and talent sprites: (glyph, kind colour).
SKILLS = {
    "mee1": (G("slash"), PHYS), "mee2": (G("heavy_blow"), PHYS), "ball1": (G("fireball"), MAGIC),
    "ball2": (G("missiles"), MAGIC), "atk": (G("sword"), PHYS), "crt": (G("star_burst"), PHYS),
    "pen": (G("arrow"), PHYS), "str": (G("fist"), PHYS), "hit": (G("target"), PHYS),
    "mag": (G("staff"), MAGIC), "mad": (G("shield", colour=g.VIOLET, emblem="star"), MAGIC),
    "int": (G("book"), MAGIC), "cd": (G("hourglass"), MAGIC), "res": (G("rune"), MAGIC),
    "soul": (G("flame"), SOUL), "survive": (G("shield", colour=g.TEAL, emblem="plus"), SOUL),
    "com": (G("heart"), SOUL), "hp": (G("heart", plus=True), SOUL),
    "arm": (G("armour"), PASSIVE), "def": (G("shield"), PASSIVE), "avd": (G("wing"), PASSIVE),
    "dex": (G("feather"), PASSIVE), "exlow": (G("up_arrow"), PASSIVE), "no": (G("kettlebell"), PASSIVE),
    "tl-level": (G("crown"), PASSIVE), "tl-basic-str": (G("fist"), PHYS), "tl-basic-int": (G("book"), MAGIC),
    "tl-basic-com": (G("heart"), SOUL), "tl-basic-dex": (G("feather"), PASSIVE),
    "tl-gold": (G("coin"), PASSIVE), "tl-exp": (G("up_arrow"), PASSIVE), "tl-soul": (G("flame"), SOUL),
    "tl-crystal": (G("gem"), PASSIVE), "tl-offline": (G("moon"), PASSIVE),
    "tl-spirit-crystal": (G("gem", colour=g.TEAL), SOUL), "tl-spirit-max": (G("spirit"), SOUL),
    "tl-leaf-get": (G("leaf"), PASSIVE), "tl-leaf-max": (G("leaves_stack"), PASSIVE),
    "tl-defalt-lv": (G("flame", eyes=True), SOUL), "tl-grow": (G("tree"), SOUL),
    "tl-map": (G("map_pin"), PASSIVE), "tl-battle-crt": (G("star_burst", colour=g.RED), PHYS),
    "tl-village-gold": (G("pouch"), PASSIVE), "tl-village-time": (G("clock"), PASSIVE),
    "tl-village-rebuild": (G("anvil"), PASSIVE), "tl-dmg-animal": (G("paw"), PHYS),
    "tl-dmg-plant": (G("sprout"), PHYS), "tl-dmg-inorganic": (G("rock"), PHYS),
    "tl-dmg-orc": (G("helmet"), PHYS), "tl-dmg-ghost": (G("ghost"), PHYS), "tl-dmg-small": (G("double"), PHYS),
    "tl-dmg-middle": (G("crossed_swords"), PHYS), "tl-dmg-big": (G("heavy_blow"), PHYS),
}

CLICKS = {
    "atk": (G("sword"), PHYS), "mag2": (G("staff"), MAGIC), "auto": (G("auto_click"), PASSIVE),
    "hit": (G("target"), PHYS), "crt": (G("star_burst"), PHYS), "pen": (G("arrow"), PHYS),
    "crtdmg": (G("star_burst", colour=g.RED), PHYS), "nodef": (G("shield", emblem="crack"), PHYS),
    "noarm": (G("spikes"), PHYS), "double": (G("double"), PHYS), "animal": (G("paw"), SOUL),
    "plant": (G("sprout"), SOUL), "matter": (G("rock"), SOUL), "humanoid": (G("helmet"), SOUL),
    "supernatural": (G("ghost"), SOUL),
}

OFFENCE, DEFENCE, ARCANE, VITAL, SPECIAL = PHYS, "#4E9BE0", MAGIC, pal.SOUL_KIND, pal.GOLD
EFFECTS = {
    "Str": (G("fist"), OFFENCE), "Int": (G("book"), ARCANE), "Com": (G("heart"), VITAL),
    "Dex": (G("feather"), SPECIAL), "Atk": (G("sword"), OFFENCE), "Mag": (G("staff"), ARCANE),
    "Def": (G("shield"), DEFENCE), "Mad": (G("shield", colour=g.VIOLET, emblem="star"), DEFENCE),
    "Crt": (G("star_burst"), OFFENCE), "Amr": (G("armour"), DEFENCE), "Pen": (G("arrow"), OFFENCE),
    "Hit": (G("target"), OFFENCE), "Avd": (G("wing"), SPECIAL), "Res": (G("rune"), DEFENCE),
    "HpRec": (G("heart", plus=True), VITAL), "CdRed": (G("hourglass"), ARCANE), "Hp": (G("heart"), VITAL),
    "HuoYao": (G("bomb"), OFFENCE), "ShenTou": (G("drop"), ARCANE), "DianXue": (G("needle"), OFFENCE),
    "FuWen": (G("rune", colour=g.VIOLET), ARCANE), "TuDu": (G("potion"), VITAL),
    "KangZhen": (G("shield", emblem="bolt"), DEFENCE), "JianCi": (G("spikes"), DEFENCE),
    "BaoHu": (G("shield", emblem="plus"), DEFENCE), "ShouZHua": (G("claw"), OFFENCE),
    "FanGuang": (G("sun"), SPECIAL), "ZhuiZong": (G("homing"), ARCANE), "JiZhong": (G("eye"), SPECIAL),
    "NoArm": (G("shield", colour="#A9B4C4", emblem="crack"), OFFENCE), "ItemSkill": (G("scroll_paper"), SPECIAL),
    "Null": (G("null_mark"), pal.DISABLED),
}

ACHIEVEMENT_TYPES = {"Adventure": "#5DBB63", "Battle": "#E0524F", "Player": "#4E9BE0", "Shop": "#F2A93B"}
# By the achievement's target (areas and monsters) or, for the others, by key.
ACHIEVEMENT_TARGETS = {
    "Animal": G("paw"), "Plant": G("sprout"), "Matter": G("rock"), "Humanoid": G("helmet"),
    "Supernatural": G("ghost"), "Slime": G("spirit"), "Wolf": G("paw", colour="#9AA3B0"),
    "Mushroom": G("sprout"), "Treant": G("tree"), "Golem": G("rock", colour="#8E8577"), "Skeleton": G("skull"),
    "Ghost": G("ghost"), "Guardian": G("rune"), "Bandit": G("crossed_swords"), "Archer": G("bow"),
    "Harpy": G("wing", colour="#F5C08F"), "BanditChief": G("crown"),
    # The later areas' monsters: their base's glyph in their own colour where it has one.
    "Ghoul": G("skull"), "CarrionCrow": G("wing", colour="#4A4E6A"), "Poltergeist": G("ghost", colour="#DDF5E6"),
    "ScarecrowLord": G("tree"), "RockSlime": G("rock", colour="#9AA3B8"), "CrystalGolem": G("gem", colour="#C8A8F0"),
    "LampGhost": G("ghost", colour="#FFF1C4"), "DeepTitan": G("rune", colour=pal.GOLD),
    "WindWolf": G("paw", colour="#DCE8F2"), "StormHarpy": G("wing", colour="#5A7FC0"),
    "ThornCap": G("spikes", colour="#C77A2E"), "HarpyQueen": G("crown"), "Nomad": G("crossed_swords"),
    "NomadArcher": G("bow"), "DireWolf": G("claw"), "Warlord": G("helmet", colour="#C9A040"),
    "SandSlime": G("drop", colour="#F0A85A"), "Mummy": G("skull"), "SandWraith": G("ghost", colour="#F6DCA8"),
    "SphinxGuardian": G("rune", colour="#E2B45C"), "BogSlime": G("drop", colour="#5FB89A"),
    "PoisonCap": G("potion", colour="#9B59B6"), "BogGhoul": G("skull"), "BogTreant": G("tree"),
    "Pirate": G("sword"), "PirateGunner": G("bomb"), "SeaSlime": G("drop", colour="#5A9CF0"),
    "PirateCaptain": G("crown"), "FrostWolf": G("paw", colour="#B4D4F0"), "IceGolem": G("gem", colour="#BFEFFF"),
    "FrostWraith": G("ghost", colour="#B8C6FF"), "FrostGiant": G("shield", colour="#A8C4E0", emblem="star"),
    "EmberSlime": G("flame", colour="#FF8A3A"), "LavaGolem": G("rock", colour="#5E4A4A"),
    "DragonCultist": G("staff", orb="#FF7A2E"), "ElderDragon": G("flame", colour="#E0524F", eyes=True),
}
ACHIEVEMENT_KEYS = {
    13: G("up_arrow"), 14: G("skill_star", colour=pal.GOLD), 15: G("coin_stack"), 16: G("flame"),
    17: G("leaves_stack"), 18: G("gem"), 19: G("book"), 20: G("moon"), 21: G("play_ad"), 22: G("skill_tree"),
    23: G("skill_star"), 24: G("flame", eyes=True), 25: G("spirit"), 26: G("eye"), 27: G("skull"),
    28: G("bomb"), 29: G("star_burst", colour=g.RED), 30: G("sword"), 31: G("staff"), 32: G("target"),
    33: G("potion"), 34: G("flag", colour=g.VIOLET), 52: G("anvil"), 53: G("sword", colour="#FFD54A"),
    54: G("anvil"), 55: G("armour"), 56: G("ring"), 57: G("pendant"), 58: G("scroll_paper"),
    59: G("spirit"), 60: G("spirit"), 61: G("two_spirits"), 62: G("trinity"),
}

CURRENCIES = {
    "gold": G("coin"), "crystal": G("gem"), "skp": G("skill_star"), "soul": G("flame", colour=pal.SOUL, eyes=True),
    "leaf": G("leaf"),
}

TABS = {"Status": G("hero_bust"), "Skill": G("skill_tree"), "Battle": G("crossed_swords"),
        "Village": G("house"), "Book": G("book", colour="#9A5B3C"), "Map": G("map_pin")}

BUTTONS = {"btnRow": G("arrow_right"), "btnNew": G("new_burst"), "Settings": G("gear"),
           "MoneyTree": G("tree"), "CrystalShop": G("plus", colour=pal.CRYSTAL), "FirstPay": G("gift"),
           "LoginBonus": G("calendar"), "LimitPack": G("bag_clock"), "Plus": G("plus"),
           "Active": G("clock")}

ITEM_TYPES = {"Weapon": G("sword"), "Armor": G("armour"), "Accessory": G("ring"), "Scroll": G("scroll_paper")}
ITEMS = {"wp-zhihu": G("sword", colour="#D9C9A8"), "wp-tiejian": G("sword"), "wp-longya": G("sword", colour="#FFD54A"),
         "am-hujia": G("armour", colour="#B98552"), "am-tiejia": G("armour"), "as-diaozhui": G("pendant"),
         "as-jiezhi": G("ring")}

SPIRIT_COLOURS = {"1": g.TEAL, "2": g.PINK, "3": "#F2C14E", "4": g.VIOLET}


def spirit_icon(letter, digit, lines):
    colour = SPIRIT_COLOURS[digit]

    def draw(s):
        if letter == "A":
            g.spirit_body(s, 64, 68, 36, colour)
        elif letter == "B":
            g.flame(s, colour, eyes=True)
        else:
            g.spirit_body(s, 64, 70, 30, colour)
            for x in (40, 88):
                g.fill(s, g.sh.blob(x, 44, 12, 9, 8), colour)
        if int(lines) >= 2:
            g.sparkle(s, 100, 30, 10, "#FFF3B0")
            g.sparkle(s, 26, 90, 7, "#FFF3B0")
        if int(lines) >= 3:
            with s.group(transform="translate(64 22) scale(0.42) translate(-64 -64)"):
                g.crown(s)

    return draw


def need(table, name, key):
    if key not in table:
        raise KeyError(f"no icon glyph for {name} '{key}': add it to tools/art/sets/ui_icons.py")
    return table[key]


def build(out):
    for folder in ("SkillIcon", "ClickIcon", "EffectIcon", "AchievementIcon", "Source", "ItemIcon",
                   "TabIcon", "ButtonIcon"):
        out.own(f"sprites/UI/{folder}")
    sprites = {}
    for table in ("SkillBattle", "SkillTalent"):
        for r in rows(table):
            sprites.setdefault(r["sprite"], table)
    for sprite in sprites:
        glyph, kind = need(SKILLS, "skill sprite", sprite)
        out.svg(f"UI/SkillIcon/{sprite}", fr.round_frame(glyph, kind))
    for sprite in dict.fromkeys(r["sprite"] for r in rows("Click")):
        glyph, kind = need(CLICKS, "click sprite", sprite)
        out.svg(f"UI/ClickIcon/{sprite}", fr.round_frame(glyph, kind))
    for r in rows("EfType"):
        glyph, colour = need(EFFECTS, "effect type", r["key"])
        out.svg(f"UI/EffectIcon/{r['key']}", fr.disc(glyph, colour))
    for r in rows("Achievement"):
        colour = ACHIEVEMENT_TYPES[r["achievementType"]]
        target = r["target"]
        inner = None
        if target in pal.AREAS:
            area = pal.AREAS[target]
            glyph, inner = G("flag", colour=area.accent if target != "Hill" else g.RED), (area.sky_top, area.ground)
        elif target in ACHIEVEMENT_TARGETS:
            glyph = ACHIEVEMENT_TARGETS[target]
        else:
            glyph = need(ACHIEVEMENT_KEYS, "achievement", int(r["key"].split("_")[-1]))
        out.svg(f"UI/AchievementIcon/{r['key']}", fr.medal(glyph, colour, inner))
    for name, glyph in CURRENCIES.items():
        out.svg(f"UI/Source/top_bar_{name}", fr.big(glyph))
    for r in rows("Item"):
        glyph = ITEMS.get(r["key"]) or need(ITEM_TYPES, "item type", r["itemType"])
        if r["itemType"] == "Scroll":
            skill = r["key"].split("-", 1)[1]
            kind = SKILLS.get(skill, (None, MAGIC))[1]
            out.svg(f"UI/ItemIcon/{r['key']}", scroll_icon(kind))
        else:
            out.svg(f"UI/ItemIcon/{r['key']}", fr.big(glyph))
    for letter in "ABC":
        for digit in "1234":
            for lines in "123":
                out.svg(f"UI/ItemIcon/Spirit-{letter}{digit}-{lines}", fr.big(spirit_icon(letter, digit, lines), 1.2))
    for name, glyph in TABS.items():
        out.svg(f"UI/TabIcon/{name}", fr.big(glyph))
    for name, glyph in BUTTONS.items():
        out.svg(f"UI/ButtonIcon/{name}", fr.big(glyph))


def scroll_icon(kind):
    """A skill scroll: the paper with a wax seal of the skill's kind."""
    def draw(s):
        g.scroll_paper(s)
        s.circle(86, 84, 16, fill=g.sh.shade(s, kind), stroke=pal.outline(kind), width=g.W)
        s.path(g.sh.star(86, 84, 8, 3.5, 5), fill="#FFF3B0")
    return fr.big(draw)
