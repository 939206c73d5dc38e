/*
 * Describes each table once as a macro list of X(type, field, Property) entries and expands that
 * list through ASHVALE_RECORD into a class. Code reads and writes a column through its property,
 * which gives access to the field itself, as in row.Gold() = 300. The ASHVALE_LANG macros stand
 * for runs of language columns, with variants that put English first. Because a list also fixes
 * the column order, moving an entry changes the table's layout and not just the class. PayPackData
 * alone adds a method of its own, a key computed from two columns.
 */
#pragma once
// The record types of the game's tables: one class per sheet row. Each column is a
// private field with a public property of the column's name with its first letter in
// upper case (an enumeration column's property is in capitals). The column lists below
// are the single description of every table: order, names and types.
#include <cstdint>
#include <string>

#include "data/enums.h"
#include "data/table_schema.h"

namespace ashvale {

// Each line but the last must end in a backslash, and a // comment inside the list would swallow
// the entries after it, because lines are joined before comments are removed. The stages column
// holds stage keys, such as Forest_1 and Forest_2 for the area Forest.
#define ASHVALE_AREA_COLUMNS(X)     \
    X(std::string, key, Key)        \
    ASHVALE_LANG_RUN(X, name, Name) \
    ASHVALE_LANG_RUN(X, desc, Desc) \
    X(TextList, stages, Stages)

// A monster group is one flat list in steps of three, each step starting with a monster key:
// Slime, 2, 0, Wolf, 1, 5 is two entries. Each of the four numbered groups is followed by its own
// probability, while bossGroup has none. The preStage column holds keys of other rows of this
// table, and the language run is bare, so the properties are named by language alone, as in En().
#define ASHVALE_STAGE_COLUMNS(X)                                 \
    X(std::string, key, Key)                                     \
    ASHVALE_LANG_BARE(X)                                         \
    X(TextList, preStage, PreStage)                              \
    X(TextList, unlockStage, UnlockStage)                        \
    X(std::int32_t, power, Power)                                \
    X(TextList, monsterGroup1, MonsterGroup1)                    \
    X(float, monsterGroup1Probability, MonsterGroup1Probability) \
    X(TextList, monsterGroup2, MonsterGroup2)                    \
    X(float, monsterGroup2Probability, MonsterGroup2Probability) \
    X(TextList, monsterGroup3, MonsterGroup3)                    \
    X(float, monsterGroup3Probability, MonsterGroup3Probability) \
    X(TextList, monsterGroup4, MonsterGroup4)                    \
    X(float, monsterGroup4Probability, MonsterGroup4Probability) \
    X(TextList, bossGroup, BossGroup)                            \
    X(std::int32_t, gold, Gold)                                  \
    X(std::int32_t, soul, Soul)                                  \
    X(std::int32_t, crystal, Crystal)                            \
    X(std::int32_t, leaf, Leaf)                                  \
    X(std::int32_t, spirit, Spirit)                              \
    X(std::string, rare, Rare)

// The key column is exceptionStageKey, so this record has ExceptionStageKey() and no Key(); code
// written against Key() does not compile for it. The name is a single string without a language
// run.
#define ASHVALE_EXCEPTION_STAGE_COLUMNS(X)                 \
    X(std::string, belongArea, BelongArea)                 \
    X(std::string, exceptionStageKey, ExceptionStageKey)   \
    X(std::string, exceptionStageName, ExceptionStageName) \
    X(std::int32_t, duration, Duration)

// The ten stats from atk to res each have a PerSecond partner in the same order at the end of the
// list; maxHp, hpRec and the columns from takeHp to hurtReturn have none. These partners are
// int32, so a growth of half a point per second cannot be written. The success and failure bounds
// are floats and come in min and max pairs.
#define ASHVALE_EXCEPTION_LEVEL_COLUMNS(X)              \
    X(std::string, key, Key)                            \
    X(std::int32_t, level, Level)                       \
    X(std::int32_t, cost, Cost)                         \
    X(std::int32_t, crystal, Crystal)                   \
    X(std::int32_t, gold, Gold)                         \
    X(std::int32_t, soul, Soul)                         \
    X(std::int32_t, spiritNum, SpiritNum)               \
    X(std::string, spiritDrop, SpiritDrop)              \
    X(std::string, area, Area)                          \
    X(float, minOfSuccess, MinOfSuccess)                \
    X(float, maxOfSuccess, MaxOfSuccess)                \
    X(float, minOfFailure, MinOfFailure)                \
    X(float, maxOfFailure, MaxOfFailure)                \
    X(TextList, monster, Monster)                       \
    X(std::int32_t, maxHp, MaxHp)                       \
    X(std::int32_t, atk, Atk)                           \
    X(std::int32_t, mag, Mag)                           \
    X(std::int32_t, def, Def)                           \
    X(std::int32_t, mad, Mad)                           \
    X(std::int32_t, crt, Crt)                           \
    X(std::int32_t, amr, Amr)                           \
    X(std::int32_t, pen, Pen)                           \
    X(std::int32_t, hit, Hit)                           \
    X(std::int32_t, avd, Avd)                           \
    X(std::int32_t, res, Res)                           \
    X(std::int32_t, hpRec, HpRec)                       \
    X(std::int32_t, takeHp, TakeHp)                     \
    X(std::int32_t, dotAtk, DotAtk)                     \
    X(std::int32_t, dizzyProbability, DizzyProbability) \
    X(std::int32_t, dizzyDuration, DizzyDuration)       \
    X(std::int32_t, hurtReturn, HurtReturn)             \
    X(std::int32_t, atkPerSecond, AtkPerSecond)         \
    X(std::int32_t, magPerSecond, MagPerSecond)         \
    X(std::int32_t, defPerSecond, DefPerSecond)         \
    X(std::int32_t, madPerSecond, MadPerSecond)         \
    X(std::int32_t, crtPerSecond, CrtPerSecond)         \
    X(std::int32_t, amrPerSecond, AmrPerSecond)         \
    X(std::int32_t, penPerSecond, PenPerSecond)         \
    X(std::int32_t, hitPerSecond, HitPerSecond)         \
    X(std::int32_t, avdPerSecond, AvdPerSecond)         \
    X(std::int32_t, resPerSecond, ResPerSecond)

// The columns from maxHp to res match those of the exception levels in name, type and order, but
// here the float cd stands between res and hpRec, and hpRecInterval follows hpRec. The two lists
// are separate, so a stat added to one does not appear in the other. The two bool columns take the
// flag spellings of ParseBool, not any nonzero number.
#define ASHVALE_MONSTER_COLUMNS(X)                      \
    X(std::string, key, Key)                            \
    ASHVALE_LANG_RUN(X, name, Name)                     \
    ASHVALE_LANG_RUN(X, story, Story)                   \
    X(std::string, type, Type)                          \
    X(std::int32_t, power, Power)                       \
    X(std::int32_t, searchPoint, SearchPoint)           \
    X(std::int32_t, exp, Exp)                           \
    X(std::int32_t, gold, Gold)                         \
    X(std::int32_t, coin, Coin)                         \
    X(float, speed, Speed)                              \
    X(std::int32_t, maxHp, MaxHp)                       \
    X(std::int32_t, atk, Atk)                           \
    X(std::int32_t, mag, Mag)                           \
    X(std::int32_t, def, Def)                           \
    X(std::int32_t, mad, Mad)                           \
    X(std::int32_t, crt, Crt)                           \
    X(std::int32_t, amr, Amr)                           \
    X(std::int32_t, pen, Pen)                           \
    X(std::int32_t, hit, Hit)                           \
    X(std::int32_t, avd, Avd)                           \
    X(std::int32_t, res, Res)                           \
    X(float, cd, Cd)                                    \
    X(std::int32_t, hpRec, HpRec)                       \
    X(std::int32_t, hpRecInterval, HpRecInterval)       \
    X(std::int32_t, takeHp, TakeHp)                     \
    X(std::int32_t, dotAtk, DotAtk)                     \
    X(std::int32_t, dizzyProbability, DizzyProbability) \
    X(std::int32_t, dizzyDuration, DizzyDuration)       \
    X(std::int32_t, hurtReturn, HurtReturn)             \
    X(std::int32_t, attackNum, AttackNum)               \
    X(bool, hpCannotTaken, HpCannotTaken)               \
    X(bool, isDirect, IsDirect)                         \
    X(std::int32_t, knockBackForceX, KnockBackForceX)   \
    X(std::int32_t, knockBackForceY, KnockBackForceY)   \
    X(std::int32_t, ballAvoid, BallAvoid)

// The two language runs differ: name uses the common order and desc the one with English first.
// Swapping the macros would keep the same properties but change the column order. The link column
// is a list, whereas preSkill is one string.
#define ASHVALE_SKILL_BATTLE_COLUMNS(X)         \
    X(std::string, key, Key)                    \
    ASHVALE_LANG_RUN(X, name, Name)             \
    ASHVALE_LANG_RUN_EN_FIRST(X, desc, Desc)    \
    X(TextList, link, Link)                     \
    X(IconSizeType, iconSizeType, ICONSIZETYPE) \
    X(Int32List, coordinate, Coordinate)        \
    X(std::string, sprite, Sprite)              \
    X(std::string, preSkill, PreSkill)          \
    X(std::int32_t, power, Power)

// The ef1 to ef3 and ugSoul columns are text, not numbers, so a caller that needs a figure has to
// work it out from the string. The preTalent column has a level beside it, preTalentLv, but the
// two are not adjacent, as link stands between them. Unlike the battle skills, both language runs
// use the common order.
#define ASHVALE_SKILL_TALENT_COLUMNS(X)         \
    X(std::string, key, Key)                    \
    ASHVALE_LANG_RUN(X, name, Name)             \
    ASHVALE_LANG_RUN(X, desc, Desc)             \
    X(std::string, preTalent, PreTalent)        \
    X(TextList, link, Link)                     \
    X(std::int32_t, preTalentLv, PreTalentLv)   \
    X(IconSizeType, iconSizeType, ICONSIZETYPE) \
    X(Int32List, coordinate, Coordinate)        \
    X(std::string, sprite, Sprite)              \
    X(std::int32_t, defaultLv, DefaultLv)       \
    X(std::int32_t, maxLv, MaxLv)               \
    X(std::string, ef1, Ef1)                    \
    X(std::string, ef2, Ef2)                    \
    X(std::string, ef3, Ef3)                    \
    X(std::string, ugSoul, UgSoul)

// Here the effect is split into a text efType and an int32 ef, unlike the talents, which keep
// theirs in text columns. Only the first letter of a column is raised, so ispay is read through
// Ispay().
#define ASHVALE_CLICK_COLUMNS(X)          \
    X(std::string, key, Key)              \
    ASHVALE_LANG_RUN(X, name, Name)       \
    X(std::string, sprite, Sprite)        \
    X(std::int32_t, defaultLv, DefaultLv) \
    X(std::int32_t, unlockLv, UnlockLv)   \
    X(std::int32_t, maxLv, MaxLv)         \
    X(std::string, efType, EfType)        \
    X(std::int32_t, ef, Ef)               \
    X(bool, ispay, Ispay)

// The name and desc columns are single strings rather than language runs, so this record has
// Name() and Desc() themselves and no property per language.
#define ASHVALE_AWAKEN_COLUMNS(X) \
    X(std::string, key, Key)      \
    X(std::string, name, Name)    \
    X(std::string, desc, Desc)    \
    X(std::string, icon, Icon)    \
    X(std::int32_t, minLv, MinLv) \
    X(std::int32_t, maxLv, MaxLv)

// A key with a translated name and description and no numbers. Both runs use the common language
// order.
#define ASHVALE_EF_TYPE_COLUMNS(X)  \
    X(std::string, key, Key)        \
    ASHVALE_LANG_RUN(X, name, Name) \
    ASHVALE_LANG_RUN(X, desc, Desc)

// The six effect slots are not uniform: each has a type, an unlock level and a limit, but slot 4
// also has ef4Rare. Slots 5 and 6 therefore start one column later than a fixed step of three
// would put them. Limits are text while unlock levels are int32. The upgrade costs, the two kinds
// of re-roll columns and ugTime are text as well, so none of them can be added up without parsing.
// Each of the two preItem columns is followed by its level.
#define ASHVALE_ITEM_COLUMNS(X)                  \
    X(std::string, key, Key)                     \
    ASHVALE_LANG_RUN(X, name, Name)              \
    X(ItemType, itemType, ITEMTYPE)              \
    ASHVALE_LANG_RUN(X, desc, Desc)              \
    X(std::int32_t, maxLv, MaxLv)                \
    X(std::string, ugGold, UgGold)               \
    X(std::string, ugCrystal, UgCrystal)         \
    X(std::string, reRareGold, ReRareGold)       \
    X(std::string, reRareCrystal, ReRareCrystal) \
    X(std::string, reEfGold, ReEfGold)           \
    X(std::string, reEfCrystal, ReEfCrystal)     \
    X(std::string, ugTime, UgTime)               \
    X(std::string, ef1Type, Ef1Type)             \
    X(std::int32_t, ef1UnlockLv, Ef1UnlockLv)    \
    X(std::string, ef1Limit, Ef1Limit)           \
    X(std::string, ef2Type, Ef2Type)             \
    X(std::int32_t, ef2UnlockLv, Ef2UnlockLv)    \
    X(std::string, ef2Limit, Ef2Limit)           \
    X(std::string, ef3Type, Ef3Type)             \
    X(std::int32_t, ef3UnlockLv, Ef3UnlockLv)    \
    X(std::string, ef3Limit, Ef3Limit)           \
    X(std::string, ef4Type, Ef4Type)             \
    X(std::int32_t, ef4UnlockLv, Ef4UnlockLv)    \
    X(std::string, ef4Limit, Ef4Limit)           \
    X(std::string, ef4Rare, Ef4Rare)             \
    X(std::string, ef5Type, Ef5Type)             \
    X(std::int32_t, ef5UnlockLv, Ef5UnlockLv)    \
    X(std::string, ef5Limit, Ef5Limit)           \
    X(std::string, ef6Type, Ef6Type)             \
    X(std::int32_t, ef6UnlockLv, Ef6UnlockLv)    \
    X(std::string, ef6Limit, Ef6Limit)           \
    X(std::string, preItem1, PreItem1)           \
    X(std::int32_t, preItem1Lv, PreItem1Lv)      \
    X(std::string, preItem2, PreItem2)           \
    X(std::int32_t, preItem2Lv, PreItem2Lv)      \
    X(std::string, preStage, PreStage)           \
    X(std::string, scroll, Scroll)

// The status columns run downwards from 3 to 1, and the rank columns from S to E in the order of
// SpiritRank. Here the ranks are separate int32 columns, so choosing one by a SpiritRank value
// needs a mapping in code. Watch the spelling of the properties: this record has Hprec(), where
// the monsters have HpRec().
#define ASHVALE_SPIRIT_DROP_COLUMNS(X)          \
    X(std::string, key, Key)                    \
    X(std::int32_t, minLv, MinLv)               \
    X(std::int32_t, maxLv, MaxLv)               \
    X(std::int32_t, status3, Status3)           \
    X(std::int32_t, status2, Status2)           \
    X(std::int32_t, status1, Status1)           \
    X(std::int32_t, rankS, RankS)               \
    X(std::int32_t, rankA, RankA)               \
    X(std::int32_t, rankB, RankB)               \
    X(std::int32_t, rankC, RankC)               \
    X(std::int32_t, rankD, RankD)               \
    X(std::int32_t, rankE, RankE)               \
    X(std::int32_t, atk, Atk)                   \
    X(std::int32_t, def, Def)                   \
    X(std::int32_t, mag, Mag)                   \
    X(std::int32_t, mad, Mad)                   \
    X(std::int32_t, crt, Crt)                   \
    X(std::int32_t, amr, Amr)                   \
    X(std::int32_t, pen, Pen)                   \
    X(std::int32_t, hit, Hit)                   \
    X(std::int32_t, avd, Avd)                   \
    X(std::int32_t, res, Res)                   \
    X(std::int32_t, hprec, Hprec)               \
    X(std::int32_t, cdred, Cdred)               \
    X(std::int32_t, hp, Hp)                     \
    X(std::int32_t, str, Str)                   \
    X(std::int32_t, intelligence, Intelligence) \
    X(std::int32_t, com, Com)                   \
    X(std::int32_t, dex, Dex)                   \
    X(std::int32_t, itemskill, Itemskill)

// The key is an int32 here, not a string as in most tables, so code that looks rows up by a text
// key cannot take it unchanged.
#define ASHVALE_SPIRIT_NAME_COLUMNS(X) \
    X(std::int32_t, key, Key)          \
    X(std::int32_t, type, Type)        \
    ASHVALE_LANG_BARE(X)

// Only rank is an enumeration, read through RANK(); type and status are plain text, so a
// misspelling in them is not caught by any list of names in enums.h.
#define ASHVALE_SPIRIT_STATUS_COLUMNS(X) \
    X(std::string, key, Key)             \
    X(std::string, type, Type)           \
    X(SpiritRank, rank, RANK)            \
    X(std::string, status, Status)       \
    X(std::int32_t, basicExp, BasicExp)

// The itemType column shares its enumeration with the item table, while action is free text. The
// bare language run comes last, after the four columns that are not translated... the key among
// them.
#define ASHVALE_SHOP_MASTER_COLUMNS(X) \
    X(std::string, key, Key)           \
    X(ItemType, itemType, ITEMTYPE)    \
    X(std::string, action, Action)     \
    ASHVALE_LANG_BARE(X)

// Goal and reward are lists, so one row can hold several steps, whereas a quest row holds a single
// goal and a single reward. The calculationType and rewardType columns are strings here, read
// through CalculationType() and RewardType(); the quest table has enumerations under the same
// column names.
#define ASHVALE_ACHIEVEMENT_COLUMNS(X)                       \
    X(std::string, key, Key)                                 \
    X(AchievementCategory, achievementType, ACHIEVEMENTTYPE) \
    ASHVALE_LANG_RUN(X, name, Name)                          \
    ASHVALE_LANG_RUN(X, desc, Desc)                          \
    X(std::string, calculationType, CalculationType)         \
    X(Int32List, goal, Goal)                                 \
    X(std::string, rewardType, RewardType)                   \
    X(Int32List, reward, Reward)                             \
    X(std::string, target, Target)

// Three columns are enumerations and so have properties in capitals: QUESTTYPE(),
// CALCULATIONTYPE() and REWARDTYPE(). Code shared with achievements has to convert, because there
// the last two are strings with differently cased properties.
#define ASHVALE_QUEST_COLUMNS(X)                              \
    X(std::string, key, Key)                                  \
    X(QuestType, questType, QUESTTYPE)                        \
    ASHVALE_LANG_RUN(X, desc, Desc)                           \
    X(QuestCalculationType, calculationType, CALCULATIONTYPE) \
    X(std::int32_t, goal, Goal)                               \
    X(QuestRewardType, rewardType, REWARDTYPE)                \
    X(std::int32_t, reward, Reward)                           \
    X(std::string, target, Target)

// Rows are identified by the int32 day, and there is no Key(). The reward columns from gold to
// adgold appear in the same order as in the pay packs, except that spiritrare stands after spirit
// here.
#define ASHVALE_LOGIN_BONUS_COLUMNS(X)        \
    X(std::int32_t, day, Day)                 \
    X(std::int32_t, gold, Gold)               \
    X(std::int32_t, soul, Soul)               \
    X(std::int32_t, crystal, Crystal)         \
    X(std::int32_t, leaf, Leaf)               \
    X(std::int32_t, stayskill, Stayskill)     \
    X(std::int32_t, spirit, Spirit)           \
    X(std::string, spiritrare, Spiritrare)    \
    X(std::int32_t, offlineexp, Offlineexp)   \
    X(std::int32_t, offlinegold, Offlinegold) \
    X(std::int32_t, adgold, Adgold)

// The language run has English first and sits between key and type, so type is the last column and
// not the second.
#define ASHVALE_STATS_COLUMNS(X)  \
    X(std::string, key, Key)      \
    ASHVALE_LANG_BARE_EN_FIRST(X) \
    X(std::string, type, Type)

// The same shape as the effect types, except that the first run is called title, so the properties
// start with Title and not Name.
#define ASHVALE_INFO_COLUMNS(X)       \
    X(std::string, key, Key)          \
    ASHVALE_LANG_RUN(X, title, Title) \
    ASHVALE_LANG_RUN(X, desc, Desc)

// The first property is ID(), in capitals although the column is a string, so there is no Key()
// and no Id(). The title is a single string; only the bare run with English first is per language.
#define ASHVALE_DIARY_COLUMNS(X)  \
    X(std::string, id, ID)        \
    X(std::string, title, Title)  \
    ASHVALE_LANG_BARE_EN_FIRST(X) \
    X(std::string, clearstageid, Clearstageid)

// The trigger is checked against the StoryTrigger names and read through TRIGGER(), while
// triggerValue stays text whatever the trigger is. The nextStory column is text too, so an int32
// index would not fit the record.
#define ASHVALE_STORY_COLUMNS(X)               \
    X(std::string, key, Key)                   \
    X(StoryTrigger, trigger, TRIGGER)          \
    X(std::string, triggerValue, TriggerValue) \
    X(std::string, picName, PicName)           \
    X(std::string, nextStory, NextStory)       \
    ASHVALE_LANG_BARE_EN_FIRST(X)

// The logdir column is the only int16 in these lists. Its values must lie between -32768 and
// 32767, so a cell with 40000 is refused although it would fit the int32 columns elsewhere.
#define ASHVALE_TUTORIALS_INFO_COLUMNS(X) \
    X(std::string, key, Key)              \
    X(std::string, unlockbtn, Unlockbtn)  \
    ASHVALE_LANG_RUN(X, text, Text)       \
    ASHVALE_LANG_RUN(X, hint, Hint)       \
    X(std::int16_t, logdir, Logdir)

// The thirteen languages are written out with full names instead of through an ASHVALE_LANG macro.
// A language added to those macros therefore does not reach this table, and its properties are
// English() and the like, not En().
#define ASHVALE_UI_TEXT_COLUMNS(X)                         \
    X(std::string, key, Key)                               \
    X(std::string, simplifiedChinese, SimplifiedChinese)   \
    X(std::string, traditionalChinese, TraditionalChinese) \
    X(std::string, english, English)                       \
    X(std::string, japanese, Japanese)                     \
    X(std::string, korean, Korean)                         \
    X(std::string, russian, Russian)                       \
    X(std::string, spanish, Spanish)                       \
    X(std::string, vietnamese, Vietnamese)                 \
    X(std::string, italian, Italian)                       \
    X(std::string, portuguese, Portuguese)                 \
    X(std::string, french, French)                         \
    X(std::string, thai, Thai)                             \
    X(std::string, arabic, Arabic)

// There is no key column: packtype and subkey together identify a row, and Key() joins them. An
// unlisted packtype number is kept, so it must not be used as an array index without a check. The
// three prices are floats, one column each, so another price means another column.
#define ASHVALE_PAY_PACK_COLUMNS(X)            \
    X(PayPackType, packtype, PACKTYPE)         \
    X(std::string, subkey, Subkey)             \
    X(std::string, title, Title)               \
    X(std::string, desc, Desc)                 \
    X(std::string, saletag, Saletag)           \
    X(std::int32_t, offvalue, Offvalue)        \
    X(std::string, productid, Productid)       \
    X(std::string, analyticskey, Analyticskey) \
    X(std::int32_t, gold, Gold)                \
    X(std::int32_t, soul, Soul)                \
    X(std::int32_t, crystal, Crystal)          \
    X(std::int32_t, leaf, Leaf)                \
    X(std::int32_t, stayskill, Stayskill)      \
    X(std::int32_t, spirit, Spirit)            \
    X(std::int32_t, offlineexp, Offlineexp)    \
    X(std::int32_t, offlinegold, Offlinegold)  \
    X(std::int32_t, adgold, Adgold)            \
    X(float, priceEn, PriceEn)                 \
    X(float, priceJp, PriceJp)                 \
    X(float, priceKr, PriceKr)

// The last property is Cryastal(), a different identifier from the Crystal() of the other records,
// so code generic over Crystal() does not accept this one.
#define ASHVALE_FUND_COLUMNS(X)      \
    X(std::string, key, Key)         \
    ASHVALE_LANG_RUN(X, desc, Desc)  \
    X(std::string, command, Command) \
    X(std::int32_t, cryastal, Cryastal)

// The macro receives the class name and the column list, so nothing about a column is repeated
// here. To add or retype a column, edit the list and leave the class alone.
class AreaData {
    ASHVALE_RECORD(AreaData, ASHVALE_AREA_COLUMNS)
};
// Since properties give access to the fields, a row can be filled column by column in code, as the
// test fixture does, without a table being read.
class StageData {
    ASHVALE_RECORD(StageData, ASHVALE_STAGE_COLUMNS)
};
// A different record from ExceptionLevelData, which holds the levels' costs, rewards and stats;
// this one has only area, key, name and duration.
class ExceptionStageData {
    ASHVALE_RECORD(ExceptionStageData, ASHVALE_EXCEPTION_STAGE_COLUMNS)
};
class ExceptionLevelData {
    ASHVALE_RECORD(ExceptionLevelData, ASHVALE_EXCEPTION_LEVEL_COLUMNS)
};
class MonsterData {
    ASHVALE_RECORD(MonsterData, ASHVALE_MONSTER_COLUMNS)
};
class SkillBattleData {
    ASHVALE_RECORD(SkillBattleData, ASHVALE_SKILL_BATTLE_COLUMNS)
};
class SkillTalentData {
    ASHVALE_RECORD(SkillTalentData, ASHVALE_SKILL_TALENT_COLUMNS)
};
class ClickData {
    ASHVALE_RECORD(ClickData, ASHVALE_CLICK_COLUMNS)
};
class AwakenData {
    ASHVALE_RECORD(AwakenData, ASHVALE_AWAKEN_COLUMNS)
};
class EfTypeData {
    ASHVALE_RECORD(EfTypeData, ASHVALE_EF_TYPE_COLUMNS)
};
class ItemData {
    ASHVALE_RECORD(ItemData, ASHVALE_ITEM_COLUMNS)
};
class SpiritDropData {
    ASHVALE_RECORD(SpiritDropData, ASHVALE_SPIRIT_DROP_COLUMNS)
};
// Key() returns a number for this record, not a string.
class SpiritNameData {
    ASHVALE_RECORD(SpiritNameData, ASHVALE_SPIRIT_NAME_COLUMNS)
};
class SpiritStatusData {
    ASHVALE_RECORD(SpiritStatusData, ASHVALE_SPIRIT_STATUS_COLUMNS)
};
class ShopMasterData {
    ASHVALE_RECORD(ShopMasterData, ASHVALE_SHOP_MASTER_COLUMNS)
};
// Goal() and Reward() return lists, so check the length before indexing.
class AchievementData {
    ASHVALE_RECORD(AchievementData, ASHVALE_ACHIEVEMENT_COLUMNS)
};
class QuestData {
    ASHVALE_RECORD(QuestData, ASHVALE_QUEST_COLUMNS)
};
class LoginBonusData {
    ASHVALE_RECORD(LoginBonusData, ASHVALE_LOGIN_BONUS_COLUMNS)
};
class StatsData {
    ASHVALE_RECORD(StatsData, ASHVALE_STATS_COLUMNS)
};
class InfoData {
    ASHVALE_RECORD(InfoData, ASHVALE_INFO_COLUMNS)
};
// Use ID() where the other records mostly have Key().
class DiaryData {
    ASHVALE_RECORD(DiaryData, ASHVALE_DIARY_COLUMNS)
};
class StoryData {
    ASHVALE_RECORD(StoryData, ASHVALE_STORY_COLUMNS)
};
class TutorialsInfoData {
    ASHVALE_RECORD(TutorialsInfoData, ASHVALE_TUTORIALS_INFO_COLUMNS)
};
class UiTextData {
    ASHVALE_RECORD(UiTextData, ASHVALE_UI_TEXT_COLUMNS)
};
// Key() here is declared by hand and returns a new string by value, unlike the generated
// properties, so it cannot be assigned to. Change PACKTYPE() or Subkey() and the next call gives
// the new key. Code that compares keys in a loop builds a string on each call.
class PayPackData {
    ASHVALE_RECORD(PayPackData, ASHVALE_PAY_PACK_COLUMNS)

  public:
    // The pack's key: the type's name (its number when outside the enumeration), "/" and
    // the subkey. Computed on every read, stored nowhere.
    std::string Key() const;
};
class FundData {
    ASHVALE_RECORD(FundData, ASHVALE_FUND_COLUMNS)
};

}  // namespace ashvale
