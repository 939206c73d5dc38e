"""Equipment and scrolls, spirit names and stat lines, and the shopkeeper's lines."""
from lang import L, run, bare

WEAPON_EFS = ["Atk", "Crt", "Pen", "Str", "HuoYao", "ShenTou"]
ARMOR_EFS = ["Def", "Mad", "Hp", "Com", "KangZhen", "JianCi"]
ACCESSORY_EFS = ["Mag", "Hit", "Avd", "Int", "FuWen", "ZhuiZong"]

EQUIPMENT = [
    ("wp-zhihu", "Weapon", WEAPON_EFS, L("纸糊木剑", "紙糊木劍", "紙張りの木剣", "Paper Wooden Sword", "종이 목검", "Бумажный деревянный меч"),
     L("新手冒险者的第一把剑，看起来不太可靠。", "新手冒險者的第一把劍，看起來不太可靠。", "駆け出し冒険者の最初の剣。あまり頼りにならなそうだ。",
       "A beginner's first sword. It does not look very reliable.", "초보 모험가의 첫 검. 별로 믿음직스럽지 않다.",
       "Первый меч новичка. Выглядит не слишком надёжно."), 0, "", 0, ""),
    ("wp-tiejian", "Weapon", WEAPON_EFS, L("铁剑", "鐵劍", "鉄の剣", "Iron Sword", "철검", "Железный меч"),
     L("铁匠打造的结实长剑。", "鐵匠打造的結實長劍。", "鍛冶屋が鍛えた頑丈な長剣。", "A sturdy longsword forged by the smith.",
       "대장장이가 만든 튼튼한 장검.", "Крепкий длинный меч работы кузнеца."), 10, "wp-zhihu", 10, "Forest_5"),
    ("wp-longya", "Weapon", WEAPON_EFS, L("龙牙刃", "龍牙刃", "竜牙の刃", "Dragonfang Blade", "용아검", "Клинок драконьего клыка"),
     L("用古龙牙齿磨成的利刃。", "用古龍牙齒磨成的利刃。", "古竜の牙を研いだ鋭い刃。", "A keen blade ground from an ancient dragon's tooth.",
       "고룡의 이빨을 갈아 만든 칼날.", "Острый клинок из зуба древнего дракона."), 20, "wp-tiejian", 20, "Bridge_5"),
    ("am-hujia", "Armor", ARMOR_EFS, L("旧皮甲", "舊皮甲", "古い革鎧", "Worn Leather Armour", "낡은 가죽 갑옷", "Потёртый кожаный доспех"),
     L("满是补丁的皮甲，总比没有好。", "滿是補丁的皮甲，總比沒有好。", "継ぎはぎだらけの革鎧。ないよりはましだ。",
       "Leather armour full of patches. Better than nothing.", "기운 자국투성이 가죽 갑옷. 없는 것보다는 낫다.",
       "Доспех в заплатах. Лучше, чем ничего."), 0, "", 0, ""),
    ("am-tiejia", "Armor", ARMOR_EFS, L("铁甲", "鐵甲", "鉄の鎧", "Iron Mail", "철갑옷", "Железная кольчуга"),
     L("沉重但可靠的铁制铠甲。", "沉重但可靠的鐵製鎧甲。", "重いが頼れる鉄の鎧。", "Heavy but dependable iron armour.",
       "무겁지만 믿음직한 철 갑옷.", "Тяжёлый, но надёжный железный доспех."), 10, "am-hujia", 10, "Relic_3"),
    ("as-diaozhui", "Accessory", ACCESSORY_EFS, L("木吊坠", "木吊墜", "木のペンダント", "Wooden Pendant", "나무 펜던트", "Деревянный кулон"),
     L("母亲留下的护身符，散发着淡淡的魔力。", "母親留下的護身符，散發著淡淡的魔力。", "母の形見のお守り。かすかな魔力を放つ。",
       "A charm left by your mother, faintly glowing with magic.", "어머니가 남긴 부적. 희미한 마력이 느껴진다.",
       "Оберег, оставленный матерью; от него веет слабой магией."), 0, "", 0, ""),
    ("as-jiezhi", "Accessory", ACCESSORY_EFS, L("星辰戒指", "星辰戒指", "星の指輪", "Star Ring", "별의 반지", "Звёздное кольцо"),
     L("镶着星辰碎片的戒指，能增强魔力。", "鑲著星辰碎片的戒指，能增強魔力。", "星のかけらをはめた指輪。魔力を高める。",
       "A ring set with a star shard that strengthens magic.", "별 조각이 박힌 반지. 마력을 높인다.",
       "Кольцо с осколком звезды, усиливающее магию."), 10, "as-diaozhui", 10, "Relic_5"),
]
SCROLLS = [
    ("sc-mee2", "mee2", L("重击卷轴", "重擊卷軸", "強打の巻物", "Scroll of Heavy Blow", "강타 두루마리", "Свиток тяжёлого удара"), 10, ""),
    ("sc-ball1", "ball1", L("魔法弹卷轴", "魔法彈卷軸", "マジックボルトの巻物", "Scroll of Magic Bolt", "마법탄 두루마리", "Свиток магического снаряда"), 20, "Forest_3"),
    ("sc-ball2", "ball2", L("奥术飞弹卷轴", "奧術飛彈卷軸", "アルカナミサイルの巻物", "Scroll of Arcane Missile", "비전 화살 두루마리", "Свиток чародейской ракеты"), 40, "Relic_2"),
]
SCROLL_DESC = L("读完后可以学会新的技能。", "讀完後可以學會新的技能。", "読み終えると新しいスキルを覚えられる。", "Read it through to learn a new skill.",
                "다 읽으면 새 기술을 배울 수 있다.", "Дочитав, можно выучить новый навык.")


