"""Battle skills and the skill tree, talents, click skills, awakening and effect types."""
import math

from lang import L, run, fmt, ROMAN

STAT = {
    "str": L("力量", "力量", "筋力", "Strength", "힘", "Сила"),
    "int": L("智力", "智力", "知力", "Intelligence", "지능", "Интеллект"),
    "com": L("体质", "體質", "体力", "Constitution", "체질", "Телосложение"),
    "dex": L("敏捷", "敏捷", "器用さ", "Dexterity", "민첩", "Ловкость"),
    "atk": L("物理攻击", "物理攻擊", "物理攻撃", "Attack", "공격력", "Атака"),
    "mag": L("魔法攻击", "魔法攻擊", "魔法攻撃", "Magic", "마법 공격력", "Магия"),
    "def": L("物理防御", "物理防禦", "物理防御", "Defence", "방어력", "Защита"),
    "mad": L("魔法防御", "魔法防禦", "魔法防御", "Magic Defence", "마법 방어력", "Магическая защита"),
    "crt": L("暴击", "暴擊", "クリティカル", "Critical", "치명타", "Критический удар"),
    "arm": L("护甲", "護甲", "アーマー", "Armour", "갑옷", "Броня"),
    "pen": L("穿透", "穿透", "貫通", "Penetration", "관통", "Пробивание"),
    "hit": L("命中", "命中", "命中", "Hit", "명중", "Меткость"),
    "avd": L("闪避", "閃避", "回避", "Evasion", "회피", "Уклонение"),
    "res": L("抗性", "抗性", "耐性", "Resistance", "저항", "Сопротивление"),
    "hp-rec": L("生命恢复", "生命恢復", "HP回復", "HP Regeneration", "체력 회복", "Регенерация"),
    "cd": L("冷却缩减", "冷卻縮減", "クールダウン短縮", "Cooldown Reduction", "재사용 대기시간 감소", "Сокращение перезарядки"),
    "exlow": L("经验", "經驗", "経験値", "Experience", "경험치", "Опыт"),
    "hp": L("生命", "生命", "HP", "Health", "체력", "Здоровье"),
}

RAISE = L("提升{s}。", "提升{s}。", "{s}が上がる。", "Raises {s}.", "{s} 증가.", "Повышает характеристику «{s}».")
EMPOWER = L("{a}同时提升{b}。", "{a}同時提升{b}。", "{a}が{b}も高める。", "{a} also raises {b}.",
            "{a} 상승 시 {b}도 상승.", "«{a}» также повышает «{b}».")
AND = L("{a}与{b}", "{a}與{b}", "{a}と{b}", "{a} and {b}", "{a}와 {b}", "{a} и {b}")

SKILLS = [
    ("mee1", L("斩击", "斬擊", "斬撃", "Slash", "베기", "Рассечение"),
     L("用剑快速斩向面前的敌人。", "用劍快速斬向面前的敵人。", "剣で目の前の敵を素早く斬る。",
       "Quickly slashes the enemy in front with the sword.", "칼로 앞의 적을 빠르게 벤다.", "Быстрый удар мечом по врагу впереди."), (0, 0)),
    ("mee2", L("重击", "重擊", "強打", "Heavy Blow", "강타", "Тяжёлый удар"),
     L("蓄力重击，有机会使敌人眩晕。", "蓄力重擊，有機會使敵人暈眩。", "力を溜めた一撃。敵を気絶させることがある。",
       "A charged blow that may stun the enemy.", "힘을 모은 일격. 적을 기절시킬 수 있다.",
       "Мощный удар с замахом, может оглушить врага."), (-300, 0)),
    ("ball1", L("魔法弹", "魔法彈", "マジックボルト", "Magic Bolt", "마법탄", "Магический снаряд"),
     L("向远处的敌人发射一枚魔法弹。", "向遠處的敵人發射一枚魔法彈。", "遠くの敵に魔法弾を放つ。",
       "Fires a magic bolt at a distant enemy.", "멀리 있는 적에게 마법탄을 쏜다.", "Выпускает магический снаряд в далёкого врага."),
     (300, 0)),
    ("ball2", L("奥术飞弹", "奧術飛彈", "アルカナミサイル", "Arcane Missile", "비전 화살", "Чародейская ракета"),
     L("连续发射追踪敌人的奥术飞弹。", "連續發射追蹤敵人的奧術飛彈。", "敵を追う魔弾を連続で放つ。",
       "Fires a volley of missiles that chase the enemy.", "적을 쫓는 비전 화살을 연달아 쏜다.", "Выпускает залп ракет, преследующих врага."),
     (0, 300)),
]

# Skill-tree nodes the hero's stats and skills read by key: (key, stat words for the texts).
NODE_KEYS = """arm-low-1 arm-low-2 arm-low-3 arm-low-4 arm-nw-1 arm-se-1 arm-se-2 arm-se-3 arm-sw-1 arm-w-1
atk-low-1 atk-low-2 atk-low-3 atk-n-1 atk-n-2 atk-ne-1 atk-se-1 avd-low-1 avd-low-2 avd-low-3 avd-ne-1 avd-ne-2
avd-ne-3 avd-s-1 avd-se-1 avd-sw-1 ball2-crt-1 ball2-crt-2 ball2-crt-3 ball2-def-1 ball2-def-2 ball2-def-3
ball2-def-4 ball2-hit-1 ball2-hit-2 ball2-hit-3 ball2-mad-1 ball2-mad-2 ball2-mad-3 ball2-mad-4 cd-ne-1 cd-ne-2
cd-nw-1 cd-nw-2 cd-nw-3 cd-s-1 cd-se-1 cd-se-2 cd-sw-1 cd-sw-2 com-n-1 com-ne-1 com-nw-1 com-sw-1 crt-low-1
crt-low-2 crt-low-3 crt-low-4 crt-n-1 crt-n-2 crt-nw-1 crt-w-1 def-e-1 def-ne-1 def-s-1 def-se-1 def-sw-1 def-w-1
dex-buff-int-1 dex-buff-int-2 dex-buff-int-3 dex-buff-str-1 dex-buff-str-2 dex-buff-str-3 exlow-1 exlow-2 exlow-3
hit-e-1 hit-low-1 hit-low-2 hit-low-3 hit-n-1 hit-n-2 hit-nw-1 hit-nw-2 hit-nw-3 hit-s-1 hit-s-2 hit-se-1
hp-rec-e-1 hp-rec-low-1 hp-rec-low-2 hp-rec-low-3 hp-rec-n-1 hp-rec-ne-1 hp-rec-nw-1 hp-rec-se-1 hp-rec-sw-1
hp-rec-w-1 int-buff-hit-avd-1 int-buff-hit-avd-2 int-buff-hit-avd-3 int-buff-hit-avd-4 int-ne-1 int-ne-2 int-ne-3
mad-e-1 mad-nw-1 mad-s-1 mad-s-2 mad-se-1 mag-low-1 mag-low-2 mag-low-3 mag-ne-1 mag-s-1 mag-s-2 mag-sw-1
mee2-stun-1 mee2-stun-2 mee2-stun-3 mee2-stun-4 pen-e-1 pen-e-2 pen-n-1 pen-n-2 pen-ne-1 pen-ne-2 pen-sw-1 pen-w-1
res-nw-1 res-s-1 res-se-1 res-sw-1 res-sw-2 res-sw-3 soul-atk soul-crt soul-int soul-mag str-buff-def-1
str-buff-def-2 str-buff-def-3 str-e-1 str-int-buff-1 str-int-buff-2 str-int-buff-3 str-int-buff-4 str-n-1 str-w-1
str-w-2 no-knock-back
mee1-blood-1 mee1-blood-2 mee1-blood-3 mee1-blood-4 mee1-blood-low-1 mee1-blood-low-2 mee1-blood-low-3 mee1-com-1
mee1-com-2 mee1-com-3 mee1-com-4 mee1-mag-1 mee1-mag-2 mee1-mag-3 mee1-mag-4 mee1-mag-5 mee1-slow-1 mee1-slow-2
mee1-slow-3 mee1-slow-4 mee1-week-1 mee1-week-2 mee1-week-3 mee2-back-1 mee2-back-2 mee2-back-3 mee2-back-4
mee2-low-1 mee2-low-2 mee2-low-3 mee2-low-4 mee2-push-1 mee2-push-2 mee2-slow-1 mee2-slow-2 mee2-slow-3 mee2-slow-4
mee2-up-1 mee2-up-2 ball1-2d-1 ball1-2d-2 ball1-2d-3 ball1-dot-1 ball1-dot-2 ball1-dot-3 ball1-dot2-1 ball1-dot2-2
ball1-dot2-3 ball1-double-1 ball1-double-2 ball1-double-3 ball1-double-4 ball1-int-1 ball1-int-2 ball1-int-3
ball1-int-4 ball1-up-1 ball1-up-2 ball2-up-1 ball2-up-2 ball2-up-3 ball2-up-4 survive-1 survive-2 survive-3
survive-ne-1 survive-ne-2 survive-nw-1 survive-nw-2""".split()

