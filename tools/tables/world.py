"""Areas, stages, monsters, exception stages and the spirit drops they use."""
import math

import balance
import bestiary
from lang import L, run, bare, fmt

AREAS = [
    ("Forest", L("迷雾森林", "迷霧森林", "霧の森", "Misty Forest", "안개 숲", "Туманный лес"),
     L("晨雾笼罩的古老森林，野兽与精怪在林间游荡。", "晨霧籠罩的古老森林，野獸與精怪在林間遊蕩。", "朝霧に包まれた古い森。獣と精霊がさまよう。",
       "An old forest wrapped in morning mist, where beasts and sprites roam.", "아침 안개에 싸인 오래된 숲. 짐승과 정령이 떠돈다.",
       "Древний лес в утреннем тумане, где бродят звери и духи.")),
    ("Relic", L("古代遗迹", "古代遺跡", "古代遺跡", "Ancient Relics", "고대 유적", "Древние руины"),
     L("崩塌的神殿中，石像仍在守护着失落的秘密。", "崩塌的神殿中，石像仍在守護著失落的秘密。", "崩れた神殿で、石像が今も失われた秘密を守っている。",
       "In the fallen temple, stone guardians still keep lost secrets.", "무너진 신전에서 석상들이 아직도 잃어버린 비밀을 지킨다.",
       "В рухнувшем храме каменные стражи всё ещё хранят забытые тайны.")),
    ("Bridge", L("断崖古桥", "斷崖古橋", "断崖の古橋", "Cliff Bridge", "절벽 다리", "Мост над пропастью"),
     L("横跨深渊的古桥，强盗在桥头拦路。", "橫跨深淵的古橋，強盜在橋頭攔路。", "深い谷に架かる古い橋。橋のたもとで盗賊が待ち伏せる。",
       "An old bridge over the abyss, where bandits block the way.", "심연 위의 낡은 다리. 도적들이 길을 막는다.",
       "Старый мост над бездной, где путь преграждают разбойники.")),
    ("Village", L("荒废村庄", "荒廢村莊", "廃村", "Abandoned Village", "버려진 마을", "Заброшенная деревня"),
     L("村民早已离去，只剩下游荡的怪物。", "村民早已離去，只剩下遊蕩的怪物。", "村人は去り、さまよう魔物だけが残った。",
       "The villagers are long gone; only wandering monsters remain.", "주민들은 떠나고 떠도는 괴물만 남았다.",
       "Жители давно ушли, остались лишь бродячие чудовища.")),
    ("Mine", L("幽深矿坑", "幽深礦坑", "深き鉱山", "Deep Mine", "깊은 광산", "Глубокая шахта"),
     L("矿工挖得太深，唤醒了沉睡在岩石中的东西。", "礦工挖得太深，喚醒了沉睡在岩石中的東西。", "鉱夫たちは深く掘りすぎ、岩に眠るものを起こしてしまった。",
       "The miners dug too deep and woke what slept in the rock.", "광부들이 너무 깊이 파서 바위 속에 잠든 것을 깨웠다.",
       "Шахтёры копали слишком глубоко и разбудили то, что спало в камне.")),
    ("Hill", L("风语山丘", "風語山丘", "風の丘", "Windy Hill", "바람의 언덕", "Холм ветров"),
     L("狂风呼啸的山丘，鸟兽在此筑巢。", "狂風呼嘯的山丘，鳥獸在此築巢。", "強い風が吹き荒れる丘。鳥や獣が巣を作る。",
       "A hill of howling winds where birds and beasts make their nests.", "거센 바람이 부는 언덕. 새와 짐승이 둥지를 튼다.",
       "Холм воющих ветров, где гнездятся птицы и звери.")),
    ("Planum", L("辽阔高原", "遼闊高原", "広大な高原", "Great Plateau", "대고원", "Великое плато"),
     L("一望无际的高原上，游牧部落与巨兽争夺领地。", "一望無際的高原上，遊牧部落與巨獸爭奪領地。", "果てしない高原で、遊牧の民と巨獣が縄張りを争う。",
       "On the endless plateau, nomad tribes fight giant beasts for land.", "끝없는 고원에서 유목 부족과 거대한 짐승이 땅을 다툰다.",
       "На бескрайнем плато кочевые племена бьются с огромными зверями за землю.")),
    ("Oasis", L("沙漠绿洲", "沙漠綠洲", "砂漠のオアシス", "Desert Oasis", "사막 오아시스", "Оазис в пустыне"),
     L("黄沙中的一汪清泉，也是魔物争夺的宝地。", "黃沙中的一汪清泉，也是魔物爭奪的寶地。", "砂の中の泉。魔物たちが奪い合う宝の地でもある。",
       "A clear spring amid the sand, fought over by monsters.", "모래 속 맑은 샘. 괴물들이 차지하려 다투는 곳이다.",
       "Чистый родник среди песков, за который сражаются чудовища.")),
    ("Swamp", L("毒雾沼泽", "毒霧沼澤", "毒霧の沼", "Toxic Swamp", "독안개 늪", "Ядовитое болото"),
     L("弥漫毒雾的沼泽，每一步都可能陷入泥潭。", "瀰漫毒霧的沼澤，每一步都可能陷入泥潭。", "毒の霧が立ちこめる沼。一歩ごとに泥に沈むかもしれない。",
       "A swamp full of poison mist, where every step may sink into the mud.", "독안개가 자욱한 늪. 한 걸음마다 진흙에 빠질 수 있다.",
       "Болото в ядовитом тумане, где каждый шаг грозит трясиной.")),
    ("Island", L("孤岛", "孤島", "孤島", "Lonely Island", "외딴 섬", "Одинокий остров"),
     L("被海浪包围的孤岛，海中的怪物会爬上岸来。", "被海浪包圍的孤島，海中的怪物會爬上岸來。", "波に囲まれた孤島。海の魔物が岸へ這い上がってくる。",
       "An island ringed by waves, where sea monsters crawl ashore.", "파도에 둘러싸인 외딴 섬. 바다 괴물이 뭍으로 기어오른다.",
       "Остров среди волн, куда выползают морские чудовища.")),
    ("IceCave", L("冰封洞窟", "冰封洞窟", "氷の洞窟", "Ice Cave", "얼음 동굴", "Ледяная пещера"),
     L("万年寒冰封住的洞窟，连呼吸都会结霜。", "萬年寒冰封住的洞窟，連呼吸都會結霜。", "万年の氷に閉ざされた洞窟。吐く息さえ凍りつく。",
       "A cave sealed by ancient ice, where even breath turns to frost.", "만년설에 갇힌 동굴. 숨결마저 얼어붙는다.",
       "Пещера, скованная вечным льдом, где даже дыхание замерзает.")),
    ("DragonCave", L("巨龙巢穴", "巨龍巢穴", "竜の巣", "Dragon's Lair", "용의 둥지", "Логово дракона"),
     L("传说中巨龙沉睡的地方，也是旅途的终点。", "傳說中巨龍沉睡的地方，也是旅途的終點。", "伝説の竜が眠る場所。旅の終着点でもある。",
       "Where the legendary dragon sleeps: the end of the journey.", "전설의 용이 잠든 곳이자 여정의 끝.",
       "Место, где спит легендарный дракон, — конец пути.")),
]
AREA_KEYS = [a[0] for a in AREAS]
AREA_NAME = {a[0]: a[1] for a in AREAS}
STAGE_COUNT = {"Forest": 5, "Relic": 5, "Bridge": 5}


