"""The balance model the monster and stage rows of the later areas are tuned with.

It follows the game's own formulas: the hero's stat sheet, the experience curve, the hit and armour
formulas, the boss buff. The idle hero it models fights with the basic strike only (the other
three skills come from scrolls, which cost gold), spends one skill point per level along
IDLE_BUILD and its soul on talents (talent_levels). For the last areas the model's hero also carries what rebirths and the village give
(LATE_HERO). A few figures of the battle's rhythm (walking between targets, how many monsters
strike at once) are measured in the running game and kept in RHYTHM.

`python3 tools/tables/balance.py` prints, per area, the hero the area is tuned for, what its
monsters do to that hero and the time the idle player spends there.
"""
import math

# ---- the intended curve -------------------------------------------------------------------
FIRST_AREA_MINUTES = 15.0
AREA_GROWTH = 1.15  # each area takes a little longer than the one before


def area_minutes(index):
    return FIRST_AREA_MINUTES * AREA_GROWTH ** index


# The hero's level when it leaves each area (the first three areas' rows were set by hand and
# are measured, not tuned, here). Six levels an area keeps the experience per kill growing
# with the curve.
LEVEL_OUT = {"Forest": 18, "Relic": 24, "Bridge": 30, "Village": 36, "Mine": 42, "Hill": 48, "Planum": 54,
             "Oasis": 60, "Swamp": 66, "Island": 72, "IceCave": 78, "DragonCave": 84}

# ---- the hero --------------------------------------------------------------------------------
# One skill point a level, spent in this order: the nodes the basic strike reaches, in the order
# the skill page lists them, as the scripted idle player learns them (the other three skills
# and their branches wait for scrolls, which cost gold).
IDLE_BUILD = ["soul-atk", "arm-low-1", "arm-low-2", "arm-low-3", "arm-w-1", "atk-se-1", "avd-se-1", "cd-se-1",
              "cd-se-2", "arm-low-4", "com-nw-1", "crt-nw-1", "def-s-1", "dex-buff-int-1", "hit-low-1",
              "dex-buff-int-2", "dex-buff-int-3", "hit-low-2", "hit-low-3", "hit-se-1", "hp-rec-ne-1", "hp-rec-w-1",
              "mad-nw-1", "mag-ne-1", "mee1-blood-1", "mee1-blood-2", "mee1-blood-3", "mee1-blood-4",
              "mee1-blood-low-1", "mee1-blood-low-2", "mee1-blood-low-3", "mee1-com-1", "mee1-com-2", "mee1-com-3",
              "mee1-com-4", "mee1-mag-1", "mee1-mag-2", "mee1-mag-3", "mee1-mag-4", "mee1-mag-5", "mee1-slow-1",
              "mee1-slow-2", "mee1-slow-3", "mee1-slow-4", "mee1-week-1", "mee1-week-2", "mee1-week-3", "pen-e-1",
              "pen-e-2", "pen-w-1", "res-sw-1", "res-sw-2", "res-sw-3", "str-n-1", "survive-nw-1", "survive-nw-2"]

# ---- the talents -------------------------------------------------------------------------
# The soul the scripted idle player had earned on its first life when it reached a level (the
# level-up soul with the "tl-soul" bonus and the stages' rewards), measured in its eight-hour
# run; it spends all of it on talents.
SOUL_EARNED = {20: 126, 25: 302, 30: 573, 35: 946, 40: 1226, 45: 1656, 50: 2039, 55: 2606, 60: 3121,
               65: 3691, 70: 4316, 75: 5179, 80: 5777, 85: 6430, 90: 6943, 95: 7905, 100: 9159}


def soul_earned(level):
    levels = sorted(SOUL_EARNED)
    if level <= levels[0]:
        return SOUL_EARNED[levels[0]] * (level / levels[0]) ** 2
    for low, high in zip(levels, levels[1:]):
        if level <= high:
            return SOUL_EARNED[low] + (SOUL_EARNED[high] - SOUL_EARNED[low]) * (level - low) / (high - low)
    return SOUL_EARNED[levels[-1]] * (level / levels[-1]) ** 2


_TALENTS = {}