DIRS = {"n": (0, 1), "ne": (1, 1), "e": (1, 0), "se": (1, -1), "s": (0, -1), "sw": (-1, -1), "w": (-1, 0),
        "nw": (-1, 1), "low": (0, -1)}

SOUL = L("灵魂·{s}", "靈魂·{s}", "魂・{s}", "Soul: {s}", "영혼: {s}", "Душа: {s}")
SOUL_DESC = L("以灵魂之力提升{s}，转生后依然保留。", "以靈魂之力提升{s}，轉生後依然保留。", "魂の力で{s}を高める。転生しても残る。",
              "Raises {s} with the power of the soul; kept after rebirth.", "영혼의 힘으로 {s}을(를) 높인다. 환생 후에도 유지된다.",
              "Повышает {s} силой души; сохраняется после перерождения.")
SPECIAL = {
    "mee2-stun": (L("震荡", "震盪", "衝撃", "Concussion", "진탕", "Сотрясение"),
                  L("重击更容易使敌人眩晕。", "重擊更容易使敵人暈眩。", "強打が敵を気絶させやすくなる。",
                    "Heavy Blow stuns enemies more often.", "강타가 적을 더 자주 기절시킨다.", "Тяжёлый удар чаще оглушает врагов.")),
    "mee1-blood": (L("嗜血", "嗜血", "吸血", "Bloodthirst", "흡혈", "Кровожадность"),
                   L("斩击命中时吸取生命。", "斬擊命中時吸取生命。", "斬撃が命中するとHPを吸収する。", "Slash drains health on hit.",
                     "베기가 적중하면 체력을 흡수한다.", "Рассечение похищает здоровье.")),
    "mee1-blood-low": (L("绝境嗜血", "絕境嗜血", "窮地の吸血", "Desperate Thirst", "궁지의 흡혈", "Отчаянная жажда"),
                       L("生命较低时，斩击吸取更多生命。", "生命較低時，斬擊吸取更多生命。", "HPが低いとき、斬撃の吸収量が増える。",
                         "Slash drains more health while you are low.", "체력이 낮을 때 베기의 흡수량이 늘어난다.",
                         "При низком здоровье Рассечение похищает больше.")),
    "mee1-com": (L("坚韧斩击", "堅韌斩擊", "不屈の斬撃", "Stalwart Slash", "강인한 베기", "Стойкое рассечение"),
                 L("斩击附加体质带来的伤害。", "斬擊附加體質帶來的傷害。", "斬撃に体力に応じたダメージを加える。", "Slash adds damage from Constitution.",
                   "베기에 체질에 비례한 피해를 더한다.", "Рассечение получает урон от телосложения.")),
    "mee1-mag": (L("附魔斩击", "附魔斬擊", "魔力の斬撃", "Enchanted Slash", "마력 베기", "Зачарованное рассечение"),
                 L("斩击附加魔法攻击带来的伤害。", "斬擊附加魔法攻擊帶來的傷害。", "斬撃に魔法攻撃に応じたダメージを加える。", "Slash adds damage from Magic.",
                   "베기에 마법 공격력에 비례한 피해를 더한다.", "Рассечение получает урон от магии.")),
    "mee1-slow": (L("迟缓斩击", "遲緩斬擊", "鈍足の斬撃", "Crippling Slash", "둔화 베기", "Калечащее рассечение"),
                  L("斩击使敌人移动变慢。", "斬擊使敵人移動變慢。", "斬撃で敵の動きを遅くする。", "Slash slows the enemy.",
                    "베기가 적을 느리게 만든다.", "Рассечение замедляет врага.")),
    "mee1-week": (L("破绽", "破綻", "弱点突き", "Exploit Weakness", "약점 공략", "Поиск слабины"),
                  L("斩击附加随等级成长的伤害。", "斬擊附加隨等級成長的傷害。", "斬撃にレベルに応じたダメージを加える。", "Slash adds damage that grows with level.",
                    "베기에 레벨에 비례한 피해를 더한다.", "Рассечение получает урон, растущий с уровнем.")),
    "mee2-back": (L("回旋重击", "迴旋重擊", "回転強打", "Backswing", "회전 강타", "Обратный замах"),
                  L("重击附加力量带来的伤害。", "重擊附加力量帶來的傷害。", "強打に筋力に応じたダメージを加える。", "Heavy Blow adds damage from Strength.",
                    "강타에 힘에 비례한 피해를 더한다.", "Тяжёлый удар получает урон от силы.")),
    "mee2-low": (L("不屈重击", "不屈重擊", "不屈の強打", "Defiant Blow", "불굴의 강타", "Непокорный удар"),
                 L("重击附加体质带来的伤害。", "重擊附加體質帶來的傷害。", "強打に体力に応じたダメージを加える。", "Heavy Blow adds damage from Constitution.",
                   "강타에 체질에 비례한 피해를 더한다.", "Тяжёлый удар получает урон от телосложения.")),
    "mee2-push": (L("击退", "擊退", "ノックバック", "Knockback", "넉백", "Отбрасывание"),
                  L("重击能把敌人击飞得更远。", "重擊能把敵人擊飛得更遠。", "強打で敵をより遠くへ吹き飛ばす。", "Heavy Blow knocks enemies further back.",
                    "강타가 적을 더 멀리 날려 보낸다.", "Тяжёлый удар отбрасывает врагов дальше.")),
    "mee2-slow": (L("沉重打击", "沉重打擊", "重圧", "Crushing Blow", "짓누르기", "Сокрушающий удар"),
                  L("重击使敌人移动变慢。", "重擊使敵人移動變慢。", "強打で敵の動きを遅くする。", "Heavy Blow slows the enemy.",
                    "강타가 적을 느리게 만든다.", "Тяжёлый удар замедляет врага.")),
    "mee2-up": (L("重击强化", "重擊強化", "強打強化", "Heavy Blow Mastery", "강타 강화", "Мастерство тяжёлого удара"),
                L("提升重击的伤害。", "提升重擊的傷害。", "強打のダメージが上がる。", "Raises Heavy Blow's damage.",
                  "강타의 피해가 오른다.", "Повышает урон тяжёлого удара.")),
    "ball1-2d": (L("双重魔弹", "雙重魔彈", "ツインボルト", "Twin Bolt", "쌍둥이 마법탄", "Двойной снаряд"),
                 L("魔法弹附加物理与魔法的双重伤害。", "魔法彈附加物理與魔法的雙重傷害。", "マジックボルトに物理と魔法の二重ダメージを加える。",
                   "Magic Bolt adds both physical and magic damage.", "마법탄에 물리와 마법 이중 피해를 더한다.",
                   "Магический снаряд наносит и физический, и магический урон.")),
    "ball1-dot": (L("灼烧", "灼燒", "灼熱", "Searing Bolt", "작열", "Жгучий снаряд"),
                  L("魔法弹使敌人持续灼烧。", "魔法彈使敵人持續灼燒。", "マジックボルトで敵を燃やし続ける。", "Magic Bolt burns the enemy over time.",
                    "마법탄이 적을 계속 태운다.", "Магический снаряд поджигает врага.")),
    "ball1-dot2": (L("腐蚀", "腐蝕", "腐食", "Corroding Bolt", "부식", "Разъедающий снаряд"),
                   L("魔法弹的持续伤害更强。", "魔法彈的持續傷害更強。", "マジックボルトの継続ダメージが強くなる。", "Magic Bolt's damage over time grows stronger.",
                     "마법탄의 지속 피해가 강해진다.", "Периодический урон снаряда растёт.")),
    "ball1-double": (L("连发", "連發", "連射", "Rapid Fire", "연발", "Беглый огонь"),
                     L("魔法弹有几率连续发射两次。", "魔法彈有機率連續發射兩次。", "マジックボルトが2連射されることがある。", "Magic Bolt may fire twice.",
                       "마법탄이 두 번 발사될 수 있다.", "Магический снаряд может вылететь дважды.")),
    "ball1-int": (L("智慧魔弹", "智慧魔彈", "知恵の魔弾", "Wise Bolt", "지혜의 마법탄", "Мудрый снаряд"),
                  L("魔法弹附加智力带来的伤害。", "魔法彈附加智力帶來的傷害。", "マジックボルトに知力に応じたダメージを加える。", "Magic Bolt adds damage from Intelligence.",
                    "마법탄에 지능에 비례한 피해를 더한다.", "Снаряд получает урон от интеллекта.")),
    "ball1-up": (L("魔法弹强化", "魔法彈強化", "マジックボルト強化", "Magic Bolt Mastery", "마법탄 강화", "Мастерство снаряда"),
                 L("提升魔法弹的伤害。", "提升魔法彈的傷害。", "マジックボルトのダメージが上がる。", "Raises Magic Bolt's damage.",
                   "마법탄의 피해가 오른다.", "Повышает урон магического снаряда.")),
    "ball2-up": (L("奥术强化", "奧術強化", "アルカナ強化", "Arcane Mastery", "비전 강화", "Чародейское мастерство"),
                 L("提升奥术飞弹的伤害。", "提升奧術飛彈的傷害。", "アルカナミサイルのダメージが上がる。", "Raises Arcane Missile's damage.",
                   "비전 화살의 피해가 오른다.", "Повышает урон чародейской ракеты.")),
    "survive": (L("大难不死", "大難不死", "九死に一生", "Survivor", "구사일생", "Выживший"),
                L("受到致命伤害时，有几率保留1点生命。", "受到致命傷害時，有機率保留1點生命。", "致命傷を受けてもHP1で耐えることがある。",
                  "May survive a fatal blow with 1 health.", "치명상을 입어도 체력 1로 버틸 수 있다.", "Может пережить смертельный удар с 1 ед. здоровья.")),
    "survive-ne": (L("不屈", "不屈", "不屈", "Indomitable", "불굴", "Несгибаемость"),
                   L("受到致命伤害时，有几率保留1点生命。", "受到致命傷害時，有機率保留1點生命。", "致命傷を受けてもHP1で耐えることがある。",
                     "May survive a fatal blow with 1 health.", "치명상을 입어도 체력 1로 버틸 수 있다.", "Может пережить смертельный удар с 1 ед. здоровья.")),
    "survive-nw": (L("坚毅", "堅毅", "剛毅", "Fortitude", "강건", "Стойкость"),
                   L("受到致命伤害时，有几率保留1点生命。", "受到致命傷害時，有機率保留1點生命。", "致命傷を受けてもHP1で耐えることがある。",
                     "May survive a fatal blow with 1 health.", "치명상을 입어도 체력 1로 버틸 수 있다.", "Может пережить смертельный удар с 1 ед. здоровья.")),
    "no-knock-back": (L("不动如山", "不動如山", "不動の構え", "Steadfast", "부동", "Непоколебимость"),
                      L("身体更加沉重，难以被击退。", "身體更加沉重，難以被擊退。", "体が重くなり、吹き飛ばされにくくなる。",
                        "Your body grows heavy and hard to knock back.", "몸이 무거워져 잘 밀려나지 않는다.",
                        "Тело становится тяжёлым, и его трудно отбросить.")),
}