def stage_keys(area):
    return [f"{area}_{n}" for n in range(1, STAGE_COUNT.get(area, 3) + 1)]


# Monsters: key, kind, names, story, base stats. The first three areas' rows are set here by
# hand; every later area has monsters of its own, tuned by balance.py.
# The forest's roster is measured against a new hero (its searches take about 100 kills, so the
# first area lasts the intended quarter of an hour and sends the hero on at about level 18): level 1 has 1 attack, 27 hit points and
# no defence, and gains one of each attribute per level (the boss buff doubles the Treant's
# hit points and adds 5 to its attack). So a slime falls to three strikes, a first-stage group
# cannot kill a level-1 hero before its first kills have levelled it up (a level-up refills
# the hit points), and the Treant is a fight for a hero of about level 5.
M = {}


def monster(key, kind, name, story, power, hp, atk, mag, df, mad, exp, gold, speed=1.0, cd=2.0,
            search=5, coin=1, **extra):
    row = {"key": key, "type": kind, "power": power, "searchPoint": search, "exp": exp, "gold": gold,
           "coin": coin, "speed": speed, "maxHp": hp, "atk": atk, "mag": mag, "def": df, "mad": mad,
           "crt": 5, "amr": 0, "pen": 0, "hit": 10, "avd": 5, "res": 0, "cd": cd, "hpRec": 0,
           "hpRecInterval": 5, "takeHp": 0, "dotAtk": 0, "dizzyProbability": 0, "dizzyDuration": 0,
           "hurtReturn": 0, "attackNum": 1, "hpCannotTaken": False, "isDirect": False,
           "knockBackForceX": 200, "knockBackForceY": 100, "ballAvoid": 0}
    row.update(extra)
    row.update(run("name", name))
    row.update(run("story", story))
    M[key] = row