def talent_levels(soul):
    """The talents' levels once `soul` has been spent as the idle player spends it: whenever
    it can pay, one level for each talent whose next level it pays, round the talent page in
    its order, until none is left it can pay. The level cap ("tl-level") it raises only near
    the cap, which costs little: it is left out."""
    key = int(soul) // 10
    if key in _TALENTS:
        return _TALENTS[key]
    import skills  # the talent rows: order, top level, cost base
    rows = [(k, m, c) for k, _, _, _, m, c in skills.TALENTS if k != "tl-level"]
    rows += [(k, 30, 5) for k, _, _ in skills.DMG] + [(k, 30, 6) for k, _, _ in skills.COMBO]
    levels = {k: 0 for k, _, _ in rows}
    cost = lambda k, c: round(c * 1.18 ** levels[k])
    bank = 0.0
    for _ in range(key):
        bank += 10
        bought = True
        while bought:
            bought = False
            for k, top, c in rows:
                if levels[k] < top and bank >= cost(k, c):
                    bank -= cost(k, c)
                    levels[k] += 1
                    bought = True
    _TALENTS[key] = levels
    return levels


# What the hero of the last areas has beyond the first life's talents: the soul of its
# rebirths (each at the level the first life leaves the Toxic Swamp, with the "tl-soul" bonus
# of that life), also spent on talents, and the equipment's first effects at an item level
# (weapon attack, armour defence and health, accessory magic at about two thirds of their
# limits).
LATE_HERO = {
    "Island": {"rebirths": 1, "item": 10},
    "IceCave": {"rebirths": 1, "item": 20},
    "DragonCave": {"rebirths": 2, "item": 30},
}
ITEM_ATK_PER_LV, ITEM_DEF_PER_LV, ITEM_HP_PER_LV = 2, 2, 3


def exp_next(level):
    """Experience to finish a level: the game's curve and its display rounding."""
    b = round((level ** 3 - (level - 1) ** 3 + 5) + (level * level) * -1.7)
    need = b
    if level >= 16:
        need = b + 20 * level - 300
    if level >= 21:
        need = (level - 20) ** 3 // 3 + need
    if level >= 76:
        need = (level - 75) ** 3 + need
    for low, high, step in ((10, 99, 5), (100, 999, 10), (1000, 9999, 50), (10000, 99999, 100)):
        if low <= need <= high:
            need -= need % step
    if need >= 100000:
        need -= need % 1000
    return need


def exp_between(low, high):
    return sum(exp_next(level) for level in range(low, high))


def level_soul(level):
    return (level - 1) // 5 + level * level // 200 + (level - 130 if level > 130 else 0) + 2


def rebirth_soul(level):
    b = level_soul(level)
    return int(math.sqrt(b) * b * 5) + 30 * b + 200 if level >= 10 else 0


