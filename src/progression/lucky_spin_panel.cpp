/*
 * Shows the state of ActiveManager and passes the button press on to it. Update polls the time,
 * the button and the lit slot each frame, so the light moves without a listener for OnSpinStep.
 * Prize amounts are refreshed only at start, on enable and on a press.
 */
#include "progression/lucky_spin_panel.h"

#include <cmath>
#include <cstdio>

#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"

namespace ashvale {

// Rounds up, so 0.3 s still reads 00:01 and 119.2 s reads 02:00; minutes run past 59 without
// hours.
std::string Active::Clock(float seconds) {
    const auto whole = static_cast<long long>(std::ceil(std::max(0.0f, seconds)));
    char text[24];
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    return text;
}

void Active::Start() {
    (void)StartBtn->onClick.AddListener([this] { StartRandom(); });
    ComputeBonus();
    connections_ += LocalizationManager::OnLanguageChange.Connect([this] { RefreshTexts(); });
    connections_ += ActiveManager::OnCountdownOver.Connect([this] { RefreshStartBtn(); });
    connections_ += ActiveManager::OnFinishRandom.Connect([this] {
        RefreshTime();
        RefreshStartBtn();
    });
    RefreshTexts();
    RefreshStartBtn();
    RefreshWheel();
    started_ = true;
}

void Active::OnEnable() {
    // Start does the first fill, so an enable before it is skipped.
    if (!started_) return;
    ComputeBonus();
    RefreshTime();
    RefreshStartBtn();
    RefreshWheel();
}

void Active::Update() {
    RefreshTime();
    RefreshStartBtn();
    RefreshWheel();
}

void Active::ComputeBonus() {
    // A running spin keeps the prizes it started with, whatever the talents do meanwhile.
    bonus = ActiveManager::IsSpinning() ? ActiveManager::SpinPrizes()
                                        : LuckyPrizes::Compute(LuckyPrizes::HeroTalentScore());
    for (std::size_t i = 0; i < bonus.size(); ++i)
        RandomIconText[i]->SetText(std::to_string(bonus[i]));
}

void Active::RefreshTexts() {
    DescTxt->SetText(Localize::Txt("SubBonus_Active_Desc"));
    RefreshTime();
}

void Active::RefreshTime() {
    // Tested first: after the fifth spin the countdown is a huge negative number with no meaning
    // as a time.
    if (!ActiveManager::IsCanGetToday()) {
        TimeTxt->SetText(Localize::Txt("SubBonus_Active_AllFinish"));
    } else if (ActiveManager::IsCanRandom() || ActiveManager::IsSpinning()) {
        TimeTxt->SetText("");
    } else {
        const std::string next = Localize::Txt("SubBonus_Active_Next");
        const std::string clock = Clock(ActiveManager::GetCurrentCountdownTime());
        // A translation without the {1} mark still shows the clock, added after a space.
        TimeTxt->SetText(next.find("{1}") != std::string::npos ? kit::FillIn(next, "{1}", clock)
                                                               : next + " " + clock);
    }
}

void Active::RefreshStartBtn() {
    // CanStartSpin also checks for a new day, so this call can reset the count.
    StartBtn->SetInteractable(ActiveManager::CanStartSpin());
}

void Active::RefreshWheel() {
    const auto lit = ActiveManager::LitSlot();
    for (std::size_t i = 0; i < RandomIconActive.size(); ++i)
        RandomIconActive[i]->SetActive(lit && static_cast<std::size_t>(*lit) == i);
}

void Active::StartRandom() {
    // Runs before the attempt too, so a refused press still brings the amounts up to date with the
    // talents.
    ComputeBonus();
    if (!ActiveManager::StartRandom()) return;
    // The wheel shows the prizes the manager drew with.
    ComputeBonus();
    RefreshStartBtn();
    RefreshWheel();
}

}  // namespace ashvale
