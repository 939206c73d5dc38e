/*
 * Fills the offline bonus window from the manager's last grant and passes its buttons on. Awake
 * wires the buttons, the ad listener and the language change, and each enable refills the texts.
 * The ad button only requests an ad; the double is paid when OnAdsFinished hears the matching
 * placement. OK, disabling and destroying all report WindowClosed, without which the manager would
 * refuse further bonuses.
 */
#include "progression/offline_bonus_popup.h"

#include "engine/log.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/shell/modal.h"
#include "foundation/text/math_helper.h"
#include "progression/offline_bonus.h"

namespace ashvale {

namespace {
std::string Amount(std::int32_t x) {
    return MathHelper::NumToStr(static_cast<float>(x));
}
}  // namespace

void OfflineBonusPopup::Awake() {
    if (adsButton) (void)adsButton->onClick.AddListener([this] { OnAdsClick(); });
    if (okButton) (void)okButton->onClick.AddListener([this] { OnOkClick(); });
    if (OfflineBonusLinks::listenAds)
        OfflineBonusLinks::listenAds(this, [this](const std::string& p) { OnAdsFinished(p); });
    // The texts it writes follow a change of language like its labels.
    (void)LocalizationManager::OnLanguageChange.Connect(this, [this] {
        // A hidden window can skip this, as OnEnable fills it again before it is seen.
        if (gameObject()->activeInHierarchy()) Fill();
    });
}

void OfflineBonusPopup::OnEnable() {
    Fill();
    // The flag pairs each Push with one Pop, so a repeated enable or disable cannot unbalance the
    // navigation stack.
    if (!pushed_) NavigationManager::Push(this);
    pushed_ = true;
}

void OfflineBonusPopup::OnDisable() {
    if (pushed_) NavigationManager::Pop(this);
    pushed_ = false;
    // However it closes, the next bonus is no longer blocked.
    OfflineBonusManager::WindowClosed();
}

void OfflineBonusPopup::OnDestroy() {
    OfflineBonusManager::WindowClosed();
}

void OfflineBonusPopup::Fill() {
    descTime->SetText(OfflineBonusManager::GetTimeString());
    descLimit->SetText(OfflineBonusManager::GetLimitString());
    // Under eight hours the tip is empty and its line is hidden.
    descLimit->gameObject()->SetActive(!descLimit->text().empty());
    descStory->SetText(OfflineBonusManager::GetStoryString());
    goldText->SetText(Amount(OfflineBonusManager::getGold()));
    expText->SetText(Amount(OfflineBonusManager::getExp()));
    const std::int32_t soul = OfflineBonusManager::getSoul();
    soulArea->SetActive(soul >= 1);
    soulText->SetText(Amount(soul));
    // The marks show what the ad granted on top: the same figures again.
    goldBonusText->SetText("+" + goldText->text());
    expBonusText->SetText("+" + expText->text());
    soulBonusText->SetText("+" + soulText->text());
    // A refill after the ad, such as on a language change, must keep the marks and not bring the
    // ad button back.
    if (isDoubled) {
        ShowDoubled();
    } else {
        for (auto* area : {&goldBonusArea, &expBonusArea, &soulBonusArea})
            (*area)->SetActive(false);
        adsButton->gameObject()->SetActive(true);
        adsButton->SetInteractable(true);
    }
}

void OfflineBonusPopup::ShowDoubled() {
    goldBonusArea->SetActive(true);
    expBonusArea->SetActive(true);
    soulBonusArea->SetActive(OfflineBonusManager::getSoul() >= 1);
    adsButton->gameObject()->SetActive(false);
}

void OfflineBonusPopup::OnAdsClick() {
    if (isDoubled) return;
    if (OfflineBonusLinks::showAd) OfflineBonusLinks::showAd(OfflineBonusManager::kAdPlacement);
}

void OfflineBonusPopup::OnOkClick() {
    Modal::Close(gameObject());
    OfflineBonusManager::WindowClosed();
}

void OfflineBonusPopup::OnAdsFinished(const std::string& placement) {
    engine::Log::Infof("{}: {}, {}", OfflineBonusManager::kAdPlacement, placement,
                       placement == OfflineBonusManager::kAdPlacement);
    // The listener hears the ads of other placements too, so those must not pay this bonus.
    if (placement != OfflineBonusManager::kAdPlacement || isDoubled) return;
    // The marks appear only once the manager has really paid; a refusal leaves the window as it
    // was.
    if (!OfflineBonusManager::ObtainAdBonus()) return;
    isDoubled = true;
    ShowDoubled();
}

}  // namespace ashvale