def limit(slot):
    return f"ROUND((Lv-Ef{min(slot, 3)}UnlockLv+1)*{2 + slot}*(1+Rare*0.25),0)"


def build_items():
    # ugCrystal is also the base of the crystal rebuild price, ugCrystal * 100 / (80 Lv + 800)
    # truncated: 20 per tier + 2 per level keeps that price at 2 crystals or more (the load
    # checks refuse a price below 1, which would make crystal rebuilds free).
    rows = []
    for key, kind, efs, name, desc, base, pre, pre_lv, stage in EQUIPMENT:
        mult = 1 + base // 10
        row = {"key": key, **run("name", name), "itemType": kind, **run("desc", desc), "maxLv": 30 + base,
               "ugGold": f"ROUND({50 * mult}*POWER(1.22,Lv),0)", "ugCrystal": f"{20 * mult}+Lv*2",
               "reRareGold": f"{800 * mult}*(Rare+1)", "reRareCrystal": "20*(Rare+1)",
               "reEfGold": f"{400 * mult}*(Rare+1)", "reEfCrystal": "10*(Rare+1)", "ugTime": f"{mult}+Lv",
               "preItem1": pre, "preItem1Lv": pre_lv, "preItem2": "", "preItem2Lv": 0, "preStage": stage, "scroll": ""}
        for slot in range(1, 7):
            row[f"ef{slot}Type"] = efs[slot - 1]
            row[f"ef{slot}UnlockLv"] = {1: 1, 2: 5, 3: 10}.get(slot, 10)
            row[f"ef{slot}Limit"] = limit(slot)
        row["ef4Rare"] = "SR"
        rows.append(row)
    for key, skill, name, minutes, stage in SCROLLS:
        rows.append({"key": key, **run("name", name), "itemType": "Scroll", **run("desc", SCROLL_DESC), "maxLv": 1,
                     "ugGold": f"{minutes * 100}", "ugCrystal": "0", "reRareGold": "0", "reRareCrystal": "0",
                     "reEfGold": "0", "reEfCrystal": "0", "ugTime": str(minutes),
                     "ef1Type": "Null", "ef1Limit": "0", "ef2Type": "Null", "ef2Limit": "0", "ef3Type": "Null",
                     "ef3Limit": "0", "ef4Type": "Null", "ef4Limit": "0", "ef5Type": "Null", "ef5Limit": "0",
                     "ef6Type": "Null", "ef6Limit": "0", "preStage": stage, "scroll": skill})
    return rows


NAME_PARTS = {
    1: [L("温柔的", "溫柔的", "やさしい", "Gentle", "상냥한", "Кроткий"), L("勇敢的", "勇敢的", "勇敢な", "Brave", "용감한", "Храбрый"),
        L("沉睡的", "沉睡的", "眠れる", "Sleepy", "잠꾸러기", "Сонный"), L("闪耀的", "閃耀的", "輝く", "Shining", "빛나는", "Сияющий"),
        L("调皮的", "調皮的", "いたずらな", "Mischievous", "장난꾸러기", "Озорной"), L("古老的", "古老的", "古き", "Ancient", "오래된", "Древний")],
    2: [L("火焰", "火焰", "炎の", "Flame", "불꽃", "Огненный"), L("寒冰", "寒冰", "氷の", "Frost", "서리", "Ледяной"),
        L("雷霆", "雷霆", "雷の", "Thunder", "천둥", "Громовой"), L("森林", "森林", "森の", "Forest", "숲의", "Лесной"),
        L("月光", "月光", "月の", "Moon", "달빛", "Лунный"), L("岩石", "岩石", "岩の", "Stone", "바위", "Каменный")],
    3: [L("小狐", "小狐", "子ギツネ", "Fox", "여우", "лис"), L("小鸟", "小鳥", "小鳥", "Sparrow", "참새", "воробей"),
        L("小鹿", "小鹿", "子ジカ", "Fawn", "아기 사슴", "оленёнок"), L("猫咪", "貓咪", "子ネコ", "Kitten", "고양이", "котёнок"),
        L("小龙", "小龍", "子竜", "Drake", "새끼 용", "дракончик"), L("精灵", "精靈", "妖精", "Sprite", "요정", "дух")],
}