monster("Slime", "Plant", L("史莱姆", "史萊姆", "スライム", "Slime", "슬라임", "Слизень"),
        L("森林里最常见的软体生物，会吞下一切掉落的东西。", "森林裡最常見的軟體生物，會吞下一切掉落的東西。", "森で一番よく見る柔らかい生き物。落ちた物は何でも飲み込む。",
          "The commonest soft creature of the forest; it swallows whatever falls.", "숲에서 가장 흔한 말랑한 생물. 떨어진 것은 무엇이든 삼킨다.",
          "Самое обычное мягкое существо леса; глотает всё, что упадёт."),
        power=5, hp=3, atk=1, mag=0, df=0, mad=0, exp=3, gold=2, speed=0.8, search=1)
monster("Wolf", "Animal", L("灰狼", "灰狼", "ハイイロオオカミ", "Grey Wolf", "회색 늑대", "Серый волк"),
        L("成群狩猎的灰狼，嗅到陌生人的气味就会围上来。", "成群狩獵的灰狼，嗅到陌生人的氣味就會圍上來。", "群れで狩る灰色の狼。よそ者の匂いを嗅ぐと囲んでくる。",
          "Grey wolves hunt in packs and close in at a stranger's scent.", "무리 지어 사냥하는 늑대. 낯선 냄새를 맡으면 에워싼다.",
          "Серые волки охотятся стаями и окружают чужака по запаху."),
        power=9, hp=4, atk=1, mag=0, df=0, mad=0, exp=5, gold=3, speed=1.6, cd=1.6, search=1)
monster("Mushroom", "Plant", L("毒蘑菇", "毒蘑菇", "毒キノコ", "Toadstool", "독버섯", "Поганка"),
        L("会走路的蘑菇，孢子能让人头晕目眩。", "會走路的蘑菇，孢子能讓人頭暈目眩。", "歩くキノコ。胞子を吸うと目が回る。",
          "A walking mushroom whose spores make your head spin.", "걸어 다니는 버섯. 포자를 마시면 어지럽다.",
          "Ходячий гриб, от спор которого кружится голова."),
        power=12, hp=6, atk=1, mag=1, df=0, mad=0, exp=6, gold=4, speed=0.7, dotAtk=5, search=1)
monster("Treant", "Plant", L("古树守卫", "古樹守衛", "古木の番人", "Treant Warden", "고목 파수꾼", "Древесный страж"),
        L("守护森林数百年的古树，愤怒时大地都会颤抖。", "守護森林數百年的古樹，憤怒時大地都會顫抖。", "数百年森を守る古木。怒ると大地が震える。",
          "An ancient tree that has guarded the forest for centuries; the earth shakes at its anger.",
          "수백 년 동안 숲을 지킨 고목. 분노하면 땅이 흔들린다.",
          "Древнее дерево, веками хранящее лес; от его гнева дрожит земля."),
        power=40, hp=40, atk=3, mag=0, df=1, mad=0, exp=60, gold=40, speed=0.5, cd=3.0, search=0, coin=5,
        knockBackForceX=400, knockBackForceY=200)
monster("Golem", "Matter", L("石像魔", "石像魔", "ストーンゴーレム", "Stone Golem", "스톤 골렘", "Каменный голем"),
        L("遗迹的守卫，由古老的符文驱动。", "遺跡的守衛，由古老的符文驅動。", "遺跡の番兵。古いルーンで動いている。",
          "A guardian of the relics, driven by ancient runes.", "유적의 파수꾼. 고대 룬으로 움직인다.",
          "Страж руин, движимый древними рунами."),
        power=20, hp=160, atk=16, mag=0, df=8, mad=2, exp=10, gold=7, speed=0.6, cd=2.5)