class Hero:
    """The stat sheet at full health (the low-health bonuses are left out)."""

    def __init__(self, level, rates=1.0, talent=0, item=0, dmg=1.0):
        self.level = level
        # The race talents raise the damage to every monster about alike (the idle player
        # raises them in turn).
        self.dmg = dmg
        n = min(len(IDLE_BUILD), max(0, level - 1))
        self.nodes = set(IDLE_BUILD[:n])
        has = self.nodes.__contains__
        L = level
        base = lambda: int(rates * L) + 2 * talent
        self.str = base() + int(0.2 * L * has("str-n-1"))
        self.int = base()
        self.com = base() + int(0.2 * L * has("com-nw-1"))
        self.dex = base()
        self.atk = self.str + 20 * has("soul-atk") + int(0.2 * self.str * has("atk-se-1")) + ITEM_ATK_PER_LV * item
        self.mag = self.int + int(0.1 * self.int * has("mag-ne-1")) + ITEM_ATK_PER_LV * item
        self.df = int(0.5 * self.com) + int(0.1 * self.com * has("def-s-1")) + ITEM_DEF_PER_LV * item
        self.mad = int(0.5 * self.int) + int(0.1 * self.int * has("mad-nw-1")) + ITEM_DEF_PER_LV * item
        self.crt = int(0.25 * self.dex) + 5 * has("crt-nw-1")
        self.amr = 5 * has("arm-w-1")
        self.pen = 5 * (has("pen-w-1") + has("pen-e-1") + has("pen-e-2"))
        self.hit = int(0.2 * self.dex) + 5 * has("hit-se-1")
        self.avd = int(0.2 * self.dex) + 5 * has("avd-se-1")
        self.res = 5 * sum(has(k) for k in ("res-sw-1", "res-sw-2", "res-sw-3"))
        self.hp_rec = 100 * (has("hp-rec-w-1") + has("hp-rec-ne-1"))
        self.cd_red = has("cd-se-1") + has("cd-se-2")
        self.max_hp = 5 * self.com + 2 * self.str + 20 * L + 50 * has("soul-atk") + ITEM_HP_PER_LV * item
        self.week = L * (3 * has("mee1-week-1") + 2 * has("mee1-week-2") + 2 * has("mee1-week-3"))
        self.blood = 0.03 * has("mee1-blood-1") + 0.02 * sum(has(f"mee1-blood-{i}") for i in (2, 3, 4))
        com = (0.5, 0.3, 0.3, 0.3)
        mag = (0.2, 0.2, 0.3, 0.2, 0.2)
        self.strike = self.atk + sum(c * self.com for i, c in enumerate(com, 1) if has(f"mee1-com-{i}")) \
            + sum(c * self.mag for i, c in enumerate(mag, 1) if has(f"mee1-mag-{i}"))
        # Heavy strikes: four times the main hit, three seconds more cool-down.
        self.heavy = sum(c for i, c in enumerate((0.25, 0.15, 0.15, 0.15), 1) if has(f"mee1-slow-{i}"))
        self.cool_down = max(0.5, 1.5 - 0.1 * self.cd_red) + 3 * self.heavy


def armour(a):
    x = float(a)
    if a > 50:
        x = x - (x - 50) * x / (x + 100)
    if x > 70:
        x = x - x * (x - 70) / (x + 150)
    return min(90.0, max(0.0, x))


def hit_rate(hit, avd):
    x = float(hit + 100 - avd)
    if x <= 49:
        x = x + (100 - x) * (50 - x) / (200 - x)
    if x < 20:
        x = x + (100 - x) * (25 - x) / (250 - x)
    return min(100.0, max(10.0, x)) / 100


def strike(hero, mon):
    """Mean damage of one basic strike on the monster: the main hit with its critical share,
    then the level damage of the "week" nodes, which no defence lowers."""
    a = armour(mon["amr"] - hero.pen)
    d = max(1, int((100 - a) * (hero.strike - mon["def"]) / 100))
    crit = min(1.0, (1 - a / 100) * hero.crt / 100)
    return hit_rate(hero.hit, mon["avd"]) * (d * hero.dmg * (1 + crit) * (1 + 3 * hero.heavy) + hero.week)


def monster_hit(hero, mon):
    """Mean damage of one of the monster's hits on the hero."""
    a = armour(hero.amr - mon["pen"])
    if mon["mag"] < mon["atk"]:
        raw = mon["atk"] - hero.df
    else:
        raw = mon["mag"] - hero.mad
    d = max(1, int((100 - a) * raw / 100))
    crit = min(1.0, (1 - a / 100) * mon["crt"] / 100)
    return hit_rate(mon["hit"], hero.avd) * d * (1 + crit) * max(0, mon["attackNum"])


# ---- the battle's rhythm, measured in the running game --------------------------------------
# Measured with the headless battle on the shipped tables (the hero held at a level with the
# skill points of IDLE_BUILD, the boss pressed when ready, five minutes a case):
# - a strike hits several monsters of the crowded groups (groups of 4 to 6 and 3 more after
#   4 s): kills come "cleave" times faster than one target at a time, plus "walk" seconds a
#   kill of walking and spawning (26 to 43 kills a minute at about two strikes a kill, the
#   boss fights included; the idle player's eight-hour run then cleared the areas from the
#   third to the ninth in 0.7 of the minutes a cleave of 1.7 gave, so it is 2.3);
# - the hero takes the blows of about "attackers" monsters at once (37 to 110 hit points a
#   second from groups whose monsters deal 7 to 22 a second each);
# - regeneration and life steal heal "heal" of what the sheet promises (the hero is often
#   full, and life steal stops at the monster's last hit points).
RHYTHM = {"walk": 0.6, "cleave": 2.3, "attackers": 5.0, "heal": 0.6, "search_kills": 20}


