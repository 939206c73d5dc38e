#pragma once
// The effect types of equipment slots as the hero's stat sheet indexes them, and the three
// arrays of the equipped items' effect values that the hero copies every frame.
#include <array>
#include <cstdint>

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

// The hero keeps the first 29 effect values of each equipped item (the stats and the item
// skills); an item's full array has 31.
inline constexpr std::size_t kHeroEffectCount = 29;
inline constexpr std::size_t kItemEffectCount = 31;
using HeroEffectArray = std::array<std::int32_t, kHeroEffectCount>;

}  // namespace ashvale