def node_text(key):
    parts = key.split("-")
    number = parts[-1] if parts[-1].isdigit() else ""
    if key.startswith("soul-"):
        stat = STAT[parts[1]]
        return fmt(SOUL, s=stat), fmt(SOUL_DESC, s=stat), "soul", 0
    stem = "-".join(parts[:-1]) if number else key
    if stem in SPECIAL:
        name, desc = SPECIAL[stem]
        return ({k: (v + (" " + ROMAN[int(number)] if number else "")) for k, v in name.items()}, desc, stem,
                int(number or 0))
    if stem.startswith("ball2-"):
        stat = STAT[parts[1]]
        name = fmt(L("奥术{s}", "奧術{s}", "アルカナ{s}", "Arcane {s}", "비전 {s}", "Чары: {s}"), s=stat)
        desc = fmt(L("奥术飞弹提升{s}。", "奧術飛彈提升{s}。", "アルカナミサイルの{s}が上がる。", "Arcane Missile gains {s}.",
                     "비전 화살의 {s}이(가) 오른다.", "Чародейская ракета: +{s}."), s=stat)
    elif "-buff-" in stem or stem.endswith("-buff"):
        words = [w for w in stem.split("-") if w != "buff"]
        a = STAT[words[0]]
        rest = [STAT[w] for w in words[1:]]
        b = rest[0] if len(rest) == 1 else fmt(AND, a=rest[0], b=rest[1])
        if len(words) == 2 and stem.endswith("-buff"):  # str-int-buff: two stats together
            b, a = STAT[words[1]], STAT[words[0]]
        name = fmt(AND, a=a, b=b)
        desc = fmt(EMPOWER, a=a, b=b)
    else:
        stat_key = "hp-rec" if stem.startswith("hp-rec") else "hp" if stem.startswith("survive-hp") else parts[0]
        stat = STAT[stat_key]
        name = stat
        desc = fmt(RAISE, s=stat)
    if number:
        name = {k: v + " " + ROMAN[int(number)] for k, v in name.items()}
    return name, desc, stem, int(number or 0)