RANGED = {"Ghost", "Archer", "Mushroom"}


def presence(base, mon):
    """How much more often than an average monster this one is striking the hero: the ranged
    ones strike from afar at once, fast walkers arrive together, slow ones one by one."""
    if base in RANGED:
        return 1.2
    return 0.6 + 0.4 * mon["speed"]


def kill_seconds(hero, mon):
    strikes = max(1.0, mon["maxHp"] / strike(hero, mon))
    return (hero.cool_down * strikes + RHYTHM["walk"]) / RHYTHM["cleave"]


def healing(hero, mons):
    steal = hero.blood * sum(min(strike(hero, m), m["maxHp"]) for m in mons if not m["hpCannotTaken"]) \
        / len(mons) / hero.cool_down
    return RHYTHM["heal"] * (hero.hp_rec / 5.0 + steal)


def staff_hit(hero, mon, base):
    """Hit points a staff monster takes from the hero per second of a fight, its poison and
    how often it is among the attackers counted."""
    per_hit = monster_hit(hero, mon) + poison_total(hero, mon) * max(mon["atk"], mon["mag"])
    return per_hit / max(1.0, mon["cd"]) * presence(base, mon)


def drain(hero, mons, bases):
    """Hit points per second the hero loses to a staff group, less regeneration and life steal."""
    taken = sum(staff_hit(hero, m, b) for m, b in zip(mons, bases)) / len(mons) * RHYTHM["attackers"]
    return taken - healing(hero, mons)


# ---- the monsters ----------------------------------------------------------------------------
# How each base creature spreads its strength (multipliers of the area's staff figures): hit
# points, attack, magic, defence, magic defence; its skill's cool-down; its speed; its share
# of the rewards.
SHAPE = {
    "Slime": dict(hp=0.8, atk=0.85, mag=0.0, df=0.5, mad=0.5, cd=2.0, speed=0.8, reward=0.85),
    "Wolf": dict(hp=0.85, atk=0.9, mag=0.0, df=0.4, mad=0.4, cd=1.6, speed=1.6, reward=0.95),
    "Mushroom": dict(hp=0.9, atk=0.0, mag=0.9, df=0.5, mad=0.3, cd=2.0, speed=0.7, reward=1.0),
    "Golem": dict(hp=1.3, atk=1.1, mag=0.0, df=1.6, mad=0.4, cd=2.5, speed=0.6, reward=1.1),
    "Skeleton": dict(hp=1.0, atk=1.0, mag=0.0, df=0.8, mad=1.0, cd=2.0, speed=1.1, reward=1.0),
    "Ghost": dict(hp=0.85, atk=0.0, mag=1.1, df=1.6, mad=0.3, cd=2.0, speed=1.3, reward=1.05),
    "Bandit": dict(hp=1.05, atk=1.05, mag=0.0, df=0.8, mad=0.6, cd=2.0, speed=1.2, reward=1.0),
    "Archer": dict(hp=0.8, atk=1.1, mag=0.0, df=0.5, mad=0.6, cd=2.0, speed=1.0, reward=1.0),
    "Harpy": dict(hp=0.85, atk=0.75, mag=0.7, df=0.6, mad=0.8, cd=2.0, speed=1.8, reward=1.05),
}
BOSS_SHAPE = {
    "Treant": dict(atk=1.0, mag=0.0, df=1.0, mad=0.6, cd=3.0, speed=0.5),
    "Guardian": dict(atk=1.0, mag=0.5, df=1.2, mad=0.8, cd=3.5, speed=0.4),
    "Harpy": dict(atk=0.8, mag=0.7, df=0.8, mad=0.9, cd=2.5, speed=1.2),
    "BanditChief": dict(atk=1.1, mag=0.0, df=1.0, mad=0.7, cd=3.0, speed=0.8),
    "ElderDragon": dict(atk=1.1, mag=0.9, df=1.2, mad=1.0, cd=3.0, speed=0.6),
}