def build_spirit_names():
    rows, key = [], 0
    for kind in (1, 2, 3):
        for text in NAME_PARTS[kind]:
            key += 1
            rows.append({"key": key, "type": kind, **bare(text)})
    return rows


CODES = ["Atk", "Def", "Mag", "Mad", "Crt", "Amr", "Pen", "Hit", "Avd", "Res", "HpRec", "CdRed", "Hp", "Str",
         "Int", "Com", "Dex", "ItemSkill"]
RANK_FACTOR = {"S": 3.0, "A": 2.2, "B": 1.6, "C": 1.2, "D": 0.9, "E": 0.6}


def build_spirit_statuses():
    rows = []
    for code in CODES:
        for rank, factor in RANK_FACTOR.items():
            rows.append({"key": f"{code}-{rank}", "type": code, "rank": rank,
                         "status": f"ROUND({factor}*(1+Lv*0.5),1)", "basicExp": int(100 * factor)})
    return rows


SHOP_LINES = [
    ("Weapon", "Idle", L("好剑配英雄，要不要打一把？", "好劍配英雄，要不要打一把？", "いい剣は英雄にふさわしい。一本どうだい？",
                         "A good sword suits a hero. Shall I forge you one?", "좋은 검은 영웅에게 어울리지. 하나 만들어 줄까?",
                         "Хороший меч к лицу герою. Выковать тебе?")),
    ("Weapon", "UpgradeOrUnlock", L("锋利多了！小心别割到手。", "鋒利多了！小心別割到手。", "ずっと鋭くなった！手を切るなよ。",
                                    "Much sharper! Mind your fingers.", "훨씬 날카로워졌어! 손 조심해.", "Стал куда острее! Береги пальцы.")),
    ("Armor", "Idle", L("铠甲结实，才能活着回来。", "鎧甲結實，才能活著回來。", "鎧が丈夫なら生きて帰れる。",
                        "Sturdy armour brings you home alive.", "갑옷이 튼튼해야 살아 돌아오지.", "Крепкий доспех — и вернёшься живым.")),
    ("Armor", "UpgradeOrUnlock", L("这下刀枪不入了！", "這下刀槍不入了！", "これで刃も通らないぞ！", "Now no blade will get through!",
                                   "이제 칼도 안 들어가!", "Теперь ни один клинок не пробьёт!")),
    ("Accessory", "Idle", L("饰品里藏着古老的魔力哦。", "飾品裡藏著古老的魔力哦。", "装飾品には古い魔力が宿っているのさ。",
                            "Old magic hides in trinkets, you know.", "장신구에는 오래된 마력이 깃들어 있지.", "В безделушках таится древняя магия.")),
    ("Accessory", "UpgradeOrUnlock", L("闪闪发光，真漂亮！", "閃閃發光，真漂亮！", "キラキラして綺麗だね！", "It sparkles! How pretty!",
                                       "반짝반짝, 정말 예쁘네!", "Сверкает! Какая красота!")),
    ("Scroll", "Idle", L("知识就是力量，来读一卷吧。", "知識就是力量，來讀一卷吧。", "知識は力だ。一巻読んでいくといい。",
                         "Knowledge is power. Read a scroll.", "아는 것이 힘이지. 두루마리 하나 읽어 봐.", "Знание — сила. Прочти свиток.")),
    ("Scroll", "UpgradeOrUnlock", L("读完了？你学得真快！", "讀完了？你學得真快！", "もう読んだのか？覚えが早いな！",
                                    "Done already? You learn fast!", "벌써 다 읽었어? 빨리 배우는구나!", "Уже дочитал? Быстро учишься!")),
    ("Spirit", "Idle", L("精灵们很喜欢你呢。", "精靈們很喜歡你呢。", "精霊たちは君が好きみたいだ。", "The spirits seem to like you.",
                         "정령들이 너를 좋아하나 봐.", "Кажется, ты нравишься духам.")),
    ("Spirit", "UpgradeOrUnlock", L("它变得更强了！", "它變得更強了！", "もっと強くなったね！", "It grew stronger!",
                                    "더 강해졌어!", "Он стал сильнее!")),
]


def build_shop_master():
    return [{"key": f"shop-{kind.lower()}-{action.lower()}", "itemType": kind, "action": action, **bare(text)}
            for kind, action, text in SHOP_LINES]


def build():
    return {"Item": build_items(), "SpiritName": build_spirit_names(), "SpiritStatus": build_spirit_statuses(),
            "ShopMaster": build_shop_master()}
