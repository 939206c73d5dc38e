/*
 * Checks the path of each known type name, through both overloads, and the default for the rest.
 */
#include "village/effect_icons.h"

#include <gtest/gtest.h>

namespace ashvale {
namespace {

TEST(EffectIconsTest, EveryTypeAndTheItemSkillLineHaveTheirPictureAndAnyOtherNameTheDefault) {
    for (std::string_view name : kEquipEffectTypeNames)
        EXPECT_EQ(EffectIconPath(name), "UI/EffectIcon/" + std::string(name));
    EXPECT_EQ(EffectIconPath("ItemSkill"), "UI/EffectIcon/ItemSkill");
    EXPECT_EQ(EffectIconPath(EquipEffectType::CdRed), "UI/EffectIcon/CdRed");
    // Near misses: nothing at all, one wrong capital, an unlisted word, and a listed name behind a
    // folder step.
    for (std::string_view other : {"", "ItemSKill", "Fund", "../Str"})
        EXPECT_EQ(EffectIconPath(other), kDefaultEffectIcon) << other;
}

}  // namespace
}  // namespace ashvale