monster("Skeleton", "Supernatural", L("骷髅兵", "骷髏兵", "スケルトン", "Skeleton", "해골 병사", "Скелет"),
        L("死去的士兵仍在执行最后的命令。", "死去的士兵仍在執行最後的命令。", "死んだ兵士が今も最後の命令を守っている。",
          "Dead soldiers still carrying out their last order.", "죽은 병사들이 아직도 마지막 명령을 따른다.",
          "Мёртвые солдаты всё ещё исполняют последний приказ."),
        power=22, hp=130, atk=18, mag=0, df=4, mad=6, exp=11, gold=8, speed=1.1)
monster("Ghost", "Supernatural", L("幽灵", "幽靈", "ゴースト", "Ghost", "유령", "Призрак"),
        L("徘徊在遗迹中的亡魂，物理攻击很难伤到它。", "徘徊在遺跡中的亡魂，物理攻擊很難傷到它。", "遺跡をさまよう亡霊。物理攻撃はなかなか効かない。",
          "A lost soul of the relics; blades barely touch it.", "유적을 떠도는 망령. 물리 공격이 잘 통하지 않는다.",
          "Заблудшая душа руин; клинки едва задевают её."),
        power=25, hp=110, atk=0, mag=20, df=12, mad=2, exp=12, gold=9, speed=1.3, hpCannotTaken=True)
monster("Guardian", "Matter", L("遗迹守护者", "遺跡守護者", "遺跡の守護者", "Relic Guardian", "유적 수호자", "Хранитель руин"),
        L("神殿最深处的巨像，苏醒时整个遗迹都会震动。", "神殿最深處的巨像，甦醒時整個遺跡都會震動。", "神殿の奥の巨像。目覚めると遺跡全体が揺れる。",
          "The colossus of the inner temple; the whole ruin shakes when it wakes.", "신전 깊은 곳의 거상. 깨어나면 유적 전체가 흔들린다.",
          "Колосс внутреннего храма; когда он просыпается, дрожат все руины."),
        power=90, hp=1800, atk=40, mag=20, df=14, mad=10, exp=160, gold=110, speed=0.4, cd=3.5, search=0, coin=8,
        knockBackForceX=500, knockBackForceY=250)
monster("Bandit", "Humanoid", L("强盗", "強盜", "盗賊", "Bandit", "도적", "Разбойник"),
        L("在桥头拦路抢劫的亡命之徒。", "在橋頭攔路搶劫的亡命之徒。", "橋のたもとで旅人を襲うならず者。",
          "An outlaw who robs travellers at the bridgehead.", "다리 어귀에서 여행자를 터는 무법자.",
          "Головорез, грабящий путников у моста."),
        power=35, hp=260, atk=28, mag=0, df=8, mad=5, exp=18, gold=14, speed=1.2, crt=15)
monster("Archer", "Humanoid", L("弓手", "弓手", "弓兵", "Archer", "궁수", "Лучник"),
        L("躲在岩石后放冷箭的强盗弓手。", "躲在岩石後放冷箭的強盜弓手。", "岩陰から矢を放つ盗賊の弓兵。",
          "A bandit archer who shoots from behind the rocks.", "바위 뒤에서 활을 쏘는 도적 궁수.",
          "Разбойник-лучник, стреляющий из-за камней."),
        power=38, hp=200, atk=32, mag=0, df=5, mad=5, exp=19, gold=15, speed=1.0, hit=25)
monster("Harpy", "Animal", L("鹰身女妖", "鷹身女妖", "ハーピー", "Harpy", "하피", "Гарпия"),
        L("在断崖间盘旋的鹰身女妖，俯冲时迅如闪电。", "在斷崖間盤旋的鷹身女妖，俯衝時迅如閃電。", "崖の間を舞うハーピー。急降下は稲妻のように速い。",
          "A harpy circling the cliffs, swift as lightning when it dives.", "절벽 사이를 맴도는 하피. 내리꽂힐 때는 번개처럼 빠르다.",
          "Гарпия кружит над скалами и пикирует быстрее молнии."),
        power=42, hp=220, atk=20, mag=18, df=6, mad=8, exp=21, gold=16, speed=1.8, avd=25, ballAvoid=10)
