"""Statistics, achievements, quests, login bonus, info texts, diary, story and tutorials."""
import datetime

from lang import L, run, bare, fmt
from world import AREA_KEYS, AREA_NAME, M, stage_keys

STATS = [  # key number, type, label
    (1, "GrandTotal", L("游戏时间（秒）", "遊戲時間（秒）", "プレイ時間（秒）", "Time played (s)", "플레이 시간(초)", "Время в игре (с)")),
    (2, "GrandTotal", L("启动游戏次数", "啟動遊戲次數", "起動回数", "Game starts", "게임 시작 횟수", "Запуски игры")),
    (3, "Biggest", L("领取成就奖励次数", "領取成就獎勵次數", "実績報酬の受取回数", "Achievement rewards claimed", "업적 보상 수령", "Получено наград за достижения")),
    (4, "GrandTotal", L("花费金币", "花費金幣", "使ったゴールド", "Gold spent", "사용한 골드", "Потрачено золота")),
    (5, "GrandTotal", L("花费灵魂", "花費靈魂", "使ったソウル", "Soul spent", "사용한 영혼", "Потрачено душ")),
    (6, "GrandTotal", L("花费水晶", "花費水晶", "使ったクリスタル", "Crystals spent", "사용한 수정", "Потрачено кристаллов")),
    (7, "GrandTotal", L("使用叶子", "使用葉子", "使った葉", "Leaves used", "사용한 잎", "Использовано листьев")),
    (8, "GrandTotal", L("学会技能", "學會技能", "習得したスキル", "Skills learned", "배운 기술", "Изучено навыков")),
    (9, "GrandTotal", L("击败怪物", "擊敗怪物", "倒したモンスター", "Monsters defeated", "처치한 몬스터", "Побеждено монстров")),
    (10, "GrandTotal", L("闪避攻击", "閃避攻擊", "回避した攻撃", "Attacks evaded", "회피한 공격", "Уклонений от атак")),
    (11, "GrandTotal", L("吸取生命", "吸取生命", "吸収したHP", "Health drained", "흡수한 체력", "Похищено здоровья")),
    (12, "GrandTotal", L("英雄倒下次数", "英雄倒下次數", "英雄が倒れた回数", "Hero defeats", "영웅 쓰러짐", "Поражений героя")),
    (13, "GrandTotal", L("技能总伤害", "技能總傷害", "スキル総ダメージ", "Skill damage dealt", "기술 총 피해", "Урон навыками")),
    (14, "GrandTotal", L("总伤害", "總傷害", "総ダメージ", "Total damage dealt", "총 피해", "Общий урон")),
    (15, "GrandTotal", L("物理伤害", "物理傷害", "物理ダメージ", "Physical damage", "물리 피해", "Физический урон")),
    (16, "GrandTotal", L("魔法伤害", "魔法傷害", "魔法ダメージ", "Magic damage", "마법 피해", "Магический урон")),
    (17, "GrandTotal", L("暴击伤害", "暴擊傷害", "クリティカルダメージ", "Critical damage", "치명타 피해", "Критический урон")),
    (18, "GrandTotal", L("斩击次数", "斬擊次數", "斬撃の使用回数", "Slash used", "베기 사용", "Рассечений")),
    (19, "GrandTotal", L("重击次数", "重擊次數", "強打の使用回数", "Heavy Blow used", "강타 사용", "Тяжёлых ударов")),
    (20, "GrandTotal", L("魔法弹次数", "魔法彈次數", "マジックボルトの使用回数", "Magic Bolt used", "마법탄 사용", "Магических снарядов")),
    (21, "GrandTotal", L("奥术飞弹次数", "奧術飛彈次數", "アルカナミサイルの使用回数", "Arcane Missile used", "비전 화살 사용", "Чародейских ракет")),
    (22, "GrandTotal", L("进入异变区域", "進入異變區域", "異変エリアに入った回数", "Anomaly areas entered", "이변 지역 진입", "Входов в аномалии")),
    (23, "GrandTotal", L("异变区域胜利", "異變區域勝利", "異変エリアの勝利", "Anomaly areas won", "이변 지역 승리", "Побед в аномалиях")),
    (24, "GrandTotal", L("异变区域失败", "異變區域失敗", "異変エリアの敗北", "Anomaly areas lost", "이변 지역 패배", "Поражений в аномалиях")),
    (25, "Biggest", L("异变区域最高层", "異變區域最高層", "異変エリアの最高階層", "Highest anomaly level", "이변 지역 최고 단계", "Высший уровень аномалии")),
    (26, "Biggest", L("最高等级", "最高等級", "最高レベル", "Highest level", "최고 레벨", "Высший уровень")),
    (27, "GrandTotal", L("获得经验", "獲得經驗", "獲得した経験値", "Experience gained", "획득 경험치", "Получено опыта")),
    (28, "GrandTotal", L("转生次数", "轉生次數", "転生回数", "Rebirths", "환생 횟수", "Перерождений")),
    (29, "GrandTotal", L("领悟技能", "領悟技能", "会得したスキル", "Skills mastered", "깨우친 기술", "Освоено навыков")),
    (30, "Biggest", L("最高物理攻击", "最高物理攻擊", "最高物理攻撃", "Highest attack", "최고 공격력", "Наибольшая атака")),
    (31, "Biggest", L("最高魔法攻击", "最高魔法攻擊", "最高魔法攻撃", "Highest magic", "최고 마법 공격력", "Наибольшая магия")),
    (32, "Biggest", L("最高物理防御", "最高物理防禦", "最高物理防御", "Highest defence", "최고 방어력", "Наибольшая защита")),
    (33, "Biggest", L("最高魔法防御", "最高魔法防禦", "最高魔法防御", "Highest magic defence", "최고 마법 방어력", "Наибольшая маг. защита")),
    (34, "Biggest", L("最高暴击", "最高暴擊", "最高クリティカル", "Highest critical", "최고 치명타", "Наибольший крит")),
    (35, "Biggest", L("最高护甲", "最高護甲", "最高アーマー", "Highest armour", "최고 갑옷", "Наибольшая броня")),
    (36, "Biggest", L("最高穿透", "最高穿透", "最高貫通", "Highest penetration", "최고 관통", "Наибольшее пробивание")),
    (37, "Biggest", L("最高命中", "最高命中", "最高命中", "Highest hit", "최고 명중", "Наибольшая меткость")),
    (38, "Biggest", L("最高闪避", "最高閃避", "最高回避", "Highest evasion", "최고 회피", "Наибольшее уклонение")),
    (39, "Biggest", L("最高抗性", "最高抗性", "最高耐性", "Highest resistance", "최고 저항", "Наибольшее сопротивление")),
    (40, "Biggest", L("最高生命恢复", "最高生命恢復", "最高HP回復", "Highest regeneration", "최고 체력 회복", "Наибольшая регенерация")),
    (41, "Biggest", L("最高冷却缩减", "最高冷卻縮減", "最高クールダウン短縮", "Highest cooldown reduction", "최고 재사용 감소", "Наибольшее сокращение перезарядки")),
    (42, "Biggest", L("武器最高等级", "武器最高等級", "武器の最高レベル", "Highest weapon level", "무기 최고 레벨", "Высший уровень оружия")),
    (43, "Biggest", L("防具最高等级", "防具最高等級", "防具の最高レベル", "Highest armour level", "방어구 최고 레벨", "Высший уровень доспеха")),
    (44, "Biggest", L("饰品最高等级", "飾品最高等級", "装飾品の最高レベル", "Highest accessory level", "장신구 최고 레벨", "Высший уровень украшения")),
    (45, "Biggest", L("读完的卷轴", "讀完的卷軸", "読み終えた巻物", "Scrolls read", "다 읽은 두루마리", "Прочитано свитков")),
    (46, "GrandTotal", L("重铸次数", "重鑄次數", "再鍛造の回数", "Reforges", "재련 횟수", "Перековок")),
    (47, "GrandTotal", L("重铸武器", "重鑄武器", "武器の再鍛造", "Weapon reforges", "무기 재련", "Перековок оружия")),
    (48, "GrandTotal", L("重铸防具", "重鑄防具", "防具の再鍛造", "Armour reforges", "방어구 재련", "Перековок доспеха")),
    (49, "GrandTotal", L("重铸饰品", "重鑄飾品", "装飾品の再鍛造", "Accessory reforges", "장신구 재련", "Перековок украшений")),
    (50, "GrandTotal", L("获得精灵", "獲得精靈", "手に入れた精霊", "Spirits obtained", "얻은 정령", "Получено духов")),
    (51, "GrandTotal", L("单属性精灵", "單屬性精靈", "1ライン精霊", "One-line spirits", "1줄 정령", "Духи с одной линией")),
    (52, "GrandTotal", L("双属性精灵", "雙屬性精靈", "2ライン精霊", "Two-line spirits", "2줄 정령", "Духи с двумя линиями")),
    (53, "GrandTotal", L("三属性精灵", "三屬性精靈", "3ライン精霊", "Three-line spirits", "3줄 정령", "Духи с тремя линиями")),
    (54, "GrandTotal", L("强化精灵", "強化精靈", "精霊の強化", "Spirits strengthened", "정령 강화", "Усилено духов")),
    (55, "GrandTotal", L("进化精灵", "進化精靈", "精霊の進化", "Spirits evolved", "정령 진화", "Развито духов")),
    (56, "GrandTotal", L("直接伤害", "直接傷害", "直接ダメージ", "Direct damage", "직접 피해", "Прямой урон")),
    (57, "GrandTotal", L("持续伤害", "持續傷害", "継続ダメージ", "Damage over time", "지속 피해", "Периодический урон")),
    (58, "GrandTotal", L("重置品质", "重置品質", "品質の振り直し", "Rarity rerolls", "품질 재설정", "Смен редкости")),
    (59, "GrandTotal", L("重置武器品质", "重置武器品質", "武器の品質振り直し", "Weapon rarity rerolls", "무기 품질 재설정", "Смен редкости оружия")),
    (60, "GrandTotal", L("重置防具品质", "重置防具品質", "防具の品質振り直し", "Armour rarity rerolls", "방어구 품질 재설정", "Смен редкости доспеха")),
    (61, "GrandTotal", L("重置饰品品质", "重置飾品品質", "装飾品の品質振り直し", "Accessory rarity rerolls", "장신구 품질 재설정", "Смен редкости украшений")),
    (62, "GrandTotal", L("重置效果", "重置效果", "効果の振り直し", "Effect rerolls", "효과 재설정", "Смен эффектов")),
    (63, "GrandTotal", L("重置武器效果", "重置武器效果", "武器の効果振り直し", "Weapon effect rerolls", "무기 효과 재설정", "Смен эффектов оружия")),
    (64, "GrandTotal", L("重置防具效果", "重置防具效果", "防具の効果振り直し", "Armour effect rerolls", "방어구 효과 재설정", "Смен эффектов доспеха")),
    (65, "GrandTotal", L("重置饰品效果", "重置飾品效果", "装飾品の効果振り直し", "Accessory effect rerolls", "장신구 효과 재설정", "Смен эффектов украшений")),
]