# The staff of an area are tuned for the hero who enters it: a monster of shape 1 takes about
# STAFF_STRIKES basic strikes, and a group drains DRAIN_SHARE of the hero's hit points over a
# whole search (SEARCH_KILLS kills) when regeneration and life steal are counted. The boss,
# doubled by its buff, takes BOSS_STRIKES strikes of the hero who reaches the area's second
# stage and costs that hero BOSS_SHARE of its hit points.
STAFF_STRIKES = 2.2
DRAIN_SHARE = 0.5
HEAL_COUNTED = 0.85
BOSS_STRIKES = 14
BOSS_SHARE = 0.6


def landed(hero, mon):
    """The share of a monster's raw damage that reaches the hero: its hit rate, the hero's
    armour and its critical hits."""
    a = armour(hero.amr - mon["pen"])
    crit = min(1.0, (1 - a / 100) * mon["crt"] / 100)
    return hit_rate(mon["hit"], hero.avd) * (1 - a / 100) * (1 + crit)


def poison_total(hero, mon):
    """Damage over time that one hit's poison deals in all: its ticks shrink by the hero's
    resistance each time (at most twenty ticks are counted: the stage's end or a death
    clears it)."""
    res = max(0, min(100, hero.res))
    return sum((1 - res / 100) ** t for t in range(20)) * mon.get("dotAtk", 0) / 100


def solve_attack(hero, mon, defence, target):
    """The attack whose hits, with their poison, deal `target` hit points a hit on average:
    (attack - defence) x the landed share + the poison's share of the attack."""
    share = landed(hero, mon)
    p = poison_total(hero, mon)
    return (target + defence * share) / (share + p)


def blank(**values):
    row = {"maxHp": 1, "atk": 0, "mag": 0, "def": 0, "mad": 0, "crt": 5, "amr": 0, "pen": 0, "hit": 10,
           "avd": 5, "res": 0, "cd": 2.0, "attackNum": 1, "hpCannotTaken": False}
    row.update(values)
    return row


def hero_soul(area, level):
    """The soul the area's hero has spent on talents at a level."""
    late = LATE_HERO.get(area, {})
    soul = soul_earned(level)
    if late.get("rebirths"):
        out = LEVEL_OUT["Swamp"]
        bonus = 1 + 0.05 * talent_levels(soul_earned(out))["tl-soul"]
        soul += late["rebirths"] * rebirth_soul(out) * bonus
    return soul


def area_hero(area, level):
    t = talent_levels(hero_soul(area, level))
    basic = sum(t[k] for k in ("tl-basic-str", "tl-basic-int", "tl-basic-com", "tl-basic-dex")) // 4
    race = sum(t[k] for k in ("tl-dmg-animal", "tl-dmg-plant", "tl-dmg-inorganic", "tl-dmg-orc",
                              "tl-dmg-ghost")) / 5
    # The growth rates the "tl-grow" talent allows are rolled at a rebirth: the first life
    # grows at 1.
    late = LATE_HERO.get(area, {})
    rates = (4 + 0.2 * t["tl-grow"]) / 4 if late.get("rebirths") else 1.0
    return Hero(level, rates, basic, late.get("item", 0), 1 + 0.02 * race)


def exp_bonus(area, level):
    """The "tl-exp" talent's share of experience more."""
    return 1 + 0.05 * talent_levels(hero_soul(area, level))["tl-exp"]


def level_in(area, areas):
    i = areas.index(area)
    return LEVEL_OUT[areas[i - 1]] if i else 1


def search_plan(area, i, hero, probe):
    """Search points a kill and strikes a kill that make the area's searches, one a stage, last
    its intended minutes: the largest search points (fewest kills a search) at which kills of
    STAFF_STRIKES strikes still fill the time, then as many strikes as the time asks."""
    boss_seconds = BOSS_STRIKES * hero.cool_down + BOSS_WALK
    stage_seconds = area_minutes(i) * 60 / STAGES[area] - boss_seconds
    strike_seconds = hero.cool_down / RHYTHM["cleave"]
    base = STAFF_STRIKES * strike_seconds + RHYTHM["walk"] / RHYTHM["cleave"]
    point = next((p for p in (5, 4, 3, 2) if 100 / p * base >= stage_seconds), 1)
    needed = stage_seconds / (100 / point)
    strikes = max(STAFF_STRIKES, (needed - RHYTHM["walk"] / RHYTHM["cleave"]) / strike_seconds)
    return point, strikes


