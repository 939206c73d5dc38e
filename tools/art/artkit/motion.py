"""The house motions for rigs (art direction: idle breathing about 1 s with a 3-5 % squash, a
bouncy step, attacks with anticipation, a fast strike with the hit event at its peak and a
short recovery, death as a knock-up and a fade).

Each builder takes a Creature and the names of its parts; parts a creature lacks are skipped.
"""

HIT = ("OnSkillEvent", "Hit")
END = "OnSkillEnd"


def _has(c, name):
    return name in c.parts


def idle(c, body="Hips", head=None, eyes=None, extra=None, length=1.0, squash=0.04):
    k = c.clip("Idle", length, True)
    h = length / 2
    k.scale(body, [(0, 1, 1), (h, 1 + squash * 0.75, 1 - squash), (length, 1, 1)])
    if head and _has(c, head):
        k.move(head, [(0, 0, 0), (h, 0, -3), (length, 0, 0)])
    if eyes and _has(c, eyes):
        k.sprites(eyes, [(0, None), (length * 0.82, "Blink"), (length * 0.9, None)])
    if extra:
        extra(k, length)
    return k


def step(c, body="Hips", swing=(), bounce=12, length=0.5, lean=-4, extra=None):
    """swing: (part, degrees, phase) pairs; phase 0 or 1 alternates the legs and arms."""
    k = c.clip("Move", length, True)
    q = length / 4
    k.move(body, [(0, 0, 0), (q, 0, bounce), (2 * q, 0, 0), (3 * q, 0, bounce), (length, 0, 0)])
    k.rot(body, [(0, lean), (length, lean)])
    for part, deg, phase in swing:
        if not _has(c, part):
            continue
        s = deg if phase == 0 else -deg
        k.rot(part, [(0, s), (2 * q, -s), (length, s)])
    if extra:
        extra(k, length)
    return k


def dead(c, body="Hips", eyes=None, fall=80, lift=60, drop=-20, length=1.2):
    k = c.clip("Dead", length, False)
    k.move(body, [(0, 0, 0), (0.18, -10, lift), (0.45, -30, drop), (length, -30, drop)])
    k.rot(body, [(0, 0), (0.18, fall * 0.4), (0.45, fall), (length, fall)])
    if eyes and _has(c, eyes):
        k.sprites(eyes, [(0, "Dead")])
    k.alpha([(0, 1), (0.7, 1), (length, 0)])
    return k


def attack(c, name="Attack", body="Hips", limbs=(), lunge=18, lean=10, length=0.7,
           strike=0.32, melee=True, eyes=None, extra=None):
    """limbs: (part, wind-up degrees, strike degrees). The hit event lands at the strike."""
    k = c.clip(name, length, False)
    wind = strike * 0.65
    rec = strike + (length - strike) * 0.7
    k.move(body, [(0, 0, 0), (wind, -lunge * 0.5, 0), (strike, lunge, 0), (rec, 0, 0),
                  (length, 0, 0)])
    k.rot(body, [(0, 0), (wind, lean), (strike, -lean), (rec, 0), (length, 0)])
    for part, up, down in limbs:
        if _has(c, part):
            k.rot(part, [(0, 0), (wind, up), (strike, down), (rec, 0), (length, 0)])
    if eyes and _has(c, eyes):
        k.sprites(eyes, [(0, "Angry"), (rec, None)])
    if extra:
        extra(k, wind, strike, rec, length)
    if melee:
        k.event(strike, *HIT)
    k.event(length - 0.02, END)
    return k
