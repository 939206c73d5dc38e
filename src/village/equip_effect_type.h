#pragma once
// The 31 effect types an equipment slot can hold. Entries 0 to 16 are the stats the hero's
// getters add up, 17 to 28 the item skills, then the armour-ignoring effect and the empty
// slot. Types travel as their names: the effect-type table is keyed by them and spirit
// lines carry them as text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ashvale {

enum class EquipEffectType : std::int32_t {
    Str = 0,
    Int = 1,
    Com = 2,
    Dex = 3,
    Atk = 4,
    Mag = 5,
    Def = 6,
    Mad = 7,
    Crt = 8,
    Amr = 9,
    Pen = 10,
    Hit = 11,
    Avd = 12,
    Res = 13,
    HpRec = 14,
    CdRed = 15,
    Hp = 16,
    HuoYao = 17,
    ShenTou = 18,
    DianXue = 19,
    FuWen = 20,
    TuDu = 21,
    KangZhen = 22,
    JianCi = 23,
    BaoHu = 24,
    ShouZHua = 25,
    FanGuang = 26,
    ZhuiZong = 27,
    JiZhong = 28,
    NoArm = 29,
    Null = 30
};

inline constexpr std::size_t kEquipEffectTypeCount = 31;

inline constexpr std::array<std::string_view, kEquipEffectTypeCount> kEquipEffectTypeNames{
    "Str",   "Int",      "Com",      "Dex",      "Atk",     "Mag",   "Def",      "Mad",
    "Crt",   "Amr",      "Pen",      "Hit",      "Avd",     "Res",   "HpRec",    "CdRed",
    "Hp",    "HuoYao",   "ShenTou",  "DianXue",  "FuWen",   "TuDu",  "KangZhen", "JianCi",
    "BaoHu", "ShouZHua", "FanGuang", "ZhuiZong", "JiZhong", "NoArm", "Null"};

constexpr std::string_view EquipEffectTypeName(EquipEffectType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < kEquipEffectTypeCount ? kEquipEffectTypeNames[i] : std::string_view{};
}

// The type of a name (exact spelling), or none.
constexpr std::optional<EquipEffectType> ParseEquipEffectType(std::string_view name) {
    for (std::size_t i = 0; i < kEquipEffectTypeCount; ++i) {
        if (kEquipEffectTypeNames[i] == name) return static_cast<EquipEffectType>(i);
    }
    return std::nullopt;
}

// The item-skill types, in the order the item code lists them (the armour-ignoring effect is
// not one of them).
inline constexpr std::array<EquipEffectType, 12> kItemSkillTypes{
    EquipEffectType::HuoYao,   EquipEffectType::DianXue,  EquipEffectType::ShenTou,
    EquipEffectType::FuWen,    EquipEffectType::TuDu,     EquipEffectType::KangZhen,
    EquipEffectType::JianCi,   EquipEffectType::BaoHu,    EquipEffectType::ShouZHua,
    EquipEffectType::FanGuang, EquipEffectType::ZhuiZong, EquipEffectType::JiZhong};

constexpr bool IsItemSkillType(EquipEffectType type) {
    for (auto t : kItemSkillTypes) {
        if (t == type) return true;
    }
    return false;
}

}  // namespace ashvale