monster("BanditChief", "Humanoid", L("强盗头目", "強盜頭目", "盗賊の頭", "Bandit Chief", "도적 두목", "Главарь разбойников"),
        L("统领桥头强盗的头目，挥舞着沉重的战斧。", "統領橋頭強盜的頭目，揮舞著沉重的戰斧。", "橋の盗賊を率いる頭。重い戦斧を振り回す。",
          "The chief of the bridge bandits, swinging a heavy war axe.", "다리 도적들을 이끄는 두목. 무거운 전투 도끼를 휘두른다.",
          "Главарь мостовых разбойников с тяжёлым боевым топором."),
        power=160, hp=4200, atk=70, mag=0, df=20, mad=14, exp=380, gold=260, speed=0.8, cd=3.0, search=0, coin=12,
        crt=20, dizzyProbability=10, dizzyDuration=1, knockBackForceX=600, knockBackForceY=300)

ROSTER = {
    "Forest": (["Slime", "Wolf", "Mushroom"], "Treant"),
    "Relic": (["Golem", "Skeleton", "Ghost"], "Guardian"),
    "Bridge": (["Bandit", "Archer", "Harpy"], "BanditChief"),
}
ROSTER.update(bestiary.LATER)
balance.STAGES.update({a: len(stage_keys(a)) for a in AREA_KEYS})


def roster(area):
    return ROSTER[area]


BASE_OF = {c[0]: c[2] for c in bestiary.CREATURES}
TUNED = ["crt", "amr", "pen", "hit", "avd", "res"]


def tuned_numbers(t, area, is_boss):
    """The columns of a row that the balance model sets."""
    numbers = {"maxHp": t["maxHp"], "atk": t["atk"], "mag": t["mag"], "def": t["def"], "mad": t["mad"],
               "exp": t["exp"], "gold": t["gold"], "speed": t["speed"], "cd": t["cd"],
               "power": t["maxHp"] // 10 + t["atk"] + t["mag"] + t["def"] + t["mad"],
               "searchPoint": 0 if is_boss else t["searchPoint"]}
    numbers.update({column: t[column] for column in TUNED})
    return numbers


def retune_relic_and_bridge():
    """The second and third areas keep their monsters' texts and special columns, but take their
    numbers from the balance model too: their hand-set rows walled the idle player, whose
    basic strike has no regeneration before level 21 and no life steal before 25."""
    for area in ("Relic", "Bridge"):
        staff, boss = ROSTER[area]
        specials = {k: {c: M[k][c] for c in ["speed", "cd", "hpCannotTaken", "crt", "hit", "avd", "ballAvoid",
                                             "dizzyProbability", "dizzyDuration"]} for k in staff + [boss]}
        tuned = balance.tune_area(area, AREA_KEYS, staff, boss, {k: k for k in staff + [boss]}, specials)
        for key in staff + [boss]:
            M[key].update(tuned_numbers(tuned[key], area, key == boss))


def later_monsters():
    """The rows of every area from the fourth on: the creature's texts and special columns from
    the bestiary, its numbers from the balance model."""
    base_of = BASE_OF
    extra_of = {c[0]: c[5] for c in bestiary.CREATURES}
    for area in AREA_KEYS[3:]:
        staff, boss = ROSTER[area]
        tuned = balance.tune_area(area, AREA_KEYS, staff, boss, base_of, extra_of)
        for key in staff + [boss]:
            _, kind, _, name, story, extra = bestiary.BY_KEY[key]
            t = tuned[key]
            is_boss = key == boss
            extra = dict(extra)
            if is_boss:
                extra.setdefault("knockBackForceX", 500)
                extra.setdefault("knockBackForceY", 250)
            numbers = tuned_numbers(t, area, is_boss)
            monster(key, kind, name, story, power=numbers.pop("power"), hp=numbers.pop("maxHp"),
                    atk=numbers.pop("atk"), mag=numbers.pop("mag"), df=numbers.pop("def"), mad=numbers.pop("mad"),
                    exp=numbers.pop("exp"), gold=numbers.pop("gold"), search=numbers.pop("searchPoint"),
                    coin=6 + 2 * AREA_KEYS.index(area) // 3 if is_boss else 1 + AREA_KEYS.index(area) // 4,
                    **{**extra, **numbers})


