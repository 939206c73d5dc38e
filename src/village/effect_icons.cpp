/*
 * Builds an icon's path from the exact, case-sensitive type name, which must first be found among
 * the known names; otherwise the default is returned.
 */
#include "village/effect_icons.h"

#include <algorithm>

namespace ashvale {

std::string EffectIconPath(std::string_view typeName) {
    const bool drawn = typeName == "ItemSkill" ||
                       std::find(kEquipEffectTypeNames.begin(), kEquipEffectTypeNames.end(),
                                 typeName) != kEquipEffectTypeNames.end();
    if (!drawn) return std::string(kDefaultEffectIcon);
    std::string path(kEffectIconFolder);
    path += typeName;
    return path;
}

}  // namespace ashvale
