/*
 * Fills the button's title and minutes line from the localized texts, and does so again on each
 * language change.
 */
#include "village/ads_upgrade_button.h"

#include <string>

#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/ui_catalogue.h"
#include "foundation/text/replace_all.h"

namespace ashvale {

void AdsUpgradeButton::Awake() {
    // The handler holds a bare `this`, so the connection has to be cut before the component goes;
    // OnDestroy does that.
    languageChanged_ = LocalizationManager::OnLanguageChange.Connect([this] { UpdateUi(); });
}

void AdsUpgradeButton::UpdateUi() {
    if (!LocalizationManager::Instance()) return;
    titleTxt->SetText(Localize::Txt(ui_text::EquipPageAdsUpgrade.key));
    const std::string minutes = std::to_string(minutes_ ? minutes_() : 0);
    // The table text carries "30" as its placeholder: with 15 minutes it becomes
    // "<color=#FDECB5>15</color>".
    descTxt->SetText(
        ReplaceAll(Localize::Txt(ui_text::EquipPageAdsUpgradeDesc.key), "30",
                   std::string("<color=#") + kMinutesColor + ">" + minutes + "</color>"));
}

}  // namespace ashvale
