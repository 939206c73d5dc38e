#include "foundation/shell/ui_catalogue.h"

#include <array>

#include "foundation/shell/title_art.h"

namespace ashvale {

std::span<const TextKey> ui_text::All() {
    static constexpr TextKey keys[] = {
#define ASHVALE_UI_TEXT_KEY(name, key) name,
        ASHVALE_UI_TEXT_KEYS(ASHVALE_UI_TEXT_KEY)
#undef ASHVALE_UI_TEXT_KEY
    };
    return keys;
}

std::span<const char* const> ui_art::All() {
    static constexpr const char* paths[] = {
        SettingsIcon,
        TitleArt::kBackground,
        TitleArt::kLogoSc,
        TitleArt::kLogoTc,
        TitleArt::kLogoJp,
        TitleArt::kLogoEn,
        TitleArt::kLogoKr,
        // the skill page
        SkillRing,
        SkillLock,
        SkillBadge,
        SkillGlow,
        SkillSpark,
        SkillPointIcon,
        SoulIcon,
        CrystalIcon,
        TabNormal,
        TabSelected,
        // the status page, the rebirth window, the battle page and the skill bar
        HeroPortrait,
        MapIcon,
        GoldIcon,
        RebirthBurst,
        FirstPayIcon,
        LoginBonusIcon,
        VipIcon,
        SpiritsGachaIcon,
        // the map page and the exception-stage windows
        MapWorld,
        MapGlow,
        MapRecommend,
        BadgeDot,
        LeafIcon,
        Spirit,
        AdMark,
        // the village shop
        VillageShopWeapon,
        VillageShopArmor,
        VillageShopAccessory,
        VillageShopScroll,
        VillageShopSpirit,
        VillageShopBubble,
        // the story panel
        StoryIntro,
        StoryIntro2,
        StoryClick,
        StoryForest,
        StoryException,
        StoryReborn,
        StorySpirit,
        // the village's item icons and equipment details
        VillageIconFrame,
        VillageSelected,
        VillageLock,
        VillageNew,
        VillageEquipped,
        VillageNotMade,
        VillageUpgrading,
        VillageLevelUp,
        VillageSlotRow,
        VillageSpiritPanel,
        // the crystal shop's cards
        ShopGachaVip,
        ShopAdSkip,
    };
    return paths;
}

}  // namespace ashvale