# The battle tree's grid (cells 1 .. 32 each way; the page maps a cell to its place). The four
# skills stand round the middle, each ringed by its own branches; the four soul skills, which
# exclude one another, sit between them.
GRID = 32
ANCHOR_CELLS = {"mee1": (10, 23), "mee2": (23, 23), "ball1": (10, 10), "ball2": (23, 10)}
ANCHOR_LINKS = [("mee1", "mee2"), ("mee1", "ball1"), ("mee2", "ball2"), ("ball1", "ball2")]
SOUL_CELLS = {"soul-atk": ("mee1", (13, 20)), "soul-crt": ("mee2", (20, 20)),
              "soul-int": ("ball1", (13, 13)), "soul-mag": ("ball2", (20, 13))}


# A node's radius in cells by size class (the page draws a node of 120 units, 0.7 / 1 / 1.3 of
# it, on cells 5500 / 32 units wide), and the room a line keeps from every node it does not join.
NODE_RADIUS = {"Small": 0.25, "Medium": 0.35, "Large": 0.46}
LINE_ROOM = 0.12
# A talent is 1.3 times a node on cells 200 units wide.
TALENT_RADIUS = {"Talent": 0.39}


def _segment_distance(p, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / length))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)


def _segments_cross(a, b, c, d):
    def side(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
    if {a, b} & {c, d}:
        return False
    d1, d2, d3, d4 = side(c, d, a), side(c, d, b), side(a, b, c), side(a, b, d)
    return (d1 > 0) != (d2 > 0) and (d3 > 0) != (d4 > 0) and 0 not in (d1, d2, d3, d4)


def _fits(cell, size, parent, nodes, lines, radius=NODE_RADIUS, room=LINE_ROOM):
    """A node of `size` may stand at `cell`, joined to `parent`: its line keeps clear of every
    other node and crosses no line, and no line runs over it."""
    for key, (at, s) in nodes.items():
        if at == cell:
            return False
        if at != parent and _segment_distance(at, parent, cell) < radius[s] + room:
            return False
    for a, b in lines:
        if _segment_distance(cell, a, b) < radius[size] + room:
            return False
        if _segments_cross(a, b, parent, cell):
            return False
    return True


def place_branches(anchor, cell, branches, nodes, lines):
    """Lays an anchor's branches out as spokes round it, the long ones pointing away from the
    middle: each branch's first node on one of two rings, the rest further out along it. Each
    node takes the free cell nearest its spot where its line crosses no other line and passes
    over no node, so the tree reads as spokes and chains, never as a web."""
    ax, ay = cell
    away = math.atan2(ay - 16.5, ax - 16.5)
    n = len(branches)
    # Lone nodes stand on the inner ring; chains start on the outer one, between them, so a
    # chain always has open ground ahead of it. The longest chains point away from the middle.
    chains = sorted((i for i in range(n) if len(branches[i][1]) > 1), key=lambda i: -len(branches[i][1]))
    lone = [i for i in range(n) if len(branches[i][1]) == 1]
    chain_slots = sorted({round((k + 0.5) * n / max(1, len(chains)) - 0.5) % n for k in range(len(chains))},
                         key=lambda k: abs(k - (n - 1) / 2))
    chain_slots += [k for k in range(n) if k not in chain_slots][:len(chains) - len(chain_slots)]
    rest = [k for k in range(n) if k not in chain_slots]
    angle_of, outer = {}, set(chains)
    for i, k in list(zip(chains, chain_slots)) + list(zip(lone, rest)):
        angle_of[i] = away - math.pi + 2 * math.pi * (k + 0.5) / n
    placed = {}
    for i in sorted(range(len(branches)), key=lambda i: angle_of[i]):
        stem, keys = branches[i]
        a = angle_of[i]
        previous = cell
        for j, key in enumerate(keys):
            size = "Small" if j < len(keys) - 1 else "Medium"
            r = (4.3 if i in outer else 3.0) + 1.3 * j
            ix, iy = ax + r * math.cos(a), ay + r * math.sin(a)
            free = sorted(((x - ix) ** 2 + (y - iy) ** 2, (x, y)) for x in range(2, GRID) for y in range(2, GRID))
            spot = next(c for _, c in free if _fits(c, size, previous, nodes, lines))
            nodes[key] = (spot, size)
            lines.append((previous, spot))
            placed[key] = spot
            previous = spot
    return placed


def build_skill_battle():
    rows = {}
    for key, name, desc, _ in SKILLS:
        rows[key] = {"key": key, **run("name", name), **run("desc", desc), "link": [],
                     "iconSizeType": "Large", "coordinate": list(ANCHOR_CELLS[key]), "sprite": key,
                     "preSkill": "" if key == "mee1" else key, "power": 50}
    for a, b in ANCHOR_LINKS:
        rows[a]["link"].append(b)
        rows[b]["link"].append(a)
    groups = {}
    for key in NODE_KEYS:
        if key in SOUL_CELLS:
            continue
        name, desc, stem, number = node_text(key)
        groups.setdefault(stem, []).append((number, key, name, desc))
    anchors = ["mee1", "mee2", "ball1", "ball2"]
    drawn = {k: (c, "Large") for k, c in ANCHOR_CELLS.items()}
    drawn.update({k: (c, "Medium") for k, (_, c) in SOUL_CELLS.items()})
    lines = [(ANCHOR_CELLS[a], ANCHOR_CELLS[b]) for a, b in ANCHOR_LINKS]
    lines += [(ANCHOR_CELLS[a], c) for a, c in SOUL_CELLS.values()]
    branches = {a: [] for a in anchors}
    for g, (stem, nodes) in enumerate(sorted(groups.items())):
        nodes.sort()
        anchor = next((a for a in anchors if stem.startswith(a + "-")), anchors[g % 4])
        branches[anchor].append((stem, nodes))
    for anchor in anchors:
        cells = place_branches(anchor, ANCHOR_CELLS[anchor],
                               [(stem, [n[1] for n in group]) for stem, group in branches[anchor]],
                               drawn, lines)
        for stem, nodes in branches[anchor]:
            previous = anchor
            for i, (number, key, name, desc) in enumerate(nodes):
                rows[key] = {"key": key, **run("name", name), **run("desc", desc), "link": [previous],
                             "iconSizeType": "Small" if i < len(nodes) - 1 else "Medium",
                             "coordinate": list(cells[key]), "sprite": stem.split("-")[0],
                             "preSkill": "", "power": 10 + 5 * (i + 1)}
                rows[previous]["link"].append(key)
                previous = key
    # The soul skills exclude one another: each hangs alone off its own skill.
    for key, (anchor, cell) in SOUL_CELLS.items():
        name, desc, stem, number = node_text(key)
        rows[key] = {"key": key, **run("name", name), **run("desc", desc), "link": [anchor],
                     "iconSizeType": "Medium", "coordinate": list(cell), "sprite": "soul",
                     "preSkill": "", "power": 30}
        rows[anchor]["link"].append(key)
    cells = [tuple(r["coordinate"]) for r in rows.values()]
    assert len(set(cells)) == len(cells), "two skill-tree nodes share a cell"
    assert all(1 <= c <= GRID for xy in cells for c in xy), "a skill-tree cell is off the grid"
    return list(rows.values())


TALENTS = [
    # key, name, desc, ef1, maxLv, cost base
    ("tl-level", L("等级上限", "等級上限", "レベル上限", "Level Cap", "레벨 상한", "Предел уровня"),
     L("提升英雄的等级上限。", "提升英雄的等級上限。", "英雄のレベル上限を上げる。", "Raises the hero's level cap.",
       "영웅의 레벨 상한을 올린다.", "Повышает предел уровня героя."), "30+10*Lv", 100, 5),
    ("tl-basic-str", STAT["str"], fmt(RAISE, s=STAT["str"]), "2*Lv", 50, 3),
    ("tl-basic-int", STAT["int"], fmt(RAISE, s=STAT["int"]), "2*Lv", 50, 3),
    ("tl-basic-com", STAT["com"], fmt(RAISE, s=STAT["com"]), "2*Lv", 50, 3),
    ("tl-basic-dex", STAT["dex"], fmt(RAISE, s=STAT["dex"]), "2*Lv", 50, 3),
    ("tl-gold", L("金币加成", "金幣加成", "ゴールドボーナス", "Gold Bonus", "골드 보너스", "Бонус золота"),
     L("击败敌人获得的金币增加<ef>{0}%</ef>。", "擊敗敵人獲得的金幣增加<ef>{0}%</ef>。", "敵を倒して得るゴールドが<ef>{0}%</ef>増える。",
       "Gold from defeated enemies +<ef>{0}%</ef>.", "적 처치 골드 +<ef>{0}%</ef>.", "Золото за врагов +<ef>{0}%</ef>."), "5*Lv", 50, 4),
    ("tl-exp", L("经验加成", "經驗加成", "経験値ボーナス", "Experience Bonus", "경험치 보너스", "Бонус опыта"),
     L("获得的经验增加<ef>{0}%</ef>。", "獲得的經驗增加<ef>{0}%</ef>。", "得られる経験値が<ef>{0}%</ef>増える。",
       "Experience gained +<ef>{0}%</ef>.", "획득 경험치 +<ef>{0}%</ef>.", "Получаемый опыт +<ef>{0}%</ef>."), "5*Lv", 50, 4),
    ("tl-soul", L("灵魂加成", "靈魂加成", "ソウルボーナス", "Soul Bonus", "영혼 보너스", "Бонус душ"),
     L("获得的灵魂增加<ef>{0}%</ef>。", "獲得的靈魂增加<ef>{0}%</ef>。", "得られるソウルが<ef>{0}%</ef>増える。",
       "Soul gained +<ef>{0}%</ef>.", "획득 영혼 +<ef>{0}%</ef>.", "Получаемые души +<ef>{0}%</ef>."), "5*Lv", 50, 5),
    ("tl-crystal", L("水晶加成", "水晶加成", "クリスタルボーナス", "Crystal Bonus", "수정 보너스", "Бонус кристаллов"),
     L("获得的水晶增加<ef>{0}%</ef>。", "獲得的水晶增加<ef>{0}%</ef>。", "得られるクリスタルが<ef>{0}%</ef>増える。",
       "Crystals gained +<ef>{0}%</ef>.", "획득 수정 +<ef>{0}%</ef>.", "Получаемые кристаллы +<ef>{0}%</ef>."), "2*Lv", 25, 8),
    ("tl-offline", L("离线收益", "離線收益", "放置収益", "Offline Earnings", "오프라인 수익", "Доход офлайн"),
     L("离线时获得的金币和经验增加<ef>{0}%</ef>。", "離線時獲得的金幣和經驗增加<ef>{0}%</ef>。", "オフライン中のゴールドと経験値が<ef>{0}%</ef>増える。",
       "Offline gold and experience +<ef>{0}%</ef>.", "오프라인 골드와 경험치 +<ef>{0}%</ef>.", "Золото и опыт офлайн +<ef>{0}%</ef>."),
     "10*Lv", 30, 5),
    ("tl-spirit-crystal", L("精灵水晶", "精靈水晶", "精霊クリスタル", "Spirit Crystals", "정령 수정", "Кристаллы духов"),
     L("释放精灵时获得的水晶增加<ef>{0}%</ef>。", "釋放精靈時獲得的水晶增加<ef>{0}%</ef>。", "精霊を解放したときのクリスタルが<ef>{0}%</ef>増える。",
       "Crystals from releasing spirits +<ef>{0}%</ef>.", "정령 해방 시 수정 +<ef>{0}%</ef>.", "Кристаллы за отпущенных духов +<ef>{0}%</ef>."),
     "5*Lv", 20, 6),
    ("tl-spirit-max", L("精灵容量", "精靈容量", "精霊の枠", "Spirit Slots", "정령 보관함", "Места для духов"),
     L("可持有的精灵数量上限为<ef>{0}</ef>。", "可持有的精靈數量上限為<ef>{0}</ef>。", "持てる精霊の上限が<ef>{0}</ef>になる。",
       "You can keep up to <ef>{0}</ef> spirits.", "정령을 최대 <ef>{0}</ef>마리 보관할 수 있다.", "Можно держать до <ef>{0}</ef> духов."),
     "20+5*Lv", 20, 6),
    ("tl-leaf-get", L("叶子恢复", "葉子恢復", "葉の回復", "Leaf Regrowth", "잎 회복", "Рост листьев"),
     L("每<ef>{0}</ef>分钟恢复一片叶子。", "每<ef>{0}</ef>分鐘恢復一片葉子。", "<ef>{0}</ef>分ごとに葉が1枚回復する。",
       "One leaf regrows every <ef>{0}</ef> minutes.", "<ef>{0}</ef>분마다 잎이 하나 회복된다.", "Один лист вырастает каждые <ef>{0}</ef> мин."),
     "MAX(10,60-2*Lv)", 25, 6),
    ("tl-leaf-max", L("叶子上限", "葉子上限", "葉の上限", "Leaf Capacity", "잎 최대치", "Запас листьев"),
     L("最多可存放<ef>{0}</ef>片叶子。", "最多可存放<ef>{0}</ef>片葉子。", "葉を最大<ef>{0}</ef>枚まで貯められる。",
       "Holds up to <ef>{0}</ef> leaves.", "잎을 최대 <ef>{0}</ef>개 보관한다.", "Вмещает до <ef>{0}</ef> листьев."), "5+Lv", 25, 5),
    ("tl-defalt-lv", L("转生传承", "轉生傳承", "転生の継承", "Rebirth Legacy", "환생 계승", "Наследие перерождения"),
     L("转生时保留<ef>{0}%</ef>的等级。", "轉生時保留<ef>{0}%</ef>的等級。", "転生時にレベルの<ef>{0}%</ef>を引き継ぐ。",
       "Keeps <ef>{0}%</ef> of your level on rebirth.", "환생 시 레벨의 <ef>{0}%</ef>를 유지한다.", "Сохраняет <ef>{0}%</ef> уровня при перерождении."),
     "2*Lv", 25, 8),
    ("tl-grow", L("成长潜力", "成長潛力", "成長の素質", "Growth Potential", "성장 잠재력", "Потенциал роста"),
     L("四项属性成长率的总和提升至<ef>{0}</ef>。", "四項屬性成長率的總和提升至<ef>{0}</ef>。", "4つの成長率の合計が<ef>{0}</ef>になる。",
       "The four growth rates add up to <ef>{0}</ef>.", "네 가지 성장률의 합이 <ef>{0}</ef>이(가) 된다.", "Сумма четырёх скоростей роста: <ef>{0}</ef>."),
     "4+0.2*Lv", 30, 6),
    ("tl-map", L("探索效率", "探索效率", "探索効率", "Scouting", "탐색 효율", "Разведка"),
     L("击败敌人获得的探索进度增加<ef>{0}%</ef>。", "擊敗敵人獲得的探索進度增加<ef>{0}%</ef>。", "敵を倒したときの探索度が<ef>{0}%</ef>増える。",
       "Search progress from kills +<ef>{0}%</ef>.", "처치 시 탐색 진행도 +<ef>{0}%</ef>.", "Прогресс поиска за убийства +<ef>{0}%</ef>."),
     "5*Lv", 20, 5),
    ("tl-battle-crt", L("致命一击", "致命一擊", "会心の一撃", "Deadly Strike", "치명적 일격", "Смертельный удар"),
     L("暴击率提升<ef>{0}</ef>。", "暴擊率提升<ef>{0}</ef>。", "クリティカル率が<ef>{0}</ef>上がる。", "Critical rate +<ef>{0}</ef>.",
       "치명타 확률 +<ef>{0}</ef>.", "Шанс крита +<ef>{0}</ef>."), "Lv", 30, 5),
    ("tl-village-gold", L("砍价高手", "砍價高手", "値切り上手", "Haggler", "흥정의 달인", "Мастер торга"),
     L("装备升级的金币花费减少<ef>{0}%</ef>。", "裝備升級的金幣花費減少<ef>{0}%</ef>。", "装備強化のゴールドが<ef>{0}%</ef>安くなる。",
       "Equipment upgrades cost <ef>{0}%</ef> less gold.", "장비 강화 골드 비용 -<ef>{0}%</ef>.", "Улучшение снаряжения дешевле на <ef>{0}%</ef>."),
     "2*Lv", 20, 5),
    ("tl-village-time", L("快速研读", "快速研讀", "速読", "Speed Reading", "속독", "Скорочтение"),
     L("阅读卷轴的时间减少<ef>{0}%</ef>。", "閱讀卷軸的時間減少<ef>{0}%</ef>。", "巻物を読む時間が<ef>{0}%</ef>短くなる。",
       "Scrolls take <ef>{0}%</ef> less time to read.", "두루마리 읽는 시간 -<ef>{0}%</ef>.", "Свитки читаются на <ef>{0}%</ef> быстрее."),
     "2*Lv", 25, 5),
    ("tl-village-rebuild", L("精准重铸", "精準重鑄", "精密な再鍛造", "Precise Reforging", "정밀 재련", "Точная перековка"),
     L("重铸装备时可以保留选中的效果。", "重鑄裝備時可以保留選中的效果。", "再鍛造のとき選んだ効果を残せる。",
       "Keep chosen effects when reforging equipment.", "재련할 때 고른 효과를 유지할 수 있다.", "При перековке можно сохранить выбранные эффекты."),
     "Lv", 1, 20),
]
DMG = [
    ("tl-dmg-animal", L("野兽克星", "野獸剋星", "獣殺し", "Beast Slayer", "야수 사냥꾼", "Истребитель зверей"), "Animal"),
    ("tl-dmg-plant", L("除草专家", "除草專家", "草刈り名人", "Weed Cutter", "잡초 제거꾼", "Косарь"), "Plant"),
    ("tl-dmg-inorganic", L("碎石者", "碎石者", "石砕き", "Stonebreaker", "돌 파괴자", "Камнелом"), "Matter"),
    ("tl-dmg-orc", L("亚人克星", "亞人剋星", "亜人殺し", "Humanoid Slayer", "인간형 사냥꾼", "Истребитель гуманоидов"), "Humanoid"),
    ("tl-dmg-ghost", L("驱魔师", "驅魔師", "祓魔師", "Exorcist", "퇴마사", "Экзорцист"), "Supernatural"),
]
RACE = {
    "Animal": L("野兽", "野獸", "獣", "beasts", "야수", "зверям"),
    "Plant": L("植物", "植物", "植物", "plants", "식물", "растениям"),
    "Matter": L("无机物", "無機物", "無機物", "constructs", "무기물", "неживым"),
    "Humanoid": L("亚人", "亞人", "亜人", "humanoids", "인간형", "гуманоидам"),
    "Supernatural": L("灵体", "靈體", "霊体", "spirits", "영체", "духам"),
}
RACE_DESC = L("对{r}造成的伤害提升<ef>{{0}}%</ef>。", "對{r}造成的傷害提升<ef>{{0}}%</ef>。", "{r}へのダメージが<ef>{{0}}%</ef>上がる。",
              "Damage to {r} +<ef>{{0}}%</ef>.", "{r}에게 주는 피해 +<ef>{{0}}%</ef>.", "Урон {r} +<ef>{{0}}%</ef>.")
COMBO = [
    ("tl-dmg-small", L("连击", "連擊", "連撃", "Combo", "연격", "Серия"), 20),
    ("tl-dmg-middle", L("猛攻", "猛攻", "猛攻", "Onslaught", "맹공", "Натиск"), 100),
    ("tl-dmg-big", L("狂暴", "狂暴", "狂乱", "Frenzy", "광폭", "Неистовство"), 500),
]
COMBO_DESC = L("连续击中超过{n}次后，伤害提升<ef>{{0}}%</ef>。", "連續擊中超過{n}次後，傷害提升<ef>{{0}}%</ef>。",
               "{n}回を超えて連続で当てるとダメージが<ef>{{0}}%</ef>上がる。", "After more than {n} hits in a row, damage +<ef>{{0}}%</ef>.",
               "{n}회 넘게 연속으로 맞히면 피해 +<ef>{{0}}%</ef>.", "После {n} попаданий подряд урон +<ef>{{0}}%</ef>.")


NEXT_LEVEL = L("下一级：", "下一級：", "次のレベル：", "Next level: ", "다음 레벨: ", "Следующий уровень: ")


def talent_desc(desc):
    """A value in the text shows the current level's ("{ef1}") and, after the arrow that the page
    cuts at the top level, the next level's ("{ef1+}")."""
    if not any("{0}" in v for v in desc.values()):
        return desc
    return {k: v.replace("{0}", "{ef1}") + "\n⇒ " + NEXT_LEVEL[k] + v.replace("{0}", "{ef1+}")
            for k, v in desc.items()}


def build_talents():
    rows = []
    entries = [(k, n, d, ef, m, c) for k, n, d, ef, m, c in TALENTS]
    entries += [(k, n, fmt(RACE_DESC, r=RACE[race]), "2*Lv", 30, 5) for k, n, race in DMG]
    entries += [(k, n, fmt(COMBO_DESC, n=count), "3*Lv", 30, 6) for k, n, count in COMBO]
    # The talent grid is 10 x 14 cells: "tl-level" in the middle, the others on two rings round
    # it, each on the free cell nearest its spot whose spoke passes over no other talent.
    hub = (5, 7)
    cells = {"tl-level": hub}
    drawn = {"tl-level": (hub, "Talent")}
    lines = []
    for i, entry in enumerate(entries[1:]):
        angle = math.pi / 2 - 2 * math.pi * i / (len(entries) - 1)
        rx, ry = (2.3, 2.6) if i % 2 == 0 else (4.0, 5.6)
        ix, iy = hub[0] + rx * math.cos(angle), hub[1] + ry * math.sin(angle)
        free = sorted(((x - ix) ** 2 + (y - iy) ** 2, (x, y)) for x in range(1, 11) for y in range(1, 15))
        cell = next(c for _, c in free if _fits(c, "Talent", hub, drawn, lines, TALENT_RADIUS, 0.05))
        drawn[entry[0]] = (cell, "Talent")
        lines.append((hub, cell))
        cells[entry[0]] = cell
    for i, (key, name, desc, ef1, max_lv, cost) in enumerate(entries):
        rows.append({"key": key, **run("name", name), **run("desc", talent_desc(desc)),
                     "preTalent": "" if key == "tl-level" else "tl-level",
                     "link": [] if key == "tl-level" else ["tl-level"],
                     "preTalentLv": 0 if key == "tl-level" else 1,
                     "iconSizeType": "Large" if key == "tl-level" else "Medium",
                     "coordinate": list(cells[key]),
                     "sprite": key, "defaultLv": 1 if key == "tl-level" else 0, "maxLv": max_lv,
                     "ef1": ef1, "ef2": "0", "ef3": "0", "ugSoul": f"ROUND({cost}*POWER(1.18,Lv),0)"})
    rows[0]["link"] = [r["key"] for r in rows[1:]]
    return rows


CLICK_EFFECT = {
    "Atk": L("物理攻击", "物理攻擊", "物理攻撃", "Attack", "공격력", "Атака"),
    "Mag": L("魔法攻击", "魔法攻擊", "魔法攻撃", "Magic", "마법 공격력", "Магия"),
    "Crt": L("暴击率", "暴擊率", "クリティカル率", "Critical Rate", "치명타 확률", "Шанс крита"),
    "Pen": L("穿透", "穿透", "貫通", "Penetration", "관통", "Пробивание"),
    "Hit": L("命中", "命中", "命中", "Hit", "명중", "Меткость"),
    "Auto": L("自动点击", "自動點擊", "オートタップ", "Auto Tap", "자동 탭", "Автоудар"),
    "CrtDmg": L("暴击伤害", "暴擊傷害", "クリティカルダメージ", "Critical Damage", "치명타 피해", "Крит. урон"),
    "NoDef": L("无视防御", "無視防禦", "防御無視", "Ignore Defence", "방어 무시", "Игнор защиты"),
    "NoArm": L("无视护甲", "無視護甲", "アーマー無視", "Ignore Armour", "갑옷 무시", "Игнор брони"),
    "Double": L("双重打击", "雙重打擊", "ダブルヒット", "Double Hit", "이중 타격", "Двойной удар"),
    "Animal": L("野兽特攻", "野獸特攻", "獣特効", "Beast Bane", "야수 특효", "Против зверей"),
    "Plant": L("植物特攻", "植物特攻", "植物特効", "Plant Bane", "식물 특효", "Против растений"),
    "Matter": L("无机物特攻", "無機物特攻", "無機物特効", "Construct Bane", "무기물 특효", "Против неживых"),
    "Humanoid": L("亚人特攻", "亞人特攻", "亜人特効", "Humanoid Bane", "인간형 특효", "Против гуманоидов"),
    "Supernatural": L("灵体特攻", "靈體特攻", "霊体特効", "Spirit Bane", "영체 특효", "Против духов"),
}
LINES = {
    -1: ["Atk", "Mag", "Auto"],
    0: ["Atk", "Mag", "Hit"], 1: ["Crt", "Pen", "Auto"], 2: ["CrtDmg", "Animal", "Plant"],
    3: ["NoDef", "Matter", "Humanoid"], 4: ["NoArm", "Supernatural", "Double"], 5: ["Atk", "Mag", "Crt"],
    6: ["Pen", "Hit", "CrtDmg"], 7: ["Animal", "Plant", "Matter"], 8: ["Humanoid", "Supernatural", "Auto"],
    9: ["NoDef", "NoArm", "Double"], 10: ["Atk", "Mag", "CrtDmg"],
}
EF_PER_LEVEL = {"Atk": 5, "Mag": 5, "Crt": 1, "Pen": 2, "Hit": 2, "Auto": 1, "CrtDmg": 5, "NoDef": 1, "NoArm": 1,
                "Double": 1, "Animal": 2, "Plant": 2, "Matter": 2, "Humanoid": 2, "Supernatural": 2}
PAID = L("尊享", "尊享", "プレミアム", "Premium", "프리미엄", "Премиум")


def build_clicks():
    rows = []
    for line, effects in LINES.items():
        for effect in effects:
            name = CLICK_EFFECT[effect]
            if line < 0:
                name = fmt(L("{p}{e}", "{p}{e}", "{p}{e}", "{p} {e}", "{p} {e}", "{p}: {e}"), p=PAID, e=name)
            else:
                name = {k: v + " " + ROMAN[line + 1] for k, v in name.items()}
            key = f"click-{'pay' if line < 0 else line}-{effect.lower()}"
            scale = 1 + max(line, 0) // 3
            rows.append({"key": key, **run("name", name), "sprite": effect.lower() if effect != "Mag" else "mag2",
                         "defaultLv": 1 if line == 0 and effect == "Atk" else 0, "unlockLv": line,
                         "maxLv": 10 if effect == "Auto" else 30 + 10 * max(line, 0),
                         "efType": effect, "ef": EF_PER_LEVEL[effect] * scale * (2 if line < 0 else 1),
                         "ispay": line < 0})
    return rows


AWAKEN = [
    ("awaken-might", "Might", "Attack and magic +10%.", 20, 40),
    ("awaken-bulwark", "Bulwark", "Defence and magic defence +10%.", 20, 40),
    ("awaken-swift", "Swiftness", "Skill cooldowns -5%.", 30, 50),
    ("awaken-greed", "Greed", "Gold from enemies +15%.", 30, 50),
    ("awaken-wisdom", "Wisdom", "Experience gained +15%.", 40, 60),
    ("awaken-vampire", "Vampirism", "Regain 2% of the damage you deal.", 50, 80),
    ("awaken-fury", "Fury", "Critical rate +5.", 60, 90),
    ("awaken-titan", "Titan", "Maximum health +20%.", 80, 120),
]


def build_awaken():
    return [{"key": k, "name": n, "desc": d, "icon": k, "minLv": a, "maxLv": b} for k, n, d, a, b in AWAKEN]


EF_TYPES = [
    ("Str", STAT["str"]), ("Int", STAT["int"]), ("Com", STAT["com"]), ("Dex", STAT["dex"]), ("Atk", STAT["atk"]),
    ("Mag", STAT["mag"]), ("Def", STAT["def"]), ("Mad", STAT["mad"]), ("Crt", STAT["crt"]), ("Amr", STAT["arm"]),
    ("Pen", STAT["pen"]), ("Hit", STAT["hit"]), ("Avd", STAT["avd"]), ("Res", STAT["res"]), ("HpRec", STAT["hp-rec"]),
    ("CdRed", STAT["cd"]), ("Hp", STAT["hp"]),
]
ITEM_SKILLS = [
    ("HuoYao", L("火药", "火藥", "火薬", "Gunpowder", "화약", "Порох"),
     L("攻击时有几率引发爆炸。", "攻擊時有機率引發爆炸。", "攻撃時に爆発を起こすことがある。", "Attacks may cause an explosion.",
       "공격 시 폭발을 일으킬 수 있다.", "Атаки могут вызвать взрыв.")),
    ("ShenTou", L("渗透", "滲透", "浸透", "Seepage", "침투", "Просачивание"),
     L("攻击有几率无视部分防御。", "攻擊有機率無視部分防禦。", "攻撃が防御の一部を無視することがある。", "Attacks may ignore part of the defence.",
       "공격이 방어력 일부를 무시할 수 있다.", "Атаки могут игнорировать часть защиты.")),
    ("DianXue", L("点穴", "點穴", "点穴", "Pressure Point", "점혈", "Точка давления"),
     L("攻击有几率使敌人眩晕。", "攻擊有機率使敵人暈眩。", "攻撃で敵を気絶させることがある。", "Attacks may stun the enemy.",
       "공격이 적을 기절시킬 수 있다.", "Атаки могут оглушить врага.")),
    ("FuWen", L("符文", "符文", "ルーン", "Rune", "룬", "Руна"),
     L("魔法弹命中时追加符文伤害。", "魔法彈命中時追加符文傷害。", "魔法弾の命中時にルーンのダメージを追加する。", "Magic bolts deal extra rune damage.",
       "마법탄 적중 시 룬 피해를 더한다.", "Магические снаряды наносят доп. урон руной.")),
    ("TuDu", L("涂毒", "塗毒", "毒塗り", "Poisoned Edge", "독 바르기", "Отравленный клинок"),
     L("攻击使敌人持续中毒。", "攻擊使敵人持續中毒。", "攻撃で敵を毒状態にする。", "Attacks poison the enemy over time.",
       "공격이 적을 중독시킨다.", "Атаки отравляют врага.")),
    ("KangZhen", L("抗震", "抗震", "耐震", "Shockproof", "내진", "Устойчивость"),
     L("受到攻击时更不容易被击退。", "受到攻擊時更不容易被擊退。", "攻撃を受けても吹き飛ばされにくい。", "Harder to knock back when hit.",
       "맞아도 잘 밀려나지 않는다.", "Труднее отбросить при ударе.")),
    ("JianCi", L("尖刺", "尖刺", "トゲ", "Spikes", "가시", "Шипы"),
     L("受到近战攻击时反弹部分伤害。", "受到近戰攻擊時反彈部分傷害。", "近接攻撃を受けるとダメージの一部を返す。", "Returns part of melee damage taken.",
       "근접 공격 피해 일부를 되돌린다.", "Возвращает часть урона ближнего боя.")),
    ("BaoHu", L("保护", "保護", "守護", "Protection", "보호", "Защита"),
     L("生命较低时减少受到的伤害。", "生命較低時減少受到的傷害。", "HPが低いとき受けるダメージを減らす。", "Takes less damage at low health.",
       "체력이 낮을 때 받는 피해가 줄어든다.", "Меньше урона при низком здоровье.")),
    ("ShouZHua", L("兽爪", "獸爪", "獣の爪", "Beast Claw", "짐승 발톱", "Звериный коготь"),
     L("近战攻击有几率造成撕裂伤害。", "近戰攻擊有機率造成撕裂傷害。", "近接攻撃で裂傷ダメージを与えることがある。", "Melee attacks may tear for extra damage.",
       "근접 공격이 찢는 피해를 줄 수 있다.", "Удары ближнего боя могут разрывать плоть.")),
    ("FanGuang", L("反光", "反光", "反射光", "Glare", "반사광", "Отблеск"),
     L("有几率使敌人的魔法攻击落空。", "有機率使敵人的魔法攻擊落空。", "敵の魔法攻撃を外させることがある。", "Enemy magic may miss you.",
       "적의 마법 공격이 빗나가게 할 수 있다.", "Вражеская магия может промахнуться.")),
    ("ZhuiZong", L("追踪", "追蹤", "追尾", "Homing", "추적", "Самонаведение"),
     L("魔法弹会追踪敌人。", "魔法彈會追蹤敵人。", "魔法弾が敵を追いかける。", "Magic bolts home in on the enemy.",
       "마법탄이 적을 추적한다.", "Магические снаряды наводятся на врага.")),
    ("JiZhong", L("集中", "集中", "集中", "Focus", "집중", "Сосредоточение"),
     L("命中率提升。", "命中率提升。", "命中率が上がる。", "Raises the hit rate.", "명중률이 오른다.", "Повышает меткость.")),
]


def build_ef_types():
    rows = []
    for key, name in EF_TYPES:
        rows.append({"key": key, **run("name", name), **run("desc", fmt(RAISE, s=name))})
    for key, name, desc in ITEM_SKILLS:
        rows.append({"key": key, **run("name", name), **run("desc", desc)})
    rows.append({"key": "NoArm", **run("name", CLICK_EFFECT["NoArm"]),
                 **run("desc", L("攻击无视敌人的护甲。", "攻擊無視敵人的護甲。", "攻撃が敵のアーマーを無視する。", "Attacks ignore the enemy's armour.",
                                 "공격이 적의 갑옷을 무시한다.", "Атаки игнорируют броню врага."))})
    # Spirit lines write any item skill as "ItemSkill"; their views name it through this row.
    rows.append({"key": "ItemSkill", **run("name", L("道具技能", "道具技能", "アイテムスキル", "Item Skill", "아이템 스킬", "Навык предмета")),
                 **run("desc", L("强化装备第三个效果中的道具技能。", "強化裝備第三個效果中的道具技能。", "装備の3つ目の効果のアイテムスキルを強める。",
                                 "Strengthens the item skill in an equipment's third effect.", "장비 세 번째 효과의 아이템 스킬을 강화한다.",
                                 "Усиливает навык предмета в третьем эффекте снаряжения."))})
    rows.append({"key": "Null", **run("name", L("无", "無", "なし", "None", "없음", "Нет")),
                 **run("desc", L("没有效果。", "沒有效果。", "効果なし。", "No effect.", "효과 없음.", "Нет эффекта."))})
    return rows


def build():
    return {"SkillBattle": build_skill_battle(), "SkillTalent": build_talents(), "Click": build_clicks(),
            "Awaken": build_awaken(), "EfType": build_ef_types()}