def build_stats():
    return [{"key": f"Stats_{n}", **bare(label), "type": kind} for n, kind, label in STATS]


ACH_NAME_AREA = L("探索：{a}", "探索：{a}", "探索：{a}", "Explorer: {a}", "탐험: {a}", "Исследователь: {a}")
ACH_DESC_AREA = L("通关{a}的关卡。", "通關{a}的關卡。", "{a}のステージをクリアする。", "Clear the stages of {a}.", "{a}의 스테이지를 클리어한다.",
                  "Пройдите этапы локации «{a}».")
ACH_NAME_KILL = L("猎人：{m}", "獵人：{m}", "ハンター：{m}", "Hunter: {m}", "사냥꾼: {m}", "Охотник: {m}")
ACH_DESC_KILL = L("击败{m}。", "擊敗{m}。", "{m}を倒す。", "Defeat {m}.", "{m}을(를) 처치한다.", "Победите: {m}.")
KIND = {
    "Animal": L("野兽", "野獸", "獣", "Beasts", "야수", "Звери"),
    "Plant": L("植物", "植物", "植物", "Plants", "식물", "Растения"),
    "Matter": L("无机物", "無機物", "無機物", "Constructs", "무기물", "Неживые"),
    "Humanoid": L("亚人", "亞人", "亜人", "Humanoids", "인간형", "Гуманоиды"),
    "Supernatural": L("灵体", "靈體", "霊体", "Spirits", "영체", "Духи"),
}
# number: category, calculation, name, desc, goals
FIXED_ACH = {
    13: ("Player", "Biggest", L("成长之路", "成長之路", "成長の道", "Growing Up", "성장의 길", "Путь роста"),
         L("英雄达到指定等级。", "英雄達到指定等級。", "英雄が目標レベルに達する。", "Reach the hero level.", "영웅이 목표 레벨에 도달한다.", "Достигните уровня героя."), [10, 30, 50, 100, 200]),
    14: ("Player", "GrandTotal", L("经验丰富", "經驗豐富", "経験豊富", "Seasoned", "경험 풍부", "Опытный"),
         L("累计获得经验。", "累計獲得經驗。", "経験値を累計で獲得する。", "Gain experience in total.", "경험치를 누적 획득한다.", "Наберите опыт."), [1000, 10000, 100000, 1000000]),
    15: ("Shop", "GrandTotal", L("挥金如土", "揮金如土", "散財家", "Big Spender", "큰손", "Транжира"),
         L("累计花费金币。", "累計花費金幣。", "ゴールドを累計で使う。", "Spend gold in total.", "골드를 누적 사용한다.", "Потратьте золото."), [1000, 10000, 100000, 1000000]),
    16: ("Player", "GrandTotal", L("灵魂商人", "靈魂商人", "魂の商人", "Soul Trader", "영혼 상인", "Торговец душами"),
         L("累计花费灵魂。", "累計花費靈魂。", "ソウルを累計で使う。", "Spend soul in total.", "영혼을 누적 사용한다.", "Потратьте души."), [100, 1000, 10000, 100000]),
    17: ("Adventure", "GrandTotal", L("落叶归根", "落葉歸根", "落ち葉", "Fallen Leaves", "낙엽", "Опавшие листья"),
         L("累计使用叶子进入异变区域。", "累計使用葉子進入異變區域。", "葉を使って異変エリアに入る。", "Use leaves to enter anomaly areas.", "잎을 사용해 이변 지역에 들어간다.", "Тратьте листья на входы в аномалии."), [10, 50, 200, 1000]),
    18: ("Shop", "GrandTotal", L("水晶收藏家", "水晶收藏家", "クリスタル蒐集家", "Crystal Collector", "수정 수집가", "Коллекционер кристаллов"),
         L("累计花费水晶。", "累計花費水晶。", "クリスタルを累計で使う。", "Spend crystals in total.", "수정을 누적 사용한다.", "Потратьте кристаллы."), [100, 1000, 5000, 20000]),
    19: ("Player", "GrandTotal", L("勤学苦练", "勤學苦練", "修行の日々", "Diligent Student", "열공", "Прилежный ученик"),
         L("学会技能。", "學會技能。", "スキルを習得する。", "Learn skills.", "기술을 배운다.", "Изучайте навыки."), [5, 20, 50, 100]),
    20: ("Player", "GrandTotal", L("挂机达人", "掛機達人", "放置の達人", "Idle Master", "방치의 달인", "Мастер ожидания"),
         L("领取离线收益。", "領取離線收益。", "放置収益を受け取る。", "Collect offline earnings.", "오프라인 수익을 받는다.", "Забирайте доход офлайн."), [1, 10, 50, 200]),
    21: ("Player", "GrandTotal", L("广告支持者", "廣告支持者", "広告サポーター", "Ad Supporter", "광고 후원자", "Друг рекламы"),
         L("观看广告获得奖励。", "觀看廣告獲得獎勵。", "広告を見て報酬を得る。", "Earn rewards by watching ads.", "광고를 보고 보상을 받는다.", "Получайте награды за рекламу."), [1, 10, 50, 200]),
    22: ("Player", "GrandTotal", L("技能大师", "技能大師", "スキルの達人", "Skill Master", "기술의 달인", "Мастер навыков"),
         L("领悟更多技能。", "領悟更多技能。", "さらに多くのスキルを会得する。", "Master more skills.", "더 많은 기술을 깨우친다.", "Осваивайте больше навыков."), [10, 40, 80, 150]),
    23: ("Player", "GrandTotal", L("天赋异禀", "天賦異稟", "天賦の才", "Gifted", "타고난 재능", "Одарённый"),
         L("提升天赋等级。", "提升天賦等級。", "才能のレベルを上げる。", "Level up talents.", "재능 레벨을 올린다.", "Повышайте уровни талантов."), [5, 30, 100, 300]),
    24: ("Player", "GrandTotal", L("轮回", "輪迴", "輪廻", "Reincarnation", "윤회", "Круговорот"),
         L("进行转生。", "進行轉生。", "転生する。", "Be reborn.", "환생한다.", "Переродитесь."), [1, 5, 20, 50]),
    25: ("Shop", "GrandTotal", L("精灵之友", "精靈之友", "精霊の友", "Spirit Friend", "정령의 친구", "Друг духов"),
         L("获得精灵。", "獲得精靈。", "精霊を手に入れる。", "Obtain spirits.", "정령을 얻는다.", "Получайте духов."), [1, 10, 50, 200]),
    26: ("Adventure", "GrandTotal", L("异变探索者", "異變探索者", "異変の探索者", "Anomaly Seeker", "이변 탐색자", "Искатель аномалий"),
         L("进入异变区域。", "進入異變區域。", "異変エリアに入る。", "Enter anomaly areas.", "이변 지역에 들어간다.", "Входите в аномалии."), [1, 10, 50, 200]),
    27: ("Battle", "GrandTotal", L("百战百胜", "百戰百勝", "百戦錬磨", "Veteran", "백전노장", "Ветеран"),
         L("击败怪物。", "擊敗怪物。", "モンスターを倒す。", "Defeat monsters.", "몬스터를 처치한다.", "Побеждайте монстров."), [100, 1000, 10000, 100000]),
    28: ("Battle", "GrandTotal", L("破坏者", "破壞者", "破壊者", "Destroyer", "파괴자", "Разрушитель"),
         L("造成技能伤害。", "造成技能傷害。", "スキルでダメージを与える。", "Deal skill damage.", "기술 피해를 준다.", "Наносите урон навыками."), [10000, 1000000, 100000000, 1000000000]),
    29: ("Battle", "GrandTotal", L("毁灭者", "毀滅者", "殲滅者", "Annihilator", "섬멸자", "Истребитель"),
         L("累计造成大量伤害。", "累計造成大量傷害。", "大量のダメージを累計で与える。", "Deal a lot of damage in total.", "많은 피해를 누적으로 준다.", "Нанесите много урона."), [50000, 5000000, 500000000, 2000000000]),
    30: ("Battle", "GrandTotal", L("剑术", "劍術", "剣術", "Swordsmanship", "검술", "Фехтование"),
         L("造成物理伤害。", "造成物理傷害。", "物理ダメージを与える。", "Deal physical damage.", "물리 피해를 준다.", "Наносите физический урон."), [10000, 1000000, 100000000]),
    31: ("Battle", "GrandTotal", L("魔法", "魔法", "魔術", "Sorcery", "마법", "Чародейство"),
         L("造成魔法伤害。", "造成魔法傷害。", "魔法ダメージを与える。", "Deal magic damage.", "마법 피해를 준다.", "Наносите магический урон."), [10000, 1000000, 100000000]),
    32: ("Battle", "GrandTotal", L("要害", "要害", "急所", "Weak Spot", "급소", "Уязвимое место"),
         L("造成暴击伤害。", "造成暴擊傷害。", "クリティカルダメージを与える。", "Deal critical damage.", "치명타 피해를 준다.", "Наносите критический урон."), [10000, 1000000, 100000000]),
    33: ("Battle", "GrandTotal", L("剧毒", "劇毒", "猛毒", "Venom", "맹독", "Яд"),
         L("造成持续伤害。", "造成持續傷害。", "継続ダメージを与える。", "Deal damage over time.", "지속 피해를 준다.", "Наносите периодический урон."), [1000, 100000, 10000000]),
    34: ("Adventure", "GrandTotal", L("异变征服者", "異變征服者", "異変の征服者", "Anomaly Conqueror", "이변 정복자", "Покоритель аномалий"),
         L("在异变区域中获胜。", "在異變區域中獲勝。", "異変エリアで勝利する。", "Win in anomaly areas.", "이변 지역에서 승리한다.", "Побеждайте в аномалиях."), [1, 10, 50, 200]),
    52: ("Shop", "Biggest", L("武器锻造师", "武器鍛造師", "武器鍛冶", "Weaponsmith", "무기 대장장이", "Оружейник"),
         L("将武器升到指定等级。", "將武器升到指定等級。", "武器を目標レベルまで強化する。", "Upgrade a weapon to the level.", "무기를 목표 레벨까지 강화한다.", "Улучшите оружие до уровня."), [5, 10, 20, 30]),
    53: ("Shop", "GrandTotal", L("新武器", "新武器", "新しい武器", "New Weapon", "새 무기", "Новое оружие"),
         L("打造武器。", "打造武器。", "武器を作る。", "Forge weapons.", "무기를 만든다.", "Выковывайте оружие."), [1, 2, 3]),
    54: ("Shop", "Biggest", L("防具锻造师", "防具鍛造師", "防具鍛冶", "Armoursmith", "방어구 대장장이", "Бронник"),
         L("将防具升到指定等级。", "將防具升到指定等級。", "防具を目標レベルまで強化する。", "Upgrade armour to the level.", "방어구를 목표 레벨까지 강화한다.", "Улучшите доспех до уровня."), [5, 10, 20, 30]),
    55: ("Shop", "GrandTotal", L("新防具", "新防具", "新しい防具", "New Armour", "새 방어구", "Новый доспех"),
         L("打造防具。", "打造防具。", "防具を作る。", "Forge armour.", "방어구를 만든다.", "Выковывайте доспехи."), [1, 2]),
    56: ("Shop", "Biggest", L("首饰匠", "首飾匠", "細工師", "Jeweller", "보석 세공사", "Ювелир"),
         L("将饰品升到指定等级。", "將飾品升到指定等級。", "装飾品を目標レベルまで強化する。", "Upgrade an accessory to the level.", "장신구를 목표 레벨까지 강화한다.", "Улучшите украшение до уровня."), [5, 10, 20, 30]),
    57: ("Shop", "GrandTotal", L("新饰品", "新飾品", "新しい装飾品", "New Accessory", "새 장신구", "Новое украшение"),
         L("打造饰品。", "打造飾品。", "装飾品を作る。", "Craft accessories.", "장신구를 만든다.", "Создавайте украшения."), [1, 2]),
    58: ("Player", "Biggest", L("博览群书", "博覽群書", "博識", "Well Read", "박학다식", "Начитанный"),
         L("读完卷轴。", "讀完卷軸。", "巻物を読み終える。", "Finish reading scrolls.", "두루마리를 다 읽는다.", "Дочитывайте свитки."), [1, 2, 3]),
    59: ("Shop", "GrandTotal", L("精灵收藏家", "精靈收藏家", "精霊コレクター", "Spirit Collector", "정령 수집가", "Собиратель духов"),
         L("收集更多精灵。", "收集更多精靈。", "さらに精霊を集める。", "Collect more spirits.", "더 많은 정령을 모은다.", "Собирайте больше духов."), [20, 100, 500]),
    60: ("Shop", "GrandTotal", L("单纯之灵", "單純之靈", "素朴な精霊", "Simple Spirits", "소박한 정령", "Простые духи"),
         L("获得单属性精灵。", "獲得單屬性精靈。", "1ラインの精霊を手に入れる。", "Obtain one-line spirits.", "1줄 정령을 얻는다.", "Получайте духов с одной линией."), [1, 10, 50]),
    61: ("Shop", "GrandTotal", L("双生之灵", "雙生之靈", "双子の精霊", "Twin Spirits", "쌍둥이 정령", "Двойные духи"),
         L("获得双属性精灵。", "獲得雙屬性精靈。", "2ラインの精霊を手に入れる。", "Obtain two-line spirits.", "2줄 정령을 얻는다.", "Получайте духов с двумя линиями."), [1, 10, 50]),
    62: ("Shop", "GrandTotal", L("三位一体", "三位一體", "三位一体", "Trinity", "삼위일체", "Троица"),
         L("获得三属性精灵。", "獲得三屬性精靈。", "3ラインの精霊を手に入れる。", "Obtain three-line spirits.", "3줄 정령을 얻는다.", "Получайте духов с тремя линиями."), [1, 5, 20]),
}