retune_relic_and_bridge()
later_monsters()


STAGE_NAME = L("{a} {n}", "{a} {n}", "{a} {n}", "{a} {n}", "{a} {n}", "{a} {n}")


def build_stages():
    stages, areas = [], []
    previous = None
    order = 0
    for area, name, desc in AREAS:
        keys = stage_keys(area)
        normal, boss = roster(area)
        # Every area from the third on has monsters tuned for it, so its groups keep the third
        # area's sizes instead of growing with the area's place on the map.
        tier = min(2, AREA_KEYS.index(area))
        for n, key in enumerate(keys, start=1):
            order += 1
            scale = 1 + order // 2
            groups = {}
            for g in range(1, 5):
                if g > 1 + min(n, 3):
                    break
                m = normal[(g - 1) % 3]
                groups[f"monsterGroup{g}"] = [m, 2 + (n + g) % 3 + tier, 0, normal[(g) % 3], 1 + tier, 4]
                groups[f"monsterGroup{g}Probability"] = 1.0
            last = n == len(keys)
            row = {"key": key, "preStage": [previous] if previous else [],
                   "unlockStage": [], "power": 10 * order * scale,
                   "bossGroup": [boss, 1, 0] + ([normal[0], 2 + tier, 3] if n > 2 else []),
                   "gold": 100 * order * order, "soul": 5 * order, "crystal": 20 if last else 5,
                   "leaf": 1 if n == 1 else 0, "spirit": 1 if last else 0,
                   "rare": "SR" if last else "R"}
            row.update(groups)
            row.update(bare(fmt(STAGE_NAME, a=name, n=n)))
            if stages:
                stages[-1]["unlockStage"] = [key]
            stages.append(row)
            previous = key
        areas.append({"key": area, **run("name", name), **run("desc", desc), "stages": keys})
    return areas, stages


# An exception stage opens once its area is fully cleared, so its levels are measured against
# the area's own stage rows: the bonuses grow from the strongest staff monster the area's
# groups name (a fifth level more than triples its hit points), and the rewards from the area's
# last first-clear bonus. Retuning an area's monsters or stages carries into its exception stage.
EX_LEVELS = 5
BONUS_PER_LEVEL = {"maxHp": 0.5, "atk": 0.3, "mag": 0.3, "def": 0.3, "mad": 0.3}
GROWTH_PER_LEVEL = 0.01  # a share of the staff's attack gained every second of the fight


def staff_reference(area_row, stage_rows):
    """The largest of each stat among the staff monsters that the area's stage groups name."""
    names = set()
    for key in area_row["stages"]:
        row = stage_rows[key]
        for g in range(1, 5):
            names.update(row.get(f"monsterGroup{g}", [])[0::3])
    return {stat: max(M[name][stat] for name in names) for stat in BONUS_PER_LEVEL}


def up(value):
    """A share of a stat, rounded up so a weak area's monsters still gain something."""
    return int(math.ceil(value - 1e-9)) if value > 0 else 0


def ex_level(area, key, level, ref, last):
    tier = AREA_KEYS.index(area)
    normal, boss = roster(area)
    row = {"key": key, "level": level, "cost": (level + 1) // 2,
           "crystal": int(last["crystal"] * (0.5 + 0.05 * tier) * level + 0.5),
           "gold": int(last["gold"] * 0.15 * level + 0.5), "soul": up(last["soul"] * 0.8 * level),
           "spiritNum": (level + 1) // 2, "spiritDrop": f"{area}-{level}", "area": area,
           # A win pays at least what the info window shows, spirits included.
           "minOfSuccess": 1.0, "maxOfSuccess": 1.3, "minOfFailure": 0.1, "maxOfFailure": 0.3,
           "monster": [normal[0], 1 + level, 0, normal[1], level, 4, normal[2], (level + 1) // 2, 8,
                       boss, 1, 12],
           "hit": 2 * level,
           "dotAtk": 3 if level >= 3 else 0, "takeHp": 2 if level >= 4 else 0,
           "dizzyProbability": 5 if level >= 5 else 0, "dizzyDuration": 1 if level >= 5 else 0}
    for stat, share in BONUS_PER_LEVEL.items():
        row[stat] = up(ref[stat] * share * level)
    row["atkPerSecond"] = int(ref["atk"] * GROWTH_PER_LEVEL * level)
    row["magPerSecond"] = int(ref["mag"] * GROWTH_PER_LEVEL * level)
    return row