BOSS_WALK = 10
BOSS_HP_OF_STAFF = 4


def tune_area(area, areas, staff, boss, base_of, extra_of):
    """Rows (without texts) for one area's three staff monsters and its boss."""
    i = areas.index(area)
    low, high = level_in(area, areas), LEVEL_OUT[area]
    hero = area_hero(area, low)
    mid = area_hero(area, (low + high) // 2)
    # Staff hit points: strikes of the hero halfway through the area against a shape-1
    # defence, as many as the area's searches need to fill its intended minutes.
    rows = {}
    probe_def = int(0.25 * hero.strike)
    probe = blank(**{"def": probe_def})
    search_point, strikes = search_plan(area, i, mid, probe)
    unit_hp = strikes * strike(mid, probe)
    for key in staff:
        s = SHAPE[base_of[key]]
        row = blank(maxHp=max(1, int(unit_hp * s["hp"])), cd=s["cd"], speed=s["speed"], searchPoint=search_point)
        row["def"] = int(probe_def * s["df"])
        row["mad"] = int(probe_def * s["mad"])
        row.update(extra_of.get(key, {}))
        rows[key] = row
    # Staff attack: solve the drain for one unit of attack above the hero's defence.
    run_seconds = 100 / search_point * sum(kill_seconds(hero, r) for r in rows.values()) / len(rows)
    # Healing is not counted whole: it is steady, while the blows come in bursts when a group
    # arrives all at once.
    budget = (DRAIN_SHARE * hero.max_hp) / run_seconds + HEAL_COUNTED * healing(hero, list(rows.values()))
    mean_power = sum(max(SHAPE[base_of[k]]["atk"], SHAPE[base_of[k]]["mag"]) for k in staff) / len(staff)
    for key, row in rows.items():
        s = SHAPE[base_of[key]]
        per_hit = budget / RHYTHM["attackers"] * row["cd"] / presence(base_of[key], row)
        power = max(s["atk"], s["mag"])
        defence = hero.df if s["atk"] >= s["mag"] else hero.mad
        value = int(solve_attack(hero, row, defence, per_hit * power / mean_power))
        row["atk"] = int(value * s["atk"] / power) if s["atk"] else 0
        row["mag"] = int(value * s["mag"] / power) if s["mag"] else 0
        if row["atk"] == row["mag"]:
            row["mag"] = max(0, row["mag"] - 1)
    # The boss: fought by the hero two levels into the area (after the first stage's search).
    bh = area_hero(area, low + max(1, (high - low) // 4))
    b = BOSS_SHAPE[base_of[boss]]
    brow = blank(cd=b["cd"], speed=b["speed"])
    brow["def"] = int(probe_def * b["df"])
    brow["mad"] = int(probe_def * b["mad"])
    brow.update(extra_of.get(boss, {}))
    # At least BOSS_STRIKES strikes, and never fewer hit points than BOSS_HP_OF_STAFF staff.
    staff_hp = sum(rows[k]["maxHp"] for k in staff) / len(staff)
    brow["maxHp"] = int(max(BOSS_STRIKES * strike(bh, brow) / 2, BOSS_HP_OF_STAFF * staff_hp))
    fight = bh.cool_down * 2 * brow["maxHp"] / strike(bh, brow)
    per_hit = (BOSS_SHARE * bh.max_hp / fight + RHYTHM["heal"] * bh.hp_rec / 5.0) * brow["cd"]
    power = max(b["atk"], b["mag"])
    defence = bh.df if b["atk"] >= b["mag"] else bh.mad
    # The buff adds 15 % and 5 to the attack: the row holds the value before it.
    value = int((solve_attack(bh, brow, defence, per_hit) - 5) / 1.15)
    brow["atk"] = int(value * b["atk"] / power) if b["atk"] else 0
    brow["mag"] = int(value * b["mag"] / power) if b["mag"] else 0
    if brow["atk"] == brow["mag"]:
        brow["mag"] = max(0, brow["mag"] - 1)
    rows[boss] = brow
    # Experience: the levels of the area over its intended minutes, at the rhythm of the
    # hero halfway through it; each stage's boss, tripled by its buff, is worth BOSS_EXP kills.
    per_kill = sum(kill_seconds(mid, rows[k]) for k in staff) / len(staff)
    kills = area_minutes(i) * 60 / per_kill
    need = exp_between(low, high)
    stages = STAGES[area]
    staff_exp = need / (kills + stages * 3 * BOSS_EXP) / exp_bonus(area, (low + high) // 2)
    for key in staff:
        rew = SHAPE[base_of[key]]["reward"]
        rows[key]["exp"] = max(1, round(staff_exp * rew))
        rows[key]["gold"] = max(1, round(staff_exp * rew * GOLD_PER_EXP))
    rows[boss]["exp"] = round(staff_exp * BOSS_EXP)
    rows[boss]["gold"] = round(staff_exp * BOSS_EXP * GOLD_PER_EXP)
    return rows


BOSS_EXP = 10
GOLD_PER_EXP = 0.75
STAGES = {}


def report(areas, rows_of, roster, base_of):
    lines = []
    total = 0.0
    for i, area in enumerate(areas):
        staff, boss = roster(area)
        low, high = level_in(area, areas), LEVEL_OUT[area]
        hero = area_hero(area, low)
        mid = area_hero(area, (low + high) // 2)
        mons = [rows_of[k] for k in staff]
        per_kill = sum(kill_seconds(mid, m) for m in mons) / len(mons)
        need = exp_between(low, high)
        exp_kill = sum(m["exp"] for m in mons) / len(mons)
        boss_exp = rows_of[boss]["exp"] * 3
        levelling = need / (exp_kill * 60 / per_kill + boss_exp * STAGES[area] / max(1.0, area_minutes(i))) \
            / exp_bonus(area, (low + high) // 2)
        strikes = sum(m["maxHp"] / strike(hero, m) for m in mons) / len(mons)
        run = 100 / mons[0]["searchPoint"] * sum(kill_seconds(mid, m) for m in mons) / len(mons)
        b = dict(rows_of[boss])
        b["maxHp"] *= 2
        b["atk"] = b["atk"] + int(0.15 * b["atk"] + 5) if b["atk"] > 0 else 0
        b["mag"] = b["mag"] + int(0.15 * b["mag"] + 5) if b["mag"] > 0 else 0
        bh = area_hero(area, low + max(1, (high - low) // 4))
        fight = bh.cool_down * b["maxHp"] / strike(bh, b)
        # An area takes the longer of the levels it asks for and one search and boss a stage.
        minutes = max(levelling, STAGES[area] * (run + fight + BOSS_WALK) / 60)
        total += minutes
        taken = sum(staff_hit(hero, m, base_of.get(k, k)) for m, k in zip(mons, staff)) / len(mons) \
            * RHYTHM["attackers"]
        boss_loss = (monster_hit(bh, b) / b["cd"] - RHYTHM["heal"] * bh.hp_rec / 5.0) * fight / bh.max_hp
        lines.append(f"{area:10s} Lv {low:2d}-{high:2d} hero hp {hero.max_hp:5d} strike {strike(hero, mons[0]):5.0f} "
                     f"strikes/kill {strikes:4.1f} kills/min {60 / per_kill:4.1f} takes {taken:4.0f}/s "
                     f"heals {healing(hero, mons):3.0f}/s boss {fight:3.0f}s costs {max(0.0, boss_loss):4.0%} "
                     f"exp/kill {exp_kill:6.0f} area {minutes:5.1f} min (curve {area_minutes(i):5.1f}) "
                     f"total {total / 60:4.1f} h")
    return "\n".join(lines)


if __name__ == "__main__":
    import world  # fills the copy of this module that world imports

    print(world.balance.report(world.AREA_KEYS, world.M, world.roster, world.BASE_OF))
