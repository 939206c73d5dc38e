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
    static constexpr const char* paths[] = {SettingsIcon, TitleArt::kBackground, TitleArt::kLogoSc,
                                            TitleArt::kLogoTc, TitleArt::kLogoJp, TitleArt::kLogoEn,
                                            TitleArt::kLogoKr,
                                            // The map page and the exception-stage windows.
                                            MapWorld, MapGlow, MapRecommend, TabSelected, BadgeDot,
                                            Crystal, Gold, Soul, Leaf, Spirit, AdMark};
    return paths;
}

}  // namespace ashvale