def rewards(goals, base):
    return [base * (i + 1) * (i + 1) for i in range(len(goals))]


def build_achievements():
    rows = []
    for n, area in enumerate(AREA_KEYS, start=1):
        count = len(stage_keys(area))
        goals = sorted({1, (count + 1) // 2, count})
        rows.append({"key": f"Achievement_{n}", "achievementType": "Adventure",
                     **run("name", fmt(ACH_NAME_AREA, a=AREA_NAME[area])), **run("desc", fmt(ACH_DESC_AREA, a=AREA_NAME[area])),
                     "calculationType": "Biggest", "goal": goals, "rewardType": "soul",
                     "reward": rewards(goals, 10 * n), "target": area})
    for n in range(13, 35):
        rows.append(fixed_achievement(n))
    for i, kind in enumerate(KIND):
        n = 35 + i
        goals = [50, 500, 5000]
        rows.append({"key": f"Achievement_{n}", "achievementType": "Battle",
                     **run("name", fmt(ACH_NAME_KILL, m=KIND[kind])), **run("desc", fmt(ACH_DESC_KILL, m=KIND[kind])),
                     "calculationType": "GrandTotal", "goal": goals, "rewardType": "soul", "reward": rewards(goals, 20),
                     "target": kind})
    # Keys 52 to 62 belong to the fixed achievements the code names by number, so the
    # monsters beyond the first twelve continue after them.
    for i, (key, monster) in enumerate(M.items()):
        n = 40 + i if i < 12 else 63 + i - 12
        name = {lang: monster["name" + lang.capitalize()] for lang in ["sc", "tc", "jp", "en", "kr", "ru"]}
        goals = [10, 100, 1000] if monster["searchPoint"] else [1, 10, 50]
        rows.append({"key": f"Achievement_{n}", "achievementType": "Battle",
                     **run("name", fmt(ACH_NAME_KILL, m=name)), **run("desc", fmt(ACH_DESC_KILL, m=name)),
                     "calculationType": "GrandTotal", "goal": goals, "rewardType": "soul", "reward": rewards(goals, 15),
                     "target": key})
    for n in range(52, 63):
        rows.append(fixed_achievement(n))
    return rows


def fixed_achievement(n):
    category, calculation, name, desc, goals = FIXED_ACH[n]
    return {"key": f"Achievement_{n}", "achievementType": category, **run("name", name), **run("desc", desc),
            "calculationType": calculation, "goal": goals, "rewardType": "soul", "reward": rewards(goals, 10),
            "target": ""}


QUEST_TEXT = {
    "skill": L("学会{g}个技能 {{1}}", "學會{g}個技能 {{1}}", "スキルを{g}個習得 {{1}}", "Learn {g} skills {{1}}", "기술 {g}개 배우기 {{1}}", "Изучите навыков: {g} {{1}}"),
    "achieve": L("领取一次成就奖励 {{1}}", "領取一次成就獎勵 {{1}}", "実績報酬を受け取る {{1}}", "Claim an achievement reward {{1}}", "업적 보상 받기 {{1}}", "Получите награду за достижение {{1}}"),
    "kill": L("击败{g}只怪物 {{1}}", "擊敗{g}隻怪物 {{1}}", "モンスターを{g}体倒す {{1}}", "Defeat {g} monsters {{1}}", "몬스터 {g}마리 처치 {{1}}", "Победите монстров: {g} {{1}}"),
    "stage": L("通关{s} {{1}}", "通關{s} {{1}}", "{s}をクリア {{1}}", "Clear {s} {{1}}", "{s} 클리어 {{1}}", "Пройдите «{s}» {{1}}"),
    "weapon": L("升级武器{g}次 {{1}}", "升級武器{g}次 {{1}}", "武器を{g}回強化 {{1}}", "Upgrade your weapon {g} times {{1}}", "무기 {g}회 강화 {{1}}", "Улучшите оружие {g} раз {{1}}"),
    "armor": L("升级防具{g}次 {{1}}", "升級防具{g}次 {{1}}", "防具を{g}回強化 {{1}}", "Upgrade your armour {g} times {{1}}", "방어구 {g}회 강화 {{1}}", "Улучшите доспех {g} раз {{1}}"),
    "accessory": L("升级饰品{g}次 {{1}}", "升級飾品{g}次 {{1}}", "装飾品を{g}回強化 {{1}}", "Upgrade your accessory {g} times {{1}}", "장신구 {g}회 강화 {{1}}", "Улучшите украшение {g} раз {{1}}"),
    "rebuild": L("重铸武器{g}次 {{1}}", "重鑄武器{g}次 {{1}}", "武器を{g}回再鍛造 {{1}}", "Reforge your weapon {g} times {{1}}", "무기 {g}회 재련 {{1}}", "Перекуйте оружие {g} раз {{1}}"),
    "scroll": L("读完{g}卷卷轴 {{1}}", "讀完{g}卷卷軸 {{1}}", "巻物を{g}本読み終える {{1}}", "Finish reading {g} scrolls {{1}}", "두루마리 {g}개 다 읽기 {{1}}", "Дочитайте свитков: {g} {{1}}"),
    "talent": L("提升天赋{g}次 {{1}}", "提升天賦{g}次 {{1}}", "才能を{g}回上げる {{1}}", "Level up talents {g} times {{1}}", "재능 {g}회 올리기 {{1}}", "Повысьте таланты {g} раз {{1}}"),
    "box": L("打开{g}个神秘宝箱 {{1}}", "打開{g}個神秘寶箱 {{1}}", "謎の宝箱を{g}個開ける {{1}}", "Open {g} mystery boxes {{1}}", "신비한 상자 {g}개 열기 {{1}}", "Откройте таинственных сундуков: {g} {{1}}"),
    "reborn": L("完成一次转生 {{1}}", "完成一次轉生 {{1}}", "転生する {{1}}", "Be reborn once {{1}}", "환생 1회 {{1}}", "Переродитесь один раз {{1}}"),
}
QUEST_KINDS = {}
for keys, kind in [((1, 7, 13, 19, 23, 31, 39, 47, 55), "skill"), ((2,), "achieve"),
                   ((3, 8, 15, 20, 29, 37, 45, 53, 61), "kill"), ((4, 9, 16, 21, 30, 38, 46, 54, 62), "stage"),
                   ((5, 24, 32, 40, 48, 56), "weapon"), ((11, 26, 34, 42, 50, 58), "armor"),
                   ((12, 27, 35, 43, 51, 59), "accessory"), ((6, 25, 33, 41, 49, 57), "rebuild"), ((10, 18), "scroll"),
                   ((14, 17), "talent"), ((28, 36, 44, 52, 60), "box"), ((22,), "reborn")]:
    for k in keys:
        QUEST_KINDS[k] = kind
QUEST_STAGES = {4: "Forest_2", 9: "Forest_3", 16: "Forest_5", 21: "Relic_2", 30: "Relic_4", 38: "Bridge_1",
                46: "Bridge_3", 54: "Bridge_5", 62: "Village_2"}


def stage_name(key):
    area, number = key.split("_")
    return {lang: f"{AREA_NAME[area][lang]} {number}" for lang in AREA_NAME[area]}


def build_quests():
    rows, seen = [], {}
    reward_types = ["Gold", "Crystal", "Soul", "Leaf"]
    for n in range(1, 63):
        kind = QUEST_KINDS[n]
        seen[kind] = seen.get(kind, 0) + 1
        step = seen[kind]
        goal = {"skill": 1 + 2 * step, "achieve": 1, "kill": 20 * step * step, "stage": 1, "weapon": 2 * step,
                "armor": 2 * step, "accessory": 2 * step, "rebuild": step, "scroll": step, "talent": 3 * step,
                "box": step, "reborn": 1}[kind]
        target = QUEST_STAGES.get(n, "")
        desc = fmt(QUEST_TEXT[kind], g=goal, s=stage_name(target) if target else "")
        reward_type = reward_types[n % 4]
        reward = {"Gold": 200 * n * n, "Crystal": 10 + n, "Soul": 5 * n, "Leaf": 1 + n // 20}[reward_type]
        rows.append({"key": f"Quest_{n}", "questType": "Once", **run("desc", desc),
                     "calculationType": "Biggest" if kind in ("skill", "scroll", "stage") else "GrandTotal", "goal": goal,
                     "rewardType": reward_type, "reward": reward, "target": target})
    return rows


def build_login_bonus():
    # Days 1 to 28 (later days repeat the last week); rows -1, -2 and -3 are the big bonuses
    # granted with the 2nd, 5th and 7th day of each week.
    week = [dict(gold=1000, soul=20), dict(crystal=30, leaf=2), dict(gold=3000, soul=40),
            dict(crystal=50, stayskill=1), dict(soul=80, leaf=3), dict(gold=8000, crystal=60),
            dict(crystal=100, soul=100, spirit=1, spiritrare="Login-SR")]
    rows = []
    for day in range(1, 29):
        scale = 1 + (day - 1) // 7
        values = {k: (v * scale if isinstance(v, int) and k != "spirit" else v) for k, v in week[(day - 1) % 7].items()}
        if day % 7 == 3:
            values.update(spirit=1, spiritrare="Login-R")
        if day == 7:
            values.update(offlineexp=5, offlinegold=5)
        if day == 28:
            values.update(offlineexp=10, offlinegold=10, adgold=10)
        rows.append({"day": day, **values})
    rows.append({"day": -1, "gold": 5000, "crystal": 50})
    rows.append({"day": -2, "soul": 200, "leaf": 5})
    rows.append({"day": -3, "crystal": 200, "soul": 300, "gold": 20000})
    return rows


INFO = [
    ("Info_Talent", L("天赋", "天賦", "才能", "Talents", "재능", "Таланты"),
     L("花费灵魂提升天赋，天赋在转生后依然保留。", "花費靈魂提升天賦，天賦在轉生後依然保留。", "ソウルを使って才能を上げる。才能は転生しても残る。",
       "Spend soul to raise talents. Talents stay after rebirth.", "영혼을 써서 재능을 올린다. 재능은 환생 후에도 남는다.",
       "Тратьте души на таланты. Таланты сохраняются после перерождения.")),
    ("Info_Skill", L("技能树", "技能樹", "スキルツリー", "Skill Tree", "기술 트리", "Дерево навыков"),
     L("每个技能花费1个技能点。与已学会的技能相邻的技能才能学习；四个灵魂技能只能选择其一。",
       "每個技能花費1個技能點。與已學會的技能相鄰的技能才能學習；四個靈魂技能只能選擇其一。",
       "スキルは1つにつきスキルポイント1。覚えたスキルの隣だけが覚えられる。4つの魂スキルは1つしか選べない。",
       "Each skill costs 1 skill point. Only skills next to a learned one can be learned; of the four soul skills you may pick just one.",
       "기술마다 기술 포인트 1이 든다. 배운 기술 옆의 기술만 배울 수 있고, 네 가지 영혼 기술 중에서는 하나만 고를 수 있다.",
       "Каждый навык стоит 1 очко. Изучать можно только навыки рядом с изученными; из четырёх навыков души выбирается один.")),
    ("Info_Reborn", L("转生", "轉生", "転生", "Rebirth", "환생", "Перерождение"),
     L("转生会让英雄回到低等级，但能获得大量灵魂。", "轉生會讓英雄回到低等級，但能獲得大量靈魂。", "転生すると英雄のレベルは下がるが、たくさんのソウルを得られる。",
       "Rebirth sends the hero back to a low level but grants a lot of soul.", "환생하면 영웅의 레벨이 낮아지지만 많은 영혼을 얻는다.",
       "Перерождение возвращает героя на низкий уровень, но даёт много душ.")),
    ("Info_ExStage", L("异变区域", "異變區域", "異変エリア", "Anomaly Areas", "이변 지역", "Аномалии"),
     L("异变区域会随机出现在地图上，消耗叶子进入即可获得精灵。", "異變區域會隨機出現在地圖上，消耗葉子進入即可獲得精靈。", "異変エリアはマップに不定期に現れる。葉を使って入ると精霊が手に入る。",
       "Anomaly areas appear on the map at random. Spend leaves to enter and win spirits.", "이변 지역은 지도에 무작위로 나타난다. 잎을 써서 들어가면 정령을 얻는다.",
       "Аномалии появляются на карте случайно. Войдите за листья и получите духов.")),
    ("Info_Spirit", L("精灵", "精靈", "精霊", "Spirits", "정령", "Духи"),
     L("将精灵连接到装备上，可以强化装备的效果。", "將精靈連接到裝備上，可以強化裝備的效果。", "精霊を装備につなぐと装備の効果が強くなる。",
       "Link spirits to equipment to strengthen its effects.", "정령을 장비에 연결하면 장비 효과가 강해진다.",
       "Привяжите духа к снаряжению, чтобы усилить его эффекты.")),
    ("Info_Click", L("点击技能", "點擊技能", "タップスキル", "Tap Skills", "탭 기술", "Навыки касания"),
     L("点击怪物造成伤害，抽取点击技能可以提升点击的威力。", "點擊怪物造成傷害，抽取點擊技能可以提升點擊的威力。", "モンスターをタップしてダメージを与える。タップスキルを引くと威力が上がる。",
       "Tap monsters to hurt them. Draw tap skills to make taps stronger.", "몬스터를 탭해 피해를 준다. 탭 기술을 뽑으면 탭이 강해진다.",
       "Касайтесь монстров, чтобы ранить их. Вытягивайте навыки касания, чтобы усилить удары.")),
    ("Info_BuildPlan", L("成长方案", "成長方案", "育成プラン", "Build Plans", "성장 계획", "Планы развития"),
     L("保存技能的学习顺序，英雄会按照方案自动学习。", "保存技能的學習順序，英雄會按照方案自動學習。", "スキルの習得順を保存すると、英雄がプランどおりに自動で覚える。",
       "Save a learning order and the hero learns skills along it by itself.", "기술 학습 순서를 저장하면 영웅이 계획대로 자동으로 배운다.",
       "Сохраните порядок изучения, и герой будет учить навыки сам.")),
    ("Info_Equip", L("装备", "裝備", "装備", "Equipment", "장비", "Снаряжение"),
     L("升级、重铸装备可以获得更强的效果。", "升級、重鑄裝備可以獲得更強的效果。", "装備を強化・再鍛造すると、より強い効果が得られる。",
       "Upgrade and reforge equipment for stronger effects.", "장비를 강화하고 재련하면 더 강한 효과를 얻는다.",
       "Улучшайте и перековывайте снаряжение ради сильных эффектов.")),
]


def build_info():
    return [{"key": k, **run("title", t), **run("desc", d)} for k, t, d in INFO]


# Each area's diary: a page on reaching its first stage and one on clearing its last.
AREA_DIARY = {
    "Forest": (
        L("旅途开始了。雾很浓，但我听见了远处的狼嚎。", "旅途開始了。霧很濃，但我聽見了遠處的狼嚎。", "旅が始まった。霧は濃いが、遠くで狼の遠吠えが聞こえた。",
          "The journey begins. The mist is thick, but I hear wolves howling far away.", "여정이 시작되었다. 안개가 짙지만 멀리서 늑대 울음소리가 들린다.",
          "Путь начался. Туман густой, но вдали слышен волчий вой."),
        L("古树守卫倒下了。森林似乎在向我道谢。", "古樹守衛倒下了。森林似乎在向我道謝。", "古木の番人が倒れた。森が礼を言っているようだ。",
          "The Treant Warden has fallen. The forest seems to thank me.", "고목 파수꾼이 쓰러졌다. 숲이 내게 고마워하는 것 같다.",
          "Древесный страж пал. Кажется, лес благодарит меня.")),
    "Relic": (
        L("遗迹的墙上刻着我看不懂的文字。", "遺跡的牆上刻著我看不懂的文字。", "遺跡の壁に読めない文字が刻まれている。",
          "The relic walls bear writing I cannot read.", "유적 벽에 읽을 수 없는 글자가 새겨져 있다.",
          "На стенах руин высечены письмена, которые я не могу прочесть."),
        L("守护者苏醒又沉睡。它守护的秘密，是一张古老的地图。", "守護者甦醒又沉睡。它守護的秘密，是一張古老的地圖。", "守護者は目覚め、また眠った。守っていた秘密は古い地図だった。",
          "The guardian woke and slept again. The secret it kept was an old map.", "수호자가 깨어났다 다시 잠들었다. 그것이 지킨 비밀은 오래된 지도였다.",
          "Хранитель проснулся и вновь уснул. Он хранил старую карту.")),
    "Bridge": (
        L("桥下是看不见底的深渊，风里混着强盗的笑声。", "橋下是看不見底的深淵，風裡混著強盜的笑聲。", "橋の下は底の見えない谷。風に盗賊の笑い声が混じる。",
          "Below the bridge lies a bottomless abyss; the wind carries bandits' laughter.", "다리 아래는 끝없는 심연이고 바람에 도적들의 웃음소리가 섞여 있다.",
          "Под мостом — бездонная пропасть, ветер доносит смех разбойников."),
        L("强盗头目认输了，他说地图的终点是巨龙的巢穴。", "強盜頭目認輸了，他說地圖的終點是巨龍的巢穴。", "盗賊の頭は降参し、地図の終点は竜の巣だと言った。",
          "The bandit chief gave in. He says the map ends at the dragon's lair.", "도적 두목이 항복했다. 지도의 끝은 용의 둥지라고 한다.",
          "Главарь сдался. Он говорит, что карта ведёт к логову дракона.")),
    "Village": (
        L("村子一片寂静。门在风中吱呀作响，却没有人回应我的呼唤。", "村子一片寂靜。門在風中吱呀作響，卻沒有人回應我的呼喚。", "村は静まり返っている。風で扉がきしむが、呼びかけに答える者はいない。",
          "The village is silent. Doors creak in the wind, but no one answers my call.", "마을은 고요하다. 바람에 문이 삐걱거리지만 내 부름에 답하는 이는 없다.",
          "В деревне тихо. Двери скрипят на ветру, но на мой зов никто не отвечает."),
        L("最后一道黑影离开了村中广场。也许有一天，村民们会回家。", "最後一道黑影離開了村中廣場。也許有一天，村民們會回家。", "最後の影が村の広場から消えた。いつか村人たちも帰ってくるだろう。",
          "The last shadow has left the village square. One day, perhaps, the villagers will come home.", "마지막 그림자가 마을 광장을 떠났다. 언젠가 주민들도 돌아올지 모른다.",
          "Последняя тень покинула площадь. Быть может, однажды жители вернутся домой.")),
    "Mine": (
        L("矿坑吞没了火把的光。深处有什么东西在呼吸。", "礦坑吞沒了火把的光。深處有什麼東西在呼吸。", "鉱山は松明の明かりを飲み込む。奥深くで何かが息をしている。",
          "The mine swallows the light of my torch. Something deep below is breathing.", "광산이 횃불 빛을 삼킨다. 저 깊은 곳에서 무언가 숨을 쉬고 있다.",
          "Шахта поглощает свет факела. Где-то в глубине что-то дышит."),
        L("最深的坑道又安静了下来。岩壁里的水晶闪闪发光，仿佛在道谢。", "最深的坑道又安靜了下來。岩壁裡的水晶閃閃發光，彷彿在道謝。", "一番深い坑道に静けさが戻った。壁の水晶が礼を言うように光っている。",
          "The deepest tunnel is quiet again. The crystals in the walls glow as if to thank me.", "가장 깊은 갱도가 다시 조용해졌다. 벽 속 수정들이 고마워하듯 빛난다.",
          "Самый глубокий штрек снова затих. Кристаллы в стенах сияют, будто благодарят.")),
    "Hill": (
        L("山丘上的风差点把我吹倒，到处都是飞舞的羽毛。", "山丘上的風差點把我吹倒，到處都是飛舞的羽毛。", "丘の風に危うく吹き飛ばされそうになった。羽根がそこら中に舞っている。",
          "The wind on the hill nearly knocked me over. Feathers fly everywhere.", "언덕의 바람에 하마터면 넘어질 뻔했다. 사방에 깃털이 날린다.",
          "Ветер на холме едва не сбил меня с ног. Повсюду летят перья."),
        L("风暴平息了。从山顶望去，能看见远处的高原。", "風暴平息了。從山頂望去，能看見遠處的高原。", "嵐はおさまった。丘の上から、その先の高原が見える。",
          "The storm has died down. From the hilltop I can see the plateau beyond.", "폭풍이 잦아들었다. 언덕 꼭대기에서 저 너머 고원이 보인다.",
          "Буря утихла. С вершины холма видно плато вдали.")),
    "Planum": (
        L("高原一直延伸到天边。游牧民的鼓声在草原上回荡。", "高原一直延伸到天邊。遊牧民的鼓聲在草原上迴盪。", "高原は空の果てまで続いている。遊牧の民の太鼓が草原に響く。",
          "The plateau stretches to the sky. The nomads' drums echo over the grass.", "고원이 하늘 끝까지 펼쳐져 있다. 유목민의 북소리가 초원에 울린다.",
          "Плато тянется до самого неба. Над травой разносится бой кочевых барабанов."),
        L("游牧民放下了旗帜，让我向沙漠走去。", "遊牧民放下了旗幟，讓我向沙漠走去。", "遊牧の民は旗を下ろし、砂漠へ向かう道を開けてくれた。",
          "The nomads lowered their banners and let me pass toward the desert.", "유목민들이 깃발을 내리고 사막으로 가는 길을 내주었다.",
          "Кочевники опустили знамёна и пропустили меня к пустыне.")),
    "Oasis": (
        L("靴子里灌满了沙，脖子被太阳晒得发烫。前方的泉水像是海市蜃楼。", "靴子裡灌滿了沙，脖子被太陽曬得發燙。前方的泉水像是海市蜃樓。", "靴の中は砂だらけ、首筋は日に焼けて熱い。前の泉は蜃気楼のようだ。",
          "Sand in my boots, sun on my neck. The spring ahead looks like a mirage.", "신발엔 모래가 가득하고 목덜미는 햇볕에 달아올랐다. 앞의 샘은 신기루 같다.",
          "В сапогах песок, шею жжёт солнце. Родник впереди похож на мираж."),
        L("我终于喝到了绿洲的水，那味道像古老的故事。", "我終於喝到了綠洲的水，那味道像古老的故事。", "ついにオアシスの水を飲んだ。古い物語のような味がした。",
          "At last I drank from the oasis. The water tasted of old stories.", "드디어 오아시스의 물을 마셨다. 오래된 이야기 같은 맛이 났다.",
          "Наконец я напился из оазиса. Вода отдавала старыми сказаниями.")),
    "Swamp": (
        L("沼泽里的每一口空气都是苦的。我用布蒙住脸，继续前进。", "沼澤裡的每一口空氣都是苦的。我用布矇住臉，繼續前進。", "沼では息をするたびに苦い。布で顔を覆って先へ進む。",
          "Every breath in the swamp tastes bitter. I wrap a cloth over my face and go on.", "늪에서는 숨 쉴 때마다 쓴맛이 난다. 천으로 얼굴을 가리고 나아간다.",
          "Каждый вдох на болоте горчит. Я закрываю лицо тканью и иду дальше."),
        L("毒雾渐渐散去，我找到了一条穿过泥潭的石头小路。", "毒霧漸漸散去，我找到了一條穿過泥潭的石頭小路。", "毒の霧が薄れてきた。泥の中を抜ける石の道を見つけた。",
          "The poison mist is thinning. I found a path of stones through the mud.", "독안개가 옅어지고 있다. 진흙을 가로지르는 돌길을 찾았다.",
          "Ядовитый туман редеет. Я нашёл каменную тропу через топь.")),
    "Island": (
        L("一条漏水的小船把我送上了孤岛。海浪之间隐约可见船帆。", "一條漏水的小船把我送上了孤島。海浪之間隱約可見船帆。", "水漏れする小舟で孤島に着いた。波間に帆が見え隠れする。",
          "A leaking boat brought me to the island. Sails come and go between the waves.", "물이 새는 작은 배로 섬에 닿았다. 파도 사이로 돛이 언뜻 보인다.",
          "Дырявая лодка доставила меня на остров. Среди волн мелькают паруса."),
        L("海盗的旗帜倒下了。一位老水手告诉我，冰封洞窟就在北方。", "海盜的旗幟倒下了。一位老水手告訴我，冰封洞窟就在北方。", "海賊の旗が倒れた。年老いた船乗りが、氷の洞窟は北にあると教えてくれた。",
          "The pirates' flag is down. An old sailor told me the ice cave lies to the north.", "해적의 깃발이 쓰러졌다. 늙은 선원이 얼음 동굴은 북쪽에 있다고 알려 주었다.",
          "Пиратский флаг пал. Старый моряк сказал, что ледяная пещера лежит на севере.")),
    "IceCave": (
        L("呼出的气都结成了霜。洞壁像玻璃一样透明。", "呼出的氣都結成了霜。洞壁像玻璃一樣透明。", "吐く息が霜になる。洞窟の壁はガラスのように透き通っている。",
          "My breath turns to frost. The cave walls are as clear as glass.", "내쉬는 숨이 서리가 된다. 동굴 벽이 유리처럼 투명하다.",
          "Дыхание оседает инеем. Стены пещеры прозрачны, как стекло."),
        L("冰层裂开，露出了通往更深处的路。我能感到下面升起的热气。", "冰層裂開，露出了通往更深處的路。我能感到下面升起的熱氣。", "氷が割れて、さらに深くへ続く道が現れた。下から熱気が上ってくる。",
          "The ice cracked open a way further down. I can feel heat rising from it.", "얼음이 갈라지며 더 깊은 곳으로 가는 길이 열렸다. 아래에서 열기가 올라온다.",
          "Лёд треснул и открыл путь вглубь. Снизу поднимается жар.")),
    "DragonCave": (
        L("空气灼热。黑暗中的某处，一颗巨大的心脏在跳动。", "空氣灼熱。黑暗中的某處，一顆巨大的心臟在跳動。", "空気が焼けるようだ。闇のどこかで、巨大な心臓が脈打っている。",
          "The air burns. Somewhere in the dark a great heart is beating.", "공기가 타는 듯하다. 어둠 어딘가에서 거대한 심장이 뛰고 있다.",
          "Воздух обжигает. Где-то во тьме бьётся огромное сердце."),
        L("巨龙看着我，低下了头。我的旅途走到了终点。", "巨龍看著我，低下了頭。我的旅途走到了終點。", "竜は私を見つめ、頭を垂れた。私の旅はここで終わる。",
          "The dragon looked at me and bowed its head. My journey has reached its end.", "용이 나를 바라보더니 고개를 숙였다. 나의 여정은 끝에 다다랐다.",
          "Дракон посмотрел на меня и склонил голову. Мой путь подошёл к концу.")),
}
# The pages' dates in the world's calendar: one about every five weeks from the first.
DIARY_START = datetime.date(312, 4, 1)


def diary_date(page):
    day = DIARY_START + datetime.timedelta(days=37 * page + page // 2)
    return f"{day.year}.{day.month:02d}.{day.day:02d}"


def diary_pages():
    pages = []
    for area in AREA_KEYS:
        first, last = AREA_DIARY[area]
        keys = stage_keys(area)
        pages += [(keys[0], first), (keys[-1], last)]
    return pages


def build_diary():
    # The page dates an entry by its unlock; `title`, which it does not read, keeps the page's
    # date in the world's calendar, the same in every language.
    return [{"id": f"Diary_{i + 1}", "title": diary_date(i), **bare(text), "clearstageid": stage}
            for i, (stage, text) in enumerate(diary_pages())]


STORY = [
    ("Intro", "StageIn", "Forest_1", "story_intro", "Intro-2",
     L("很久以前，巨龙守护着这片大陆。", "很久以前，巨龍守護著這片大陸。", "むかしむかし、竜がこの大陸を守っていた。", "Long ago, a dragon guarded this land.",
       "아주 먼 옛날, 용이 이 대륙을 지켰다.", "Давным-давно эту землю охранял дракон.")),
    ("Intro-2", "Null", "", "story_intro2", "a",
     L("如今巨龙沉睡，怪物四起。年轻的你拿起了木剑。", "如今巨龍沉睡，怪物四起。年輕的你拿起了木劍。", "今や竜は眠り、魔物があふれた。若き君は木剣を手に取った。",
       "Now the dragon sleeps and monsters rise. Young as you are, you take up a wooden sword.", "이제 용은 잠들고 괴물이 들끓는다. 어린 당신은 목검을 들었다.",
       "Теперь дракон спит, и повсюду чудовища. Юный герой берёт деревянный меч.")),
    ("Click", "StageClear", "Forest_1", "story_click", "a",
     L("你发现点击怪物也能造成伤害！", "你發現點擊怪物也能造成傷害！", "モンスターをタップしてもダメージを与えられると気づいた！", "You find that tapping monsters hurts them too!",
       "몬스터를 탭해도 피해를 줄 수 있다는 걸 알았다!", "Оказывается, касание монстра тоже ранит его!")),
    ("Forest", "StageClear", "Forest_5", "story_forest", "a",
     L("森林恢复了平静。你在日记里写下了这段冒险。", "森林恢復了平靜。你在日記裡寫下了這段冒險。", "森に静けさが戻った。君はこの冒険を日記に書き留めた。",
       "Peace returns to the forest. You write the adventure in your diary.", "숲에 평화가 돌아왔다. 당신은 이 모험을 일기에 적었다.",
       "В лес вернулся покой. Вы записываете приключение в дневник.")),
    ("Exception-1", "StageIn", "Bridge_2", "story_exception", "a",
     L("地图上出现了奇怪的光芒……那是异变区域！", "地圖上出現了奇怪的光芒……那是異變區域！", "地図に不思議な光が……異変エリアだ！", "A strange light glows on the map... an anomaly area!",
       "지도에 이상한 빛이… 이변 지역이다!", "На карте странное сияние… это аномалия!")),
    ("Reborn-1", "TutorialReborn", "", "story_reborn", "a",
     L("力量到了极限。也许，是时候让灵魂重生了。", "力量到了極限。也許，是時候讓靈魂重生了。", "力は限界に達した。魂を生まれ変わらせる時かもしれない。",
       "Your strength has reached its limit. Perhaps it is time for your soul to be reborn.", "힘이 한계에 이르렀다. 이제 영혼을 다시 태어나게 할 때인지도 모른다.",
       "Сила достигла предела. Быть может, пора душе переродиться.")),
    ("Spirit", "TutorialSpirit", "", "story_spirit", "a",
     L("一只小精灵跟着你回来了，它想帮助你。", "一隻小精靈跟著你回來了，它想幫助你。", "小さな精霊がついてきた。君を助けたいらしい。", "A little spirit followed you home. It wants to help.",
       "작은 정령이 당신을 따라왔다. 돕고 싶은 모양이다.", "За вами увязался маленький дух. Он хочет помочь.")),
    # Clearing the last stage of the last area: the dragon of the intro wakes, and the map's
    # anomalies keep the game going.
    ("Ending", "StageClear", stage_keys(AREA_KEYS[-1])[-1], "story_ending", "Ending-2",
     L("巢穴深处，巨龙睁开了双眼。它想起了古老的誓言，再次守护这片大陆。", "巢穴深處，巨龍睜開了雙眼。牠想起了古老的誓言，再次守護這片大陸。",
       "巣の奥で竜が目を開けた。古い誓いを思い出し、ふたたびこの大陸を守る。",
       "Deep in the lair the dragon opens its eyes. It remembers its old oath and guards the land once more.",
       "둥지 깊은 곳에서 용이 눈을 떴다. 오래된 맹세를 떠올린 용은 다시 이 대륙을 지킨다.",
       "В глубине логова дракон открывает глаза. Он вспоминает древнюю клятву и вновь хранит эту землю.")),
    ("Ending-2", "Null", "", "story_intro", "a",
     L("怪物退去，和平归来。但地图上的异变区域仍在闪烁，冒险还在继续。", "怪物退去，和平歸來。但地圖上的異變區域仍在閃爍，冒險還在繼續。",
       "魔物は退き、平和が戻った。けれど地図には今も異変エリアが光っている。冒険はまだ続く。",
       "The monsters fall back and peace returns. Yet anomaly areas still glow on the map: the adventure goes on.",
       "괴물들이 물러나고 평화가 돌아왔다. 하지만 지도에는 아직 이변 지역이 빛난다. 모험은 계속된다.",
       "Чудовища отступают, и приходит мир. Но на карте всё ещё сияют аномалии: приключение продолжается.")),
]


def build_story():
    return [{"key": k, "trigger": t, "triggerValue": v, "picName": p, "nextStory": n, **bare(text)}
            for k, t, v, p, n, text in STORY]


TUTORIAL = [  # unlock sets, guide text, the bubble's corner (LU 0, RU 1, LD 2, RD 3)
    ("grow", L("英雄升级了！去<tu>成长</tu>页面学习技能吧。", "英雄升級了！去<tu>成長</tu>頁面學習技能吧。", "英雄がレベルアップ！<tu>成長</tu>ページでスキルを覚えよう。",
               "The hero levelled up! Learn a skill on the <tu>Grow</tu> page.", "영웅이 레벨업했다! <tu>성장</tu> 페이지에서 기술을 배우자.",
               "Герой повысил уровень! Изучите навык на странице <tu>Рост</tu>."), 1),  # 0
    ("-", L("点击技能图标，消耗技能点学习。", "點擊技能圖標，消耗技能點學習。", "スキルアイコンをタップし、スキルポイントで習得しよう。", "Tap a skill icon and spend skill points to learn it.",
            "기술 아이콘을 탭하고 기술 포인트로 배우자.", "Коснитесь значка навыка и потратьте очки, чтобы изучить его."), 3),  # 1
    ("map", L("第一关通关了！打开<tu>地图</tu>前往下一关。", "第一關通關了！打開<tu>地圖</tu>前往下一關。", "最初のステージをクリア！<tu>マップ</tu>を開いて次へ進もう。",
              "First stage cleared! Open the <tu>Map</tu> and go on.", "첫 스테이지 클리어! <tu>지도</tu>를 열어 다음으로 가자.",
              "Первый этап пройден! Откройте <tu>Карту</tu> и идите дальше."), 0),  # 2
    ("shop", L("去<tu>村庄</tu>看看，升级你的装备。", "去<tu>村莊</tu>看看，升級你的裝備。", "<tu>村</tu>へ行って装備を強化しよう。", "Visit the <tu>Village</tu> and upgrade your gear.",
               "<tu>마을</tu>에 가서 장비를 강화하자.", "Загляните в <tu>Деревню</tu> и улучшите снаряжение."), 0),  # 3
    ("-", L("点击<st>升级</st>，让武器变得更强。", "點擊<st>升級</st>，讓武器變得更強。", "<st>強化</st>を押して武器を強くしよう。", "Tap <st>Upgrade</st> to make your weapon stronger.",
            "<st>강화</st>를 눌러 무기를 강하게 만들자.", "Нажмите <st>Улучшить</st>, чтобы усилить оружие."), 0),  # 4
    ("-", L("<tu>村庄</tu>里来了新的卷轴！", "<tu>村莊</tu>裡來了新的卷軸！", "<tu>村</tu>に新しい巻物が届いた！", "New scrolls have come to the <tu>Village</tu>!",
            "<tu>마을</tu>에 새 두루마리가 들어왔다!", "В <tu>Деревню</tu> привезли новые свитки!"), 0),  # 5
    ("scroll", L("在村庄阅读<tu>卷轴</tu>，学会新技能。", "在村莊閱讀<tu>卷軸</tu>，學會新技能。", "村で<tu>巻物</tu>を読んで新しいスキルを覚えよう。",
                 "Read <tu>scrolls</tu> in the village to learn new skills.", "마을에서 <tu>두루마리</tu>를 읽어 새 기술을 배우자.",
                 "Читайте <tu>свитки</tu> в деревне, чтобы учить навыки."), 2),  # 6
    ("talent", L("等级越来越高了！<tu>天赋</tu>可以让你变得更强。", "等級越來越高了！<tu>天賦</tu>可以讓你變得更強。", "レベルが上がってきた！<tu>才能</tu>でもっと強くなれる。",
                 "You are growing! <tu>Talents</tu> make you stronger still.", "레벨이 오르고 있다! <tu>재능</tu>으로 더 강해질 수 있다.",
                 "Вы растёте! <tu>Таланты</tu> сделают вас ещё сильнее."), 1),  # 7
    ("-", L("天赋需要消耗灵魂来提升。", "天賦需要消耗靈魂來提升。", "才能を上げるにはソウルが必要だ。", "Talents cost soul to raise.",
            "재능을 올리려면 영혼이 필요하다.", "Таланты повышаются за души."), 3),  # 8
    ("reborn", L("到达等级上限后，可以在<tu>状态</tu>页面转生。", "到達等級上限後，可以在<tu>狀態</tu>頁面轉生。", "レベル上限に達したら<tu>ステータス</tu>ページで転生できる。",
                 "At the level cap you can be reborn on the <tu>Status</tu> page.", "레벨 상한에 도달하면 <tu>상태</tu> 페이지에서 환생할 수 있다.",
                 "Достигнув предела, переродитесь на странице <tu>Статус</tu>."), 1),  # 9
    ("-", L("转生会获得灵魂，用来提升天赋。", "轉生會獲得靈魂，用來提升天賦。", "転生で得たソウルで才能を上げよう。", "Rebirth grants soul for your talents.",
            "환생하면 재능에 쓸 영혼을 얻는다.", "Перерождение даёт души для талантов."), 0),  # 10
    ("-", L("转生后等级会降低，但你会更快地成长。", "轉生後等級會降低，但你會更快地成長。", "転生するとレベルは下がるが、より早く成長できる。", "Your level drops after rebirth, but you grow faster.",
            "환생하면 레벨이 내려가지만 더 빨리 성장한다.", "После перерождения уровень падает, но растёте вы быстрее."), 0),  # 11
    ("-", L("地图上出现了<ef>异变区域</ef>！", "地圖上出現了<ef>異變區域</ef>！", "マップに<ef>異変エリア</ef>が現れた！", "An <ef>anomaly area</ef> has appeared on the map!",
            "지도에 <ef>이변 지역</ef>이 나타났다!", "На карте появилась <ef>аномалия</ef>!"), 0),  # 12
    ("-", L("点击异变区域，消耗叶子进入。", "點擊異變區域，消耗葉子進入。", "異変エリアをタップし、葉を使って入ろう。", "Tap the anomaly area and spend leaves to enter.",
            "이변 지역을 탭하고 잎을 써서 들어가자.", "Коснитесь аномалии и войдите за листья."), 3),  # 13
    ("spirit", L("你得到了精灵！去村庄看看它。", "你得到了精靈！去村莊看看它。", "精霊を手に入れた！村で見てみよう。", "You got a spirit! Go see it in the village.",
                 "정령을 얻었다! 마을에서 확인하자.", "У вас есть дух! Взгляните на него в деревне."), 0),  # 14
    ("equipConnect", L("把精灵连接到装备上，强化装备效果。", "把精靈連接到裝備上，強化裝備效果。", "精霊を装備につないで効果を強めよう。", "Link the spirit to your gear to strengthen its effects.",
                       "정령을 장비에 연결해 효과를 강화하자.", "Привяжите духа к снаряжению для усиления."), 0),  # 15
    ("buildPlan", L("试试<tu>成长方案</tu>，让英雄自动学习技能。", "試試<tu>成長方案</tu>，讓英雄自動學習技能。", "<tu>育成プラン</tu>で英雄にスキルを自動で覚えさせよう。",
                    "Try a <tu>build plan</tu> so the hero learns skills by itself.", "<tu>성장 계획</tu>으로 영웅이 기술을 자동으로 배우게 하자.",
                    "Попробуйте <tu>план развития</tu>, чтобы герой учил навыки сам."), 3),  # 16
    ("-", L("你的冒险都记录在<tu>图鉴</tu>里。", "你的冒險都記錄在<tu>圖鑑</tu>裡。", "冒険の記録は<tu>図鑑</tu>にある。", "Your adventures are recorded in the <tu>Book</tu>.",
            "모험 기록은 <tu>도감</tu>에 있다.", "Ваши приключения записаны в <tu>Книге</tu>."), 3),  # 17
    ("-", L("完成成就可以领取灵魂奖励。", "完成成就可以領取靈魂獎勵。", "実績を達成するとソウルがもらえる。", "Complete achievements to claim soul.",
            "업적을 달성하면 영혼을 받을 수 있다.", "Выполняйте достижения, чтобы получать души."), 3),  # 18
    ("click", L("<tu>成长</tu>页面有了新玩法：点击技能！", "<tu>成長</tu>頁面有了新玩法：點擊技能！", "<tu>成長</tu>ページに新しい力：タップスキル！", "Something new on the <tu>Grow</tu> page: tap skills!",
            "<tu>성장</tu> 페이지에 새 기능: 탭 기술!", "На странице <tu>Рост</tu> новое: навыки касания!"), 1),  # 19
    ("-", L("抽取<tu>点击技能</tu>，让点击更有威力。", "抽取<tu>點擊技能</tu>，讓點擊更有威力。", "<tu>タップスキル</tu>を引いてタップを強くしよう。",
                "Draw <tu>tap skills</tu> to make your taps stronger.", "<tu>탭 기술</tu>을 뽑아 탭을 강하게 만들자.",
                "Вытягивайте <tu>навыки касания</tu>, чтобы усилить удары."), 2),  # 20
    ("clickBtn", L("点击<st>抽取</st>，获得一个点击技能。", "點擊<st>抽取</st>，獲得一個點擊技能。", "<st>引く</st>を押してタップスキルを手に入れよう。", "Press <st>Draw</st> to get a tap skill.",
            "<st>뽑기</st>를 눌러 탭 기술을 얻자.", "Нажмите <st>Вытянуть</st>, чтобы получить навык касания."), 0),  # 21
]
HINT = L("继续冒险后解锁。", "繼續冒險後解鎖。", "冒険を進めると解放される。", "Unlocks as your adventure goes on.", "모험을 계속하면 해금된다.",
         "Откроется по ходу приключения.")


def build_tutorials():
    return [{"key": f"Tutorial_{i}", "unlockbtn": sets, **run("text", text), **run("hint", HINT), "logdir": d}
            for i, (sets, text, d) in enumerate(TUTORIAL)]


def build():
    return {"Stats": build_stats(), "Achievement": build_achievements(), "Quest": build_quests(),
            "LoginBonus": build_login_bonus(), "Info": build_info(), "Diary": build_diary(), "Story": build_story(),
            "TutorialsInfo": build_tutorials()}