# The name shows after the map button's label, so the longest area key is shortened; its
# number is the anomaly's tier, counted by the statistics' highest anomaly level.
EX_NAME_STEM = {"DragonCave": "Dragon"}


def build_exceptions(areas, stages):
    ex_stages, levels = [], []
    stage_rows = {s["key"]: s for s in stages}
    for i, area_row in enumerate(areas):
        area = area_row["key"]
        key = area + "_Ex"
        # Later areas stay open longer, up to half a day.
        ex_stages.append({"belongArea": area, "exceptionStageKey": key,
                          "exceptionStageName": f"{EX_NAME_STEM.get(area, area)}-{i + 1}",
                          "duration": min(4 + 2 * i, 12)})
        ref = staff_reference(area_row, stage_rows)
        last = stage_rows[area_row["stages"][-1]]
        for level in range(1, EX_LEVELS + 1):
            levels.append(ex_level(area, key, level, ref, last))
    return ex_stages, levels


def drop(key, min_lv, max_lv, lines=(70, 25, 5), ranks=(1, 4, 10, 20, 30, 35)):
    row = {"key": key, "minLv": min_lv, "maxLv": max_lv, "status1": lines[0], "status2": lines[1],
           "status3": lines[2]}
    for letter, weight in zip("SABCDE", ranks):
        row["rank" + letter] = weight
    for column in ["atk", "def", "mag", "mad", "crt", "amr", "pen", "hit", "avd", "res", "hprec", "cdred",
                   "hp", "str", "intelligence", "com", "dex"]:
        row[column] = 10
    row["itemskill"] = 3
    return row


# A spirit's level is drawn from minLv up to maxLv - 1 and a spirit never passes level 20, so
# every row keeps its levels within 1 .. 20: the later the area, the higher in that range.
SPIRIT_MAX_LEVEL = 20


def build_spirit_drops(stages, levels):
    rows = []
    for s in stages:
        if s["spirit"] > 0:
            tier = AREA_KEYS.index(s["key"].split("_")[0])
            rows.append(drop(s["key"], 1 + tier, 5 + tier, ranks=(1, 3, 8, 20, 33, 35)))
    # Exception-stage spirits meet the hero in the area named before the "-" of the drop key.
    for l in levels:
        tier = AREA_KEYS.index(l["area"])
        low = 2 + tier + (l["level"] - 1) // 2
        rows.append(drop(l["spiritDrop"], low, min(low + 3 + l["level"] // 2, SPIRIT_MAX_LEVEL + 1),
                         lines=(50, 35, 15), ranks=(2 + l["level"], 7, 15, 25, 25, 25)))
    rows.append(drop("Gacha-Free", 1, 5))
    rows.append(drop("Gacha-Crystal", 3, 10, lines=(40, 40, 20), ranks=(5, 10, 20, 25, 20, 20)))
    rows.append(drop("Gacha-CrystalS", 3, 10, lines=(40, 40, 20), ranks=(100, 0, 0, 0, 0, 0)))
    rows.append(drop("DragonCave-6", 10, 20, lines=(20, 40, 40), ranks=(10, 20, 25, 25, 10, 10)))
    # The first top-up's second and third day give spirits met in the Forest and on the Bridge.
    rows.append(drop("Forest-6", 3, 8, lines=(30, 45, 25), ranks=(5, 15, 25, 25, 15, 15)))
    rows.append(drop("Bridge-6", 5, 12, lines=(25, 45, 30), ranks=(8, 17, 25, 25, 15, 10)))
    rows.append(drop("Login-R", 1, 5))
    rows.append(drop("Login-SR", 5, 10, lines=(30, 50, 20), ranks=(10, 20, 30, 20, 10, 10)))
    return rows


def build():
    areas, stages = build_stages()
    ex_stages, levels = build_exceptions(areas, stages)
    return {
        "Area": areas,
        "Stage": stages,
        "Monster": list(M.values()),
        "ExceptionStage": ex_stages,
        "ExceptionLevel": levels,
        "SpiritDrop": build_spirit_drops(stages, levels),
    }
