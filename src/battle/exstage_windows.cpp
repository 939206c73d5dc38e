/*
 * Drives the windows around an exception stage: the info window of an area's slot, the leaving
 * dialog and the popups that end a level. The slots, rewards and stage changes live in ExStage;
 * the windows read them there and call back into it to enter, collect or return. A collected win
 * pays first, then shows any spirits, then goes on to the next level or the completion, while a
 * loss returns straight to the normal stage. Install has to run before a level ends, because
 * ExStage reaches the popups through its showEndPopup hook. Each window sits on the navigation
 * stack while it is enabled.
 */
#include "battle/exstage_windows.h"

#include <algorithm>

#include "battle/hero.h"
#include "battle/monster_portrait.h"
#include "economy/ads_manager.h"
#include "economy/game_notice.h"
#include "engine/core/resources.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"
#include "foundation/text/math_helper.h"
#include "village/spirits_controller.h"

namespace ashvale {

using namespace engine;

namespace {
// The current info window, at most one: Open closes the previous one before it stores the new one
// here.
Ref<GameObject> openInfo;

const StaticReset reset{"ExStageWindows", [] { ExStageInfo::Reset(); }};

std::string Num(std::int64_t v) {
    return MathHelper::NumToStr(static_cast<float>(v));
}
// A label's key, and so its text in every language from now on.
void ShowKey(const Ref<Text>& label, TextKey key) {
    label->GetComponent<kit::LocalizedText>()->Bind(key);
}
constexpr Color kGreyText{0.62f, 0.62f, 0.62f, 1};
}  // namespace

// ---- info window ----

void ExStageInfo::Reset() {
    openInfo.Reset();
}

void ExStageInfo::Open(const std::string& area) {
    const std::string key = area.empty() ? ExStage::AreaId : area;
    // Closing comes before the checks below, so even a failed open leaves no older window showing
    // another area.
    StaticClose();
    if (!Modal::IsInitialized() || !Resources::Load(kPath)) {
        Log::Warning("[ExStageInfo](Open) no window to open");
        return;
    }
    // The slot counts as seen from the tap on: the map's button shows its name at once.
    if (ExStageProgress* slot = ExStage::GetProgress(key)) {
        slot->clicked = true;
        ExStage::SaveStages();
    }
    GameObject* go = Instantiate(Resources::Load(kPath));
    go->name = "ExStageInfo";
    // Set before Start runs, because Start calls Fill, which looks up the slot by this area.
    if (auto* w = go->GetComponent<ExStageInfo>()) w->area_ = key;
    openInfo = go;
    Modal::Open(go, true, true);
}

void ExStageInfo::StaticClose() {
    if (GameObject* go = openInfo.Get()) {
        // The handle is cleared first, so IsOpen is false from here on. Hiding the object then
        // takes it off the navigation stack through OnDisable.
        openInfo.Reset();
        go->SetActive(false);
        Destroy(go);
    }
}

bool ExStageInfo::IsOpen() {
    return openInfo && openInfo->activeInHierarchy();
}

void ExStageInfo::Close() {
    StaticClose();
}

void ExStageInfo::Start() {
    // Taken before Fill, whose call to Update may recolour this label; read later, the warning
    // colour could be kept as the normal one.
    normalLeavesColor_ = leavesAfter->color();
    // The callbacks test this reference before use, since a button or ad event may fire after the
    // window is gone.
    Ref<ExStageInfo> self(this);
    (void)enterButton->onClick.AddListener([self] {
        if (self) (void)self->Enter();
    });
    (void)closeButton->onClick.AddListener([self] {
        if (self) self->Close();
    });
    (void)getLeavesBtn->onClick.AddListener([self] {
        if (!self) return;
        AdsManager* ads = AdsManager::Instance();
        if (!ads) return;
        // Raised before the ad is shown, because the finish event can arrive inside ShowAds when
        // ads are skipped.
        self->leafAdPending_ = true;
        ads->ShowAds(ExStage::kLeafAd);
    });
    if (AdsManager* ads = AdsManager::Instance())
        connections_ += ads->onAdsFinish.Connect([self](const std::string& placement) {
            Log::Infof("{}: {}, {}", ExStage::kLeafAd, placement, placement == ExStage::kLeafAd);
            // The event is shared by all placements, so the name must match and the ad must have
            // been asked for from this window. Clearing the flag before granting makes a repeated
            // finish event pay nothing.
            if (!self || placement != ExStage::kLeafAd || !self->leafAdPending_) return;
            self->leafAdPending_ = false;
            self->GrantAdLeaves(ExStage::RollAdLeaves());
        });
    Fill();
}

void ExStageInfo::OnEnable() {
    NavigationManager::Push(this);
}

void ExStageInfo::OnDisable() {
    NavigationManager::Pop(this);
}

void ExStageInfo::OnDestroy() {
    connections_.Clear();
    // By the time an old window is destroyed the handle may already hold its successor, which must
    // stay.
    if (openInfo.Get() == gameObject()) openInfo.Reset();
}

void ExStageInfo::Fill() {
    // The fixed texts are bound to their keys by the layout.
    ExStageProgress* slot = ExStage::GetProgress(area_);
    if (!slot) return;
    Ref<ExStageInfo> self(this);
    // The key is copied instead of keeping the slot pointer, because the callback outlives this
    // call and the slot list changes meanwhile. Another slot's disappearance leaves the window
    // open.
    const std::string key = slot->stageKey;
    connections_ += ExStage::OnExStageDisappear.Connect([self, key](ExStageProgress& p) {
        if (self && p.stageKey == key) self->Close();
    });
    const ExceptionStageData* row = slot->CurrentStageData();
    const ExceptionLevelData* level = slot->CurrentLevelData();
    investNo->SetText(row ? row->ExceptionStageName() : key);
    if (level) {
        progress->SetText(std::to_string(level->Level()) + "/" + std::to_string(slot->MaxLevel()));
        crystal->SetText(Num(level->Crystal()));
        gold->SetText(Num(level->Gold()));
        soul->SetText(Num(level->Soul()));
        spirit->SetText(Num(level->SpiritNum()));
    }
    // With no free spirit place a win brings no spirits, so the player is told before paying to
    // enter.
    spiritMaxHint->gameObject()->SetActive(SpiritsController::isFull());
    if (level) {
        FillMonsters(*level);
        FillProperties(*level);
    }
    // Fills the time and the leaves at once, so the layout's sample texts are not seen until the
    // next frame.
    Update();
    slot->clicked = true;
    ExStage::SaveStages();
    RefreshLeafAd();
}

// The list is flat, three entries per group: the monster's key, its count and a third value not
// shown here. {"Ghost", "1", "0"} fills the first holder with Ghost and "x1"; for the second
// holder the index is 3, past the end, so it hides. Groups beyond the last holder are not shown.
void ExStageInfo::FillMonsters(const ExceptionLevelData& level) {
    const auto& list = level.Monster();
    // An incomplete group would make the count below read past the end: with four entries the
    // second holder starts at 3 and would read entry 4.
    if (list.size() % 3 != 0) {
        Log::Error("[ExStageInfo](InitMonsters) ExceptionLevel数据表中，Key为" + level.Key() +
                   "的Monster数据长度不能整除3。");
        return;
    }
    Transform* holders = monsters->transform();
    for (int i = 0; i < holders->childCount(); ++i) {
        GameObject* holder = holders->GetChild(i)->gameObject();
        const std::size_t at = static_cast<std::size_t>(i) * 3;
        if (at >= list.size()) {
            holder->SetActive(false);
            continue;
        }
        Transform* picture = holder->transform()->Find("Picture");
        // A holder without a "Picture" child is treated like a monster without a portrait: logged
        // and hidden.
        const bool shown =
            picture && MonsterPortrait::Build(picture->gameObject(), list[at], kPortrait);
        if (!shown) Log::Error("[ExStageInfo](InitMonsters) 找不到怪物" + list[at] + "的图标。");
        holder->SetActive(shown);
        if (Transform* count = holder->transform()->Find("Count/Text"))
            count->gameObject()->GetComponent<Text>()->SetText("x" + list[at + 1]);
    }
}

void ExStageInfo::FillProperties(const ExceptionLevelData& level) {
    const auto boosts = ExStage::LevelBoosts(level);
    for (std::size_t i = 0; i < propertyRows.size(); ++i) {
        GameObject* row = propertyRows[i].Get();
        // Rows beyond the boosts hide; boosts beyond the rows are dropped.
        row->SetActive(i < boosts.size());
        if (i >= boosts.size()) continue;
        // Each row's layout must keep this order: child 0 is the title, bound by key so that it
        // follows the language, and child 1 is the plain value.
        Transform* t = row->transform();
        t->GetChild(0)->gameObject()->GetComponent<kit::LocalizedText>()->Bind(
            TextKey{boosts[i].titleKey});
        t->GetChild(1)->gameObject()->GetComponent<Text>()->SetText(boosts[i].value);
    }
}

void ExStageInfo::Update() {
    // Looked up anew on each update, since the slot can disappear or be completed while the window
    // is open.
    ExStageProgress* slot = ExStage::GetProgress(area_);
    const ExceptionLevelData* level = slot ? slot->CurrentLevelData() : nullptr;
    if (!slot || !level || slot->Cleared()) {
        remainTime->SetText("00:00:00");
        enterButton->SetInteractable(false);
        enterText->SetColor(kGreyText);
        return;
    }
    remainTime->SetText(ExStage::RemainTimeText(*slot));
    Hero* hero = Hero::Instance.Get();
    const std::int32_t leaves = hero ? hero->Leaf() : 0;
    // May go below zero, which is shown as it is. At a cost of 1, no leaves gives -1 in the
    // warning colour with entry off, and one leaf gives 0 with entry on.
    const std::int64_t after = std::int64_t{leaves} - level->Cost();
    leavesNow->SetText(std::to_string(leaves));
    leavesAfter->SetText(std::to_string(after));
    const Color c = after < 0 ? leavesColorNotEnough : normalLeavesColor_;
    leavesAfter->SetColor(c);
    leavesArrow->SetColor(c);
    enterButton->SetInteractable(after >= 0);
    enterText->SetColor(after >= 0 ? theme::Ink::Light : kGreyText);
}

// The button's state is only a display: EnterLevel checks the slot and the leaves again when
// paying. A refused and a refunded entry both return false.
bool ExStageInfo::Enter() {
    return ExStage::EnterLevel(area_) == ExStage::EnterResult::Entered;
}

// The roll is an upper bound, as ExStage stops at the maximum: one leaf below it, a roll of 3
// grants 1. The button is refreshed even when nothing was granted.
void ExStageInfo::GrantAdLeaves(std::int32_t roll) {
    GameNotice notice;
    (void)ExStage::GrantAdLeaves(roll, notice);
    RefreshLeafAd();
}

void ExStageInfo::RefreshLeafAd() {
    getLeavesBtn->SetInteractable(ExStage::CanWatchLeafAd());
    adToGetLeavesTimesTxt->SetText(ExStage::LeafAdTimesText());
}

// ---- leaving dialog ----

void ExceptionStageCancelUi::Start() {
    // Its texts are bound to their keys by the layout; entering is the map page's.
    Ref<GameObject> self(gameObject());
    (void)cancelBtn->onClick.AddListener([self] {
        // Hidden, not destroyed, so the same dialog can be shown again.
        if (self) self->SetActive(false);
    });
    (void)goBtn->onClick.AddListener([self] {
        if (self) self->SetActive(false);
    });
}

void ExceptionStageCancelUi::OnEnable() {
    NavigationManager::Push(this);
}

void ExceptionStageCancelUi::OnDisable() {
    NavigationManager::Pop(this);
}

// ---- end popups ----

void ExStageEndPopupWithBonus::Start() {
    Ref<ExStageEndPopupWithBonus> self(this);
    // The ad button is optional in the layout; without it no ad event is connected either.
    if (adsBtn) {
        adsBtn->SetInteractable(true);
        (void)adsBtn->onClick.AddListener([self] {
            AdsManager* ads = AdsManager::Instance();
            if (!self || !ads) return;
            self->adPending_ = true;
            ads->ShowAds(kAd);
        });
        if (AdsManager* ads = AdsManager::Instance())
            connections_ += ads->onAdsFinish.Connect([self](const std::string& placement) {
                Log::Infof("{}: {}, {}", kAd, placement, placement == kAd);
                if (!self || placement != kAd || !self->adPending_) return;
                self->adPending_ = false;
                // The ad itself pays nothing here. This popup is replaced by the doubled one,
                // whose return button collects twice the rewards. After the destroy only locals
                // and statics are used.
                GameObject* old = self->gameObject();
                old->SetActive(false);
                Destroy(old);
                if (GameObject* t = Resources::Load(kDoublePath)) {
                    GameObject* doubled = Instantiate(t);
                    if (auto* p = doubled->GetComponent<ExStageEndPopupWithBonus>())
                        p->InitUi(true, true);
                    Modal::Open(doubled, false, true);
                }
            });
    }
}

// Reads the rewards when the popup is enabled, so ExStage must have rolled them before. The
// amounts include the hero's buffs, as the payment does.
void ExStageEndPopupWithBonus::OnEnable() {
    Hero* hero = Hero::Instance.Get();
    crystal->SetText(
        Num(hero ? hero->GetCrystalWithBuff(ExStage::BonusCrystal) : ExStage::BonusCrystal));
    soul->SetText(Num(hero ? hero->GetSoulWithBuff(ExStage::BonusSoul) : ExStage::BonusSoul));
    gold->SetText(Num(hero ? hero->GetGoldWithBuff(ExStage::BonusGold) : ExStage::BonusGold));
    // Never negative, even if more spirits are owned than the maximum. With 3 won and one free
    // place the popup shows 1.
    const std::int32_t free =
        std::max(0, SpiritsController::maxAmount() - SpiritsController::hasAmount());
    spirit->SetText(Num(std::min(ExStage::BonusSpiritNum, free)));
    NavigationManager::Push(this);
}

void ExStageEndPopupWithBonus::OnDisable() {
    NavigationManager::Pop(this);
}

void ExStageEndPopupWithBonus::OnDestroy() {
    connections_.Clear();
}

void ExStageEndPopupWithBonus::InitUi(bool isWin, bool isDouble) {
    ShowKey(titleTxt, isWin ? ui_text::ExPopupCompletedTitle : ui_text::ExPopupFailedTitle);
    ShowKey(descTxt, isWin ? ui_text::ExPopupCompletedDesc : ui_text::ExPopupFailedDesc);
    ShowKey(returnTxt, isWin ? ui_text::ExPopupGetBonus : ui_text::ExPopupReturn);
    ShowKey(resultTxt, isDouble ? ui_text::ExPopupResultDouble : ui_text::ExPopupResult);
    spiritRow->SetActive(isWin);
    // A lost fight's share is not doubled.
    if (adsBtn) adsBtn->gameObject()->SetActive(isWin && !isDouble);
    // Without this a second InitUi would add another listener, and one tap would collect twice.
    returnBtn->onClick.RemoveAllListeners();
    Ref<ExStageEndPopupWithBonus> self(this);
    (void)returnBtn->onClick.AddListener([self, isWin, isDouble] {
        if (self) self->Collect(isWin, isDouble);
    });
}

void ExStageEndPopupWithBonus::Collect(bool isWin, bool isDouble) {
    GameObject* go = gameObject();
    // Hidden before paying, so the button cannot be tapped again while the rewards are handed out.
    go->SetActive(false);
    ExStage::ObtainBonus(isDouble);
    Destroy(go);
    if (!isWin) {
        ExStage::ReturnToNormalStage();
        return;
    }
    // Read only after ObtainBonus, which cuts the number to the free places: 3 won with one place
    // free is 1 by now, and with none free the spirits' view is skipped.
    if (ExStage::BonusSpiritNum < 1) {
        ExStage::PopupWinNextOrComplete();
        return;
    }
    // Going on waits for the callback of the spirits' view, so the next popup does not open over
    // it.
    SpiritsController::OpenGetPop(ExStage::BonusSpiritNum, ExStage::BonusSpiritDrop,
                                  ExStage::BonusSpiritPlace,
                                  [] { ExStage::PopupWinNextOrComplete(); });
}

void ExStageEndPopupWithoutBonus::InitUi(bool hasNext) {
    // The title and the buttons' texts are bound to their keys by the layout.
    ShowKey(descTxt, hasNext ? ui_text::ExPopupNextDesc : ui_text::ExPopupAllCompletedDesc);
    if (nextButton) nextButton->gameObject()->SetActive(hasNext);
    Ref<GameObject> self(gameObject());
    returnBtn->onClick.RemoveAllListeners();
    (void)returnBtn->onClick.AddListener([self] {
        if (self) self->SetActive(false);
        ExStage::ReturnToNormalStage();
    });
    if (nextButton) {
        nextButton->onClick.RemoveAllListeners();
        (void)nextButton->onClick.AddListener([self] {
            if (self) self->SetActive(false);
            // The finished stage is left first; then the map page comes up and the info window
            // opens over it for the area just played.
            ExStage::ReturnToNormalStage();
            UiManager::SwitchPanel(UiManager::MainPanel::Map);
            ExStageInfo::Open(ExStage::AreaId);
        });
    }
}

void ExStageEndPopupWithoutBonus::OnEnable() {
    NavigationManager::Push(this);
}

void ExStageEndPopupWithoutBonus::OnDisable() {
    NavigationManager::Pop(this);
}

// ---- opening ----

GameObject* ExStageWindows::OpenEndPopup(ExStage::EndPopup which) {
    const char* path = which == ExStage::EndPopup::Win    ? ExStageEndPopupWithBonus::kWinPath
                       : which == ExStage::EndPopup::Lose ? ExStageEndPopupWithBonus::kLosePath
                                                          : ExStageEndPopupWithoutBonus::kPath;
    GameObject* t = Resources::Load(path);
    // Both are checked before instantiating, so a failed open leaves no stray popup object behind.
    if (!t || !Modal::IsInitialized()) {
        Log::Warningf("[ExStageWindows] cannot open {}", path);
        return nullptr;
    }
    GameObject* go = Instantiate(t);
    // The three layouts share this path; whichever popup component is found gets set up before the
    // modal shows it.
    if (auto* p = go->GetComponent<ExStageEndPopupWithBonus>())
        p->InitUi(which == ExStage::EndPopup::Win, false);
    if (auto* p = go->GetComponent<ExStageEndPopupWithoutBonus>()) p->InitUi(false);
    // Only its buttons close it: a tap beside it must not drop the rewards and leave the hero
    // in a finished stage.
    Modal::Open(go, false, true);
    return go;
}

void ExStageWindows::Install() {
    ExStage::showEndPopup = [](ExStage::EndPopup which) { (void)OpenEndPopup(which); };
}

}  // namespace ashvale
