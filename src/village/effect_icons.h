#pragma once
// The picture of an effect type, by the type's name as slots and spirit lines carry it. The
// equipment page, its windows and the spirit views all take their effect icons from here.
#include <string>
#include <string_view>

#include "village/equip_effect_type.h"

namespace ashvale {

inline constexpr std::string_view kEffectIconFolder = "UI/EffectIcon/";
// Shown for a name no picture is drawn for.
inline constexpr std::string_view kDefaultEffectIcon = "UI/EffectIcon/Null";

// "UI/EffectIcon/<name>" for the 31 effect types and "ItemSkill" (the item skills' shared
// line on spirits); the default picture for any other name.
std::string EffectIconPath(std::string_view typeName);
inline std::string EffectIconPath(EquipEffectType type) {
    return EffectIconPath(EquipEffectTypeName(type));
}

}  // namespace ashvale
