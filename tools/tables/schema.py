"""Column names of every table, in order. The C++ record types are the authority; loading
checks every header against them, so a drift here fails the default-data test at once."""

SUFFIXES = ["Sc", "Tc", "Jp", "En", "Kr", "Ru", "Es", "Vi", "It", "Pt", "Fr", "Th", "Ar"]
SUFFIXES_EN_FIRST = ["Sc", "Tc", "En", "Jp", "Kr", "Ru", "Es", "Vi", "It", "Pt", "Fr", "Th", "Ar"]


def run(stem):
    return [stem + s for s in SUFFIXES]


def run_en_first(stem):
    return [stem + s for s in SUFFIXES_EN_FIRST]


BARE = [s.lower() for s in SUFFIXES]
BARE_EN_FIRST = [s.lower() for s in SUFFIXES_EN_FIRST]

STATS13 = ["maxHp", "atk", "mag", "def", "mad", "crt", "amr", "pen", "hit", "avd", "res"]

TABLES = {
    "Area": ["key"] + run("name") + run("desc") + ["stages"],
    "Stage": ["key"] + BARE + ["preStage", "unlockStage", "power",
              "monsterGroup1", "monsterGroup1Probability", "monsterGroup2", "monsterGroup2Probability",
              "monsterGroup3", "monsterGroup3Probability", "monsterGroup4", "monsterGroup4Probability",
              "bossGroup", "gold", "soul", "crystal", "leaf", "spirit", "rare"],
    "ExceptionStage": ["belongArea", "exceptionStageKey", "exceptionStageName", "duration"],
    "ExceptionLevel": ["key", "level", "cost", "crystal", "gold", "soul", "spiritNum", "spiritDrop", "area",
                       "minOfSuccess", "maxOfSuccess", "minOfFailure", "maxOfFailure", "monster"]
    + STATS13 + ["hpRec", "takeHp", "dotAtk", "dizzyProbability", "dizzyDuration", "hurtReturn"]
    + [s + "PerSecond" for s in ["atk", "mag", "def", "mad", "crt", "amr", "pen", "hit", "avd", "res"]],
    "Monster": ["key"] + run("name") + run("story") + ["type", "power", "searchPoint", "exp", "gold", "coin", "speed"]
    + STATS13 + ["cd", "hpRec", "hpRecInterval", "takeHp", "dotAtk", "dizzyProbability", "dizzyDuration",
                 "hurtReturn", "attackNum", "hpCannotTaken", "isDirect", "knockBackForceX", "knockBackForceY",
                 "ballAvoid"],
    "Item": ["key"] + run("name") + ["itemType"] + run("desc") + ["maxLv", "ugGold", "ugCrystal", "reRareGold",
             "reRareCrystal", "reEfGold", "reEfCrystal", "ugTime",
             "ef1Type", "ef1UnlockLv", "ef1Limit", "ef2Type", "ef2UnlockLv", "ef2Limit",
             "ef3Type", "ef3UnlockLv", "ef3Limit", "ef4Type", "ef4UnlockLv", "ef4Limit", "ef4Rare",
             "ef5Type", "ef5UnlockLv", "ef5Limit", "ef6Type", "ef6UnlockLv", "ef6Limit",
             "preItem1", "preItem1Lv", "preItem2", "preItem2Lv", "preStage", "scroll"],
    "SkillBattle": ["key"] + run("name") + run_en_first("desc") + ["link", "iconSizeType", "coordinate", "sprite",
                                                                  "preSkill", "power"],
    "SkillTalent": ["key"] + run("name") + run("desc") + ["preTalent", "link", "preTalentLv", "iconSizeType",
                                                         "coordinate", "sprite", "defaultLv", "maxLv", "ef1", "ef2",
                                                         "ef3", "ugSoul"],
    "EfType": ["key"] + run("name") + run("desc"),
    "Stats": ["key"] + BARE_EN_FIRST + ["type"],
    "Achievement": ["key", "achievementType"] + run("name") + run("desc") + ["calculationType", "goal", "rewardType",
                                                                          "reward", "target"],
    "LoginBonus": ["day", "gold", "soul", "crystal", "leaf", "stayskill", "spirit", "spiritrare", "offlineexp",
                   "offlinegold", "adgold"],
    "PayPack": ["packtype", "subkey", "title", "desc", "saletag", "offvalue", "productid", "analyticskey", "gold",
                "soul", "crystal", "leaf", "stayskill", "spirit", "offlineexp", "offlinegold", "adgold", "priceEn",
                "priceJp", "priceKr"],
    "Quest": ["key", "questType"] + run("desc") + ["calculationType", "goal", "rewardType", "reward", "target"],
    "Click": ["key"] + run("name") + ["sprite", "defaultLv", "unlockLv", "maxLv", "efType", "ef", "ispay"],
    "Info": ["key"] + run("title") + run("desc"),
    "SpiritDrop": ["key", "minLv", "maxLv", "status3", "status2", "status1", "rankS", "rankA", "rankB", "rankC",
                   "rankD", "rankE", "atk", "def", "mag", "mad", "crt", "amr", "pen", "hit", "avd", "res", "hprec",
                   "cdred", "hp", "str", "intelligence", "com", "dex", "itemskill"],
    "SpiritName": ["key", "type"] + BARE,
    "SpiritStatus": ["key", "type", "rank", "status", "basicExp"],
    "Diary": ["id", "title"] + BARE_EN_FIRST + ["clearstageid"],
    "UiText": ["key", "simplifiedChinese", "traditionalChinese", "english", "japanese", "korean", "russian",
               "spanish", "vietnamese", "italian", "portuguese", "french", "thai", "arabic"],
    "Awaken": ["key", "name", "desc", "icon", "minLv", "maxLv"],
    "Fund": ["key"] + run("desc") + ["command", "cryastal"],
    "ShopMaster": ["key", "itemType", "action"] + BARE,
    "Story": ["key", "trigger", "triggerValue", "picName", "nextStory"] + BARE_EN_FIRST,
    "TutorialsInfo": ["key", "unlockbtn"] + run("text") + run("hint") + ["logdir"],
}

# The six served languages and how each table family names their columns.
LANGS = ["sc", "tc", "jp", "en", "kr", "ru"]
UI_TEXT_LANG = {"sc": "simplifiedChinese", "tc": "traditionalChinese", "en": "english", "jp": "japanese",
                "kr": "korean", "ru": "russian"}
