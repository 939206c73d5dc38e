/*
 * Ties the tables' enumerations to the names by which cells spell them. The enumerators carry
 * fixed numbers, and each EnumTraits specialization supplies the type's name, a list of name and
 * value pairs, and whether a number outside the list is kept. A new value therefore has to go into
 * the enum, into its names array and into that array's size. CompromiseMode is the one enum here
 * without traits, and no column list in records.h uses it.
 */
#pragma once
// Enumerations of the table columns, with their names as the tables write them.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "data/table_schema.h"

namespace ashvale {

// Size class of a skill-tree icon.
enum class IconSizeType : std::int32_t { Small = 0, Medium = 1, Large = 2 };

// Types the itemType column of both the item table and the shop master table, so a new value
// concerns both.
enum class ItemType : std::int32_t { Weapon = 0, Armor = 1, Accessory = 2, Scroll = 3, Spirit = 4 };
// How two spirits are combined: one strengthened, or one evolved.
enum class CompromiseMode : std::int32_t { Intensify = 0, Evolution = 1 };

// The numbers run from S = 0 to E = 5, so an ascending sort puts S first and a test such as rank <
// B selects S and A.
enum class SpiritRank : std::int32_t { S = 0, A = 1, B = 2, C = 3, D = 4, E = 5 };

enum class AchievementCategory : std::int32_t { Adventure = 0, Player = 1, Battle = 2, Shop = 3 };

enum class QuestType : std::int32_t { Once = 0, Daily = 1, Weekly = 2 };

// Types the quest table's calculationType only; the achievement table has a column of the same
// name that is plain text.
enum class QuestCalculationType : std::int32_t { Biggest = 0, GrandTotal = 1 };

// The order is Gold, Crystal, Soul, Leaf, while the stage, login bonus and pay pack columns run
// gold, soul, crystal, leaf. Match the two by name, not by position.
enum class QuestRewardType : std::int32_t { Gold = 0, Crystal = 1, Soul = 2, Leaf = 3 };

// Null is an ordinary value with the number 4, and cells spell it out as a word. A zeroed trigger
// means StageIn, not Null.
enum class StoryTrigger : std::int32_t {
    StageIn = 0,
    StageClear = 1,
    TutorialReborn = 2,
    TutorialSpirit = 3,
    Null = 4
};

// The kind of offer a pay pack belongs to. A stored number outside these values is kept:
// the pack key writes it as its number.
enum class PayPackType : std::int32_t {
    // The numbers are contiguous from 0 to 9, so 10 is the first one without a name.
    Vip = 0,
    SalePack = 1,
    FirstPay = 2,
    CrystalShop = 3,
    DailyPack = 4,
    LimitPack = 5,
    Fund = 6,
    ResExchange = 7,
    GachaVip = 8,
    ClickSkill = 9
};

// The array size is written by hand. One entry too many fails to compile, but a size that is too
// large compiles and fills the rest with an empty name and the value 0, which here would be a
// second entry for Small.
template <>
struct EnumTraits<IconSizeType> {
    static constexpr std::string_view typeName = "IconSizeType";
    static constexpr bool keepsUnknownNumbers = false;
    static constexpr std::array<std::pair<std::string_view, IconSizeType>, 3> names{{
        {"Small", IconSizeType::Small},
        {"Medium", IconSizeType::Medium},
        {"Large", IconSizeType::Large},
    }};
};

template <>
struct EnumTraits<ItemType> {
    static constexpr std::string_view typeName = "ItemType";
    static constexpr bool keepsUnknownNumbers = false;
    static constexpr std::array<std::pair<std::string_view, ItemType>, 5> names{{
        {"Weapon", ItemType::Weapon},
        {"Armor", ItemType::Armor},
        {"Accessory", ItemType::Accessory},
        {"Scroll", ItemType::Scroll},
        {"Spirit", ItemType::Spirit},
    }};
};

// The names are single capital letters, equal to the enumerators.
template <>
struct EnumTraits<SpiritRank> {
    static constexpr std::string_view typeName = "SpiritRank";
    static constexpr bool keepsUnknownNumbers = false;
    static constexpr std::array<std::pair<std::string_view, SpiritRank>, 6> names{{
        {"S", SpiritRank::S},
        {"A", SpiritRank::A},
        {"B", SpiritRank::B},
        {"C", SpiritRank::C},
        {"D", SpiritRank::D},
        {"E", SpiritRank::E},
    }};
};

template <>
struct EnumTraits<AchievementCategory> {
    static constexpr std::string_view typeName = "AchievementCategory";
    static constexpr bool keepsUnknownNumbers = false;
    static constexpr std::array<std::pair<std::string_view, AchievementCategory>, 4> names{{
        {"Adventure", AchievementCategory::Adventure},
        {"Player", AchievementCategory::Player},
        {"Battle", AchievementCategory::Battle},
        {"Shop", AchievementCategory::Shop},
    }};
};

template <>
struct EnumTraits<QuestType> {
    static constexpr std::string_view typeName = "QuestType";
    static constexpr bool keepsUnknownNumbers = false;
    static constexpr std::array<std::pair<std::string_view, QuestType>, 3> names{{
        {"Once", QuestType::Once},
        {"Daily", QuestType::Daily},
        {"Weekly", QuestType::Weekly},
    }};
};

template <>
struct EnumTraits<QuestCalculationType> {
    static constexpr std::string_view typeName = "QuestCalculationType";
    static constexpr bool keepsUnknownNumbers = false;
    static constexpr std::array<std::pair<std::string_view, QuestCalculationType>, 2> names{{
        {"Biggest", QuestCalculationType::Biggest},
        {"GrandTotal", QuestCalculationType::GrandTotal},
    }};
};

template <>
struct EnumTraits<QuestRewardType> {
    static constexpr std::string_view typeName = "QuestRewardType";
    static constexpr bool keepsUnknownNumbers = false;
    static constexpr std::array<std::pair<std::string_view, QuestRewardType>, 4> names{{
        {"Gold", QuestRewardType::Gold},
        {"Crystal", QuestRewardType::Crystal},
        {"Soul", QuestRewardType::Soul},
        {"Leaf", QuestRewardType::Leaf},
    }};
};

// Null needs its own entry like the others, since "Null" is the text a cell holds for it.
template <>
struct EnumTraits<StoryTrigger> {
    static constexpr std::string_view typeName = "StoryTrigger";
    static constexpr bool keepsUnknownNumbers = false;
    static constexpr std::array<std::pair<std::string_view, StoryTrigger>, 5> names{{
        {"StageIn", StoryTrigger::StageIn},
        {"StageClear", StoryTrigger::StageClear},
        {"TutorialReborn", StoryTrigger::TutorialReborn},
        {"TutorialSpirit", StoryTrigger::TutorialSpirit},
        {"Null", StoryTrigger::Null},
    }};
};

// PayPackData::Key() writes the type by name, so changing a string in this array changes the key
// of each pack of that type. A SalePack with the subkey "a" has the key "SalePack/a".
template <>
struct EnumTraits<PayPackType> {
    static constexpr std::string_view typeName = "PayPackType";
    // The only traits here that keep unlisted numbers: a stored 12 stays 12, and a pack with it
    // and the subkey "a" has the key "12/a".
    static constexpr bool keepsUnknownNumbers = true;
    static constexpr std::array<std::pair<std::string_view, PayPackType>, 10> names{{
        {"Vip", PayPackType::Vip},
        {"SalePack", PayPackType::SalePack},
        {"FirstPay", PayPackType::FirstPay},
        {"CrystalShop", PayPackType::CrystalShop},
        {"DailyPack", PayPackType::DailyPack},
        {"LimitPack", PayPackType::LimitPack},
        {"Fund", PayPackType::Fund},
        {"ResExchange", PayPackType::ResExchange},
        {"GachaVip", PayPackType::GachaVip},
        {"ClickSkill", PayPackType::ClickSkill},
    }};
};

}  // namespace ashvale
