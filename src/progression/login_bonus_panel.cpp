/*
 * Fills the login tab from LoginBonusManager and turns its buttons into claims. Every redraw goes
 * through BuildDayGrid, which fills the day cells and big-prize cells and ends by refreshing the
 * texts and buttons. A plain claim runs at once, while a doubled one is split in two: the tap
 * starts the ad and sets waitingForAd_, and the ad's end clears it and claims if rewarded.
 */
#include "progression/login_bonus_panel.h"

#include "engine/render/sprite.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/ui_catalogue.h"
#include "progression/login_bonus.h"
#include "progression/online_links.h"
#include "progression/quest_links.h"

namespace ashvale {
using namespace engine;

namespace {
// The sprite is loaded at the same 96 that the cell's layout gives the picture.
constexpr int kIconSide = 96;

// Takes 1 to 28 for calendar days and -1 to -3 for the big prizes.
const LoginBonusData& Row(std::int32_t row) {
    return TableRegistry::Current().LoginBonusDataByDay().At(row);
}
}  // namespace

// A cell has room for one reward, so the first positive amount wins in the order gold, crystal,
// soul, spirit: a row with 70 gold and 1 spirit shows 70 gold. The amounts are the table's, before
// any doubling.
void LoginBonusIcon::Init(std::int32_t today, std::int32_t day, const LoginBonusData& row,
                          bool claimed) {
    std::int32_t amount = 0;
    const char* picture = nullptr;
    if (row.Gold() >= 1) {
        picture = ui_art::GoldIcon;
        amount = row.Gold();
    } else if (row.Crystal() >= 1) {
        picture = ui_art::CrystalIcon;
        amount = row.Crystal();
    } else if (row.Soul() >= 1) {
        picture = ui_art::SoulIcon;
        amount = row.Soul();
    } else if (row.Spirit() >= 1) {
        picture = ui_art::SpiritsGachaIcon;
        amount = row.Spirit();
    }
    // Cells are refilled on each redraw, so the sprite is loaded again just when the picture
    // changes.
    if (picture && iconPath_ != picture) {
        iconPath_ = picture;
        icon->SetSprite(Sprites::Load(iconPath_, kIconSide, kIconSide));
    }
    todayBg->SetActive(today == day);
    gotGo->SetActive(claimed);
    bonusText->SetColor(claimed ? kClaimedInk : kOpenInk);
    // The seventh day leaves remainder 0, so day 14 is labelled 7 and glows.
    const std::int32_t weekDay = day % LoginBonusManager::kWeek;
    efGo->SetActive(weekDay == 0);
    const std::string label = std::to_string(weekDay == 0 ? LoginBonusManager::kWeek : weekDay);
    // The row's own number tells a big prize from a calendar day. A big prize shares its login day
    // with a day cell, so the marker set above is switched off again to leave it on the day cell
    // alone; this has to come after those calls.
    switch (row.Day()) {
        case -3:
            dayText->SetText(Localize::Txt("LoginBonus_BigBonus_Day7"));
            todayBg->SetActive(false);
            efGo->SetActive(false);
            break;
        case -2:
            dayText->SetText(Localize::Txt("LoginBonus_BigBonus_Day5"));
            todayBg->SetActive(false);
            break;
        case -1:
            dayText->SetText(Localize::Txt("LoginBonus_BigBonus_Day2"));
            todayBg->SetActive(false);
            break;
        default:
            dayText->SetText(kit::FillIn(Localize::Txt("Common_Day_Format"), "{1}", label));
            break;
    }
    bonusText->SetText(std::to_string(amount));
}

void LoginBonus::Start() {
    RefreshTexts();
    CreateDayIcons();
    (void)getBtn->onClick.AddListener([this] { OnGetClick(); });
    (void)adsGetBtn->onClick.AddListener([this] { OnAdsGetClick(); });
    if (BonusLinks::listenAds)
        BonusLinks::listenAds(this, [this](const std::string& placement, bool rewarded) {
            OnAdsFinished(placement, rewarded);
        });
    // Calls BuildDayGrid and not CreateDayIcons, so a language change leaves `today` as it was.
    connections_ += LocalizationManager::OnLanguageChange.Connect([this] {
        RefreshTexts();
        BuildDayGrid();
    });
    started_ = true;
}

// Before Start has run there is nothing to do, since Start fills the tab itself. Later enables
// take up a day that turned while the tab was hidden.
void LoginBonus::OnEnable() {
    if (!started_) return;
    RefreshTexts();
    CreateDayIcons();
}

void LoginBonus::RefreshTexts() {
    dayCountText->SetText(kit::FillIn(Localize::Txt("LoginBonus_dayCount"), "{1}",
                                      std::to_string(LoginBonusManager::ClaimedInShownWeek())));
    descText->SetText(Localize::Txt("LoginBonus_desc"));
    RefreshButtons();
}

void LoginBonus::RefreshButtons() {
    const bool open = LoginBonusManager::IsCanGetBonus();
    btnText->SetText(Localize::Txt(open ? "LoginBonus_getBtn" : "LoginBonus_gotBtn"));
    getBtn->SetInteractable(open && !waitingForAd_);
    adsGetBtn->SetInteractable(open && !waitingForAd_);
}

void LoginBonus::CreateDayIcons() {
    today = LoginBonusManager::GetDayCount();
    BuildDayGrid();
}

// With 28 days claimed and the next one open, the start is 28 and the cells show days 29 to 35,
// paid from rows 22 to 28. Claiming does not move the week: day 14 keeps start 7 before and after
// its claim.
void LoginBonus::BuildDayGrid() {
    const std::int32_t start = LoginBonusManager::ShownWeekStart();
    const std::int32_t got = LoginBonusManager::WhichDayGot();
    for (std::size_t i = 0; i < dayIcons.size(); ++i) {
        const std::int32_t day = start + static_cast<std::int32_t>(i) + 1;
        dayIcons[i]->Init(today, day, Row(LoginBonusManager::LoginRow(day)), got >= day);
        InitBigBonusIcon(day);
    }
    RefreshTexts();
}

void LoginBonus::InitBigBonusIcon(std::int32_t day) {
    // Day 0 would otherwise leave remainder 0 and pass for a seventh day.
    if (day <= 0) return;
    const std::int32_t got = LoginBonusManager::WhichDayGot();
    switch (day % LoginBonusManager::kWeek) {
        case 2:
            loginBonusIcon1->Init(today, day, Row(-1), got >= day);
            break;
        case 5:
            loginBonusIcon2->Init(today, day, Row(-2), got >= day);
            break;
        case 0:
            loginBonusIcon3->Init(today, day, Row(-3), got >= day);
            break;
        default:
            break;
    }
}

// The grid is redrawn whatever the claim answers; a refused one leaves the saved count, and so the
// stamps, unchanged.
void LoginBonus::OnGetClick() {
    if (waitingForAd_) return;
    (void)LoginBonusManager::GetBonus(false);
    BuildDayGrid();
}

void LoginBonus::OnAdsGetClick() {
    if (waitingForAd_ || !LoginBonusManager::IsCanGetBonus() || !ProgressLinks::showAd) return;
    // Set before the ad is asked for, because OnAdsFinished ignores an end that arrives while the
    // flag is down.
    waitingForAd_ = true;
    RefreshButtons();
    ProgressLinks::showAd(LoginBonusManager::kAdPlacement);
}

void LoginBonus::OnAdsFinished(const std::string& placement, bool rewarded) {
    if (placement != LoginBonusManager::kAdPlacement || !waitingForAd_) return;
    // Cleared before the redraw, which reads it to enable the buttons. After an unrewarded ad
    // nothing is claimed and both buttons open again if the day is still claimable.
    waitingForAd_ = false;
    if (rewarded) (void)LoginBonusManager::GetBonus(true);
    BuildDayGrid();
}

}  // namespace ashvale
