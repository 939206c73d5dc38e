#include "battle/exstage_windows.h"

#include <algorithm>

#include "battle/hero.h"
#include "battle/monster_portrait.h"
#include "economy/ads_manager.h"
#include "engine/core/resources.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/page_parts.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/notice.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/text/math_helper.h"
#include "village/spirits_controller.h"

namespace ashvale {

using namespace engine;

namespace {
Ref<GameObject> openInfo;

const StaticReset reset{"ExStageWindows", [] { ExStageInfo::Reset(); }};

std::string Txt(const char* key) {
    return Localize::Txt(key);
}
template <typename T>
void SetText(const Ref<T>& t, const std::string& s) {
    if (t) t->SetText(s);
}
std::string Num(std::int64_t v) {
    return MathHelper::NumToStr(static_cast<float>(v));
}
constexpr Color kGreyText{0.62f, 0.62f, 0.62f, 1};
}  // namespace

// ---- info window ----

void ExStageInfo::Reset() {
    openInfo.Reset();
}

void ExStageInfo::Open(const std::string& area) {
    const std::string key = area.empty() ? ExStage::AreaId : area;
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
    if (auto* w = go->GetComponent<ExStageInfo>()) w->area_ = key;
    openInfo = go;
    Modal::Open(go, true, true);
}

void ExStageInfo::StaticClose() {
    if (GameObject* go = openInfo.Get()) {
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
    if (leavesAfter) normalLeavesColor_ = leavesAfter->color();
    Ref<ExStageInfo> self(this);
    if (enterButton)
        (void)enterButton->onClick.AddListener([self] {
            if (self) (void)self->Enter();
        });
    if (closeButton)
        (void)closeButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
    if (getLeavesBtn)
        (void)getLeavesBtn->onClick.AddListener([self] {
            if (!self) return;
            AdsManager* ads = AdsManager::Instance();
            if (!ads) return;
            self->leafAdPending_ = true;
            ads->ShowAds(ExStage::kLeafAd);
        });
    if (AdsManager* ads = AdsManager::Instance())
        connections_ += ads->onAdsFinish.Connect([self](const std::string& placement) {
            Log::Infof("{}: {}, {}", ExStage::kLeafAd, placement, placement == ExStage::kLeafAd);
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
    NavigationManager::Pop();
}

void ExStageInfo::OnDestroy() {
    connections_.Clear();
    if (openInfo.Get() == gameObject()) openInfo.Reset();
}

void ExStageInfo::Fill() {
    SetText(titleText, Txt("ExStageInfo_Title"));
    SetText(basedescText, Txt("ExStageInfo_Base_Desc"));
    SetText(closetimeText, Txt("ExStageInfo_Closetime"));
    SetText(numberText, Txt("ExStageInfo_Number"));
    SetText(progressText, Txt("ExStageInfo_Progress"));
    SetText(dropsText, Txt("ExStageInfo_Drops"));
    SetText(monsterText, Txt("ExStageInfo_Monster"));
    SetText(monsterStatus, Txt("ExStageInfo_Monsterstatus"));
    SetText(getText, Txt("ExStageInfo_Get"));
    SetText(enterText, Txt("ExStageInfo_Enter"));
    SetText(enterdescText, Txt("ExStageInfo_Enterdesc"));
    SetText(spiritMaxHint, Txt("ExStageInfo_Spirit_Max_Hint"));
    ExStageProgress* slot = ExStage::GetProgress(area_);
    if (!slot) return;
    Ref<ExStageInfo> self(this);
    const std::string key = slot->stageKey;
    connections_ += ExStage::OnExStageDisappear.Connect([self, key](ExStageProgress& p) {
        if (self && p.stageKey == key) self->Close();
    });
    const ExceptionStageData* row = slot->CurrentStageData();
    const ExceptionLevelData* level = slot->CurrentLevelData();
    SetText(investNo, row ? row->ExceptionStageName() : key);
    if (level) {
        SetText(progress, std::to_string(level->Level()) + "/" + std::to_string(slot->MaxLevel()));
        SetText(crystal, Num(level->Crystal()));
        SetText(gold, Num(level->Gold()));
        SetText(soul, Num(level->Soul()));
        SetText(spirit, Num(level->SpiritNum()));
    }
    if (spiritMaxHint) spiritMaxHint->gameObject()->SetActive(SpiritsController::isFull());
    if (level) {
        FillMonsters(*level);
        FillProperties(*level);
    }
    Update();
    slot->clicked = true;
    ExStage::SaveStages();
    RefreshLeafAd();
}

void ExStageInfo::FillMonsters(const ExceptionLevelData& level) {
    if (!monsters) return;
    const auto& list = level.Monster();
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
        const bool shown = picture && MonsterPortrait::Build(picture->gameObject(), list[at], 150);
        if (!shown) Log::Error("[ExStageInfo](InitMonsters) 找不到怪物" + list[at] + "的图标。");
        holder->SetActive(shown);
        if (Transform* count = holder->transform()->Find("Count"))
            if (auto* t = count->gameObject()->GetComponent<Text>()) t->SetText("x" + list[at + 1]);
    }
}

void ExStageInfo::FillProperties(const ExceptionLevelData& level) {
    if (!monsterProperties) return;
    struct Row {
        const char* title;
        std::int32_t value;
        const char* format;
    };
    const Row rows[] = {
        {"StatusPageUi_hpTitle", level.MaxHp(), "+{0}"},
        {"StatusPageUi_atkTitle", level.Atk(), "+{0}"},
        {"StatusPageUi_magTitle", level.Mag(), "+{0}"},
        {"StatusPageUi_defTitle", level.Def(), "+{0}"},
        {"StatusPageUi_madTitle", level.Mad(), "+{0}"},
        {"StatusPageUi_crtTitle", level.Crt(), "+{0}"},
        {"StatusPageUi_amrTitle", level.Amr(), "+{0}"},
        {"StatusPageUi_penTitle", level.Pen(), "+{0}"},
        {"StatusPageUi_hitTitle", level.Hit(), "+{0}"},
        {"StatusPageUi_avdTitle", level.Avd(), "+{0}"},
        {"StatusPageUi_resTitle", level.Res(), "+{0}"},
        {"StatusPageUi_hpRecTitle", level.HpRec(), "+{0}"},
        {"ExStage_Buff_TakeHp", level.TakeHp(), "+{0}%"},
        {"ExStage_Buff_Dot", level.DotAtk(), "+{0}%"},
        {"ExStage_Buff_DizzyProbability", level.DizzyProbability(), "+{0}%"},
        {"ExStage_Buff_DizzyDuration", level.DizzyDuration(), "+{0}"},
        {"ExStage_Buff_HurtReturn", level.HurtReturn(), "+{0}%"},
        {"StatusPageUi_atkTitle", level.AtkPerSecond(), "+{0}/s"},
        {"StatusPageUi_magTitle", level.MagPerSecond(), "+{0}/s"},
        {"StatusPageUi_defTitle", level.DefPerSecond(), "+{0}/s"},
        {"StatusPageUi_madTitle", level.MadPerSecond(), "+{0}/s"},
        {"StatusPageUi_crtTitle", level.CrtPerSecond(), "+{0}/s"},
        {"StatusPageUi_amrTitle", level.AmrPerSecond(), "+{0}/s"},
        {"StatusPageUi_penTitle", level.PenPerSecond(), "+{0}/s"},
        {"StatusPageUi_hitTitle", level.HitPerSecond(), "+{0}/s"},
        {"StatusPageUi_avdTitle", level.AvdPerSecond(), "+{0}/s"},
        {"StatusPageUi_resTitle", level.ResPerSecond(), "+{0}/s"},
    };
    Transform* container = monsterProperties->transform();
    int next = 0;
    for (const Row& r : rows) {
        if (r.value < 1 || next >= container->childCount()) continue;
        Transform* row = container->GetChild(next++);
        std::string value = r.format;
        value.replace(value.find("{0}"), 3, std::to_string(r.value));
        if (auto* name = row->GetChild(0)->gameObject()->GetComponent<Text>())
            name->SetText(Txt(r.title));
        if (auto* v = row->GetChild(1)->gameObject()->GetComponent<Text>()) v->SetText(value);
        row->gameObject()->SetActive(true);
    }
    for (int i = next; i < container->childCount(); ++i)
        container->GetChild(i)->gameObject()->SetActive(false);
}

void ExStageInfo::Update() {
    ExStageProgress* slot = ExStage::GetProgress(area_);
    const ExceptionLevelData* level = slot ? slot->CurrentLevelData() : nullptr;
    if (!slot || !level || slot->Cleared()) {
        SetText(remainTime, "00:00:00");
        if (enterButton) enterButton->SetInteractable(false);
        if (enterButton) SetText(enterText, Txt("ExStageInfo_Enter"));
        if (enterText) enterText->SetColor(kGreyText);
        return;
    }
    SetText(remainTime, ExStage::RemainTimeText(*slot));
    Hero* hero = Hero::Instance.Get();
    const std::int32_t leaves = hero ? hero->Leaf() : 0;
    const std::int64_t after = std::int64_t{leaves} - level->Cost();
    SetText(leavesNow, std::to_string(leaves));
    SetText(leavesAfter, std::to_string(after));
    const Color c = after < 0 ? leavesColorNotEnough : normalLeavesColor_;
    if (leavesAfter) leavesAfter->SetColor(c);
    if (leavesArrow) leavesArrow->SetColor(c);
    if (enterButton) enterButton->SetInteractable(after >= 0);
    if (enterText) enterText->SetColor(after >= 0 ? UiKit::Ink::Light : kGreyText);
}

bool ExStageInfo::Enter() {
    return ExStage::EnterLevel(area_) == ExStage::EnterResult::Entered;
}

void ExStageInfo::GrantAdLeaves(std::int32_t roll) {
    GameNotice notice;
    (void)ExStage::GrantAdLeaves(roll, notice);
    RefreshLeafAd();
}

void ExStageInfo::RefreshLeafAd() {
    Hero* hero = Hero::Instance.Get();
    const std::int32_t left = hero ? hero->GetWatchAdToGetLeafTimes() : 0;
    const bool full = !hero || hero->Leaf() >= ExStage::MaxLeaves();
    if (getLeavesBtn) getLeavesBtn->SetInteractable(ExStage::CanWatchLeafAd());
    SetText(adToGetLeavesTimesTxt, full ? Txt("ExStageInfo_Limit")
                                        : Txt("ExStageInfo_Remaining") + std::to_string(left) +
                                              Txt("ExStageInfo_Numbertext"));
}

// ---- leaving dialog ----

void ExceptionStageCancelUi::Start() {
    SetText(titleTxt, Txt("MapPageUi_Cancel_Title"));
    SetText(descTxt, Txt("MapPageUi_Cancel_Desc"));
    SetText(subDescTxt, Txt("MapPageUi_Cancel_SubDesc"));
    SetText(goBtnTxt, Txt("MapPageUi_Cancel_Go_Btn"));
    SetText(cancelBtnTxt, Txt("MapPageUi_Cancel_Cancel_Btn"));
    Ref<GameObject> self(gameObject());
    if (cancelBtn)
        (void)cancelBtn->onClick.AddListener([self] {
            if (self) self->SetActive(false);
        });
    if (goBtn)
        (void)goBtn->onClick.AddListener([self] {
            if (self) self->SetActive(false);
        });
}

void ExceptionStageCancelUi::OnEnable() {
    NavigationManager::Push(this);
}

void ExceptionStageCancelUi::OnDisable() {
    NavigationManager::Pop();
}

// ---- end popups ----

void ExStageEndPopupWithBonus::Start() {
    Ref<ExStageEndPopupWithBonus> self(this);
    if (adsBtn) {
        SetText(adsBtnTxt, Txt("OfflineBonus_Double"));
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

void ExStageEndPopupWithBonus::OnEnable() {
    Hero* hero = Hero::Instance.Get();
    SetText(crystal,
            Num(hero ? hero->GetCrystalWithBuff(ExStage::BonusCrystal) : ExStage::BonusCrystal));
    SetText(soul, Num(hero ? hero->GetSoulWithBuff(ExStage::BonusSoul) : ExStage::BonusSoul));
    SetText(gold, Num(hero ? hero->GetGoldWithBuff(ExStage::BonusGold) : ExStage::BonusGold));
    const std::int32_t free =
        std::max(0, SpiritsController::maxAmount() - SpiritsController::hasAmount());
    SetText(spirit, Num(std::min(ExStage::BonusSpiritNum, free)));
    NavigationManager::Push(this);
}

void ExStageEndPopupWithBonus::OnDisable() {
    NavigationManager::Pop();
}

void ExStageEndPopupWithBonus::OnDestroy() {
    connections_.Clear();
}

void ExStageEndPopupWithBonus::InitUi(bool isWin, bool isDouble) {
    SetText(titleTxt, Txt(isWin ? "ExStagePopup_Completed_Title" : "ExStagePopup_Failed_Title"));
    SetText(descTxt, Txt(isWin ? "ExStagePopup_Completed_Desc" : "ExStagePopup_Failed_Desc"));
    SetText(returnTxt, Txt(isWin ? "ExStagePopup_GetBonus" : "ExStagePopup_Return"));
    SetText(resultTxt, Txt(isDouble ? "ExStagePopup_Result_Double" : "ExStagePopup_Result"));
    if (spiritRow) spiritRow->SetActive(isWin);
    // A lost fight's share is not doubled.
    if (adsBtn) adsBtn->gameObject()->SetActive(isWin && !isDouble);
    if (returnBtn) {
        returnBtn->onClick.RemoveAllListeners();
        Ref<ExStageEndPopupWithBonus> self(this);
        (void)returnBtn->onClick.AddListener([self, isWin, isDouble] {
            if (self) self->Collect(isWin, isDouble);
        });
    }
}

void ExStageEndPopupWithBonus::Collect(bool isWin, bool isDouble) {
    GameObject* go = gameObject();
    go->SetActive(false);
    ExStage::ObtainBonus(isDouble);
    Destroy(go);
    if (!isWin) {
        ExStage::ReturnToNormalStage();
        return;
    }
    if (ExStage::BonusSpiritNum < 1) {
        ExStage::PopupWinNextOrComplete();
        return;
    }
    SpiritsController::OpenGetPop(ExStage::BonusSpiritNum, ExStage::BonusSpiritDrop,
                                  ExStage::BonusSpiritPlace,
                                  [] { ExStage::PopupWinNextOrComplete(); });
}

void ExStageEndPopupWithoutBonus::InitUi(bool hasNext) {
    SetText(titleTxt, Txt("ExStagePopup_Completed_Title"));
    SetText(descTxt, Txt(hasNext ? "ExStagePopup_Next_Desc" : "ExStagePopup_AllCompleted_Desc"));
    SetText(returnTxt, Txt("ExStagePopup_Return"));
    SetText(nextTxt, Txt("ExStagePopup_GoNext"));
    if (nextButton) nextButton->gameObject()->SetActive(hasNext);
    Ref<GameObject> self(gameObject());
    if (returnBtn) {
        returnBtn->onClick.RemoveAllListeners();
        (void)returnBtn->onClick.AddListener([self] {
            if (self) self->SetActive(false);
            ExStage::ReturnToNormalStage();
        });
    }
    if (nextButton) {
        nextButton->onClick.RemoveAllListeners();
        (void)nextButton->onClick.AddListener([self] {
            if (self) self->SetActive(false);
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
    NavigationManager::Pop();
}

// ---- opening ----

GameObject* ExStageWindows::OpenEndPopup(ExStage::EndPopup which) {
    const char* path = which == ExStage::EndPopup::Win    ? ExStageEndPopupWithBonus::kWinPath
                       : which == ExStage::EndPopup::Lose ? ExStageEndPopupWithBonus::kLosePath
                                                          : ExStageEndPopupWithoutBonus::kPath;
    GameObject* t = Resources::Load(path);
    if (!t || !Modal::IsInitialized()) {
        Log::Warningf("[ExStageWindows] cannot open {}", path);
        return nullptr;
    }
    GameObject* go = Instantiate(t);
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

// ---- the templates ----

namespace ashvale {

using namespace engine;

namespace {
using ui_place::Child;
using ui_place::Fill;

RectTransform* RT(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

using ui_place::At;

Text* ButtonText(Button* b) {
    Transform* t = b->gameObject()->transform()->Find("Text");
    return t ? t->gameObject()->GetComponent<Text>() : nullptr;
}

// The dialog frame: the wooden panel on parchment and the title ribbon across its top edge.
GameObject* Frame(const std::string& name, float w, float h, Ref<Text>& title) {
    GameObject* root = ui_place::Root(name, w, h);
    UiKit::Panel(root)->SetRaycastTarget(true);
    title = Ref<Text>(
        UiKit::Ribbon(Child("Header", root, {0.5f, 1}, {0.5f, 1}, -340, -84, -340, -36), 60));
    return root;
}

// A section title on the parchment with a thin rule under it.
Text* Heading(GameObject* root, const char* name, float top) {
    Text* t = UiKit::Label(Child(name, root, {0, 1}, {1, 1}, 60, -(top + 52), 60, top), 40,
                           UiKit::Ink::Dark, TextAnchor::MiddleLeft, true);
    GameObject* rule = Child("Rule", t->gameObject(), {0, 0}, {1, 0}, 0, -4, 0, 0);
    auto* img = rule->AddComponent<Image>();
    img->SetColor(Color{0.54f, 0.35f, 0.23f, 0.45f});
    img->SetRaycastTarget(false);
    return t;
}

// A reward: the slot with its icon and the amount on a dark pill under it.
Text* Reward(GameObject* parent, const char* name, float x, float y, const std::string& icon) {
    GameObject* slot = At(name, parent, {0.5f, 1}, x, y, 170, 170);
    UiKit::Slot(slot)->SetRaycastTarget(false);
    page::Icon(Fill("Icon", slot, 22), icon, 126);
    GameObject* pill = Child("Amount", slot, {0, 0}, {1, 0}, -6, -30, -6, -30 - 56 + 52);
    UiKit::Toast(pill)->SetRaycastTarget(false);
    return UiKit::Label(Fill("Text", pill, 4), 38, UiKit::Ink::Light, TextAnchor::MiddleCenter,
                        true);
}

GameObject* BuildInfo() {
    Ref<Text> title;
    GameObject* root = Frame("ExStageInfo", 960, 1700, title);
    auto* w = root->AddComponent<ExStageInfo>();
    w->titleText = title;
    w->closeButton = Ref<Button>(UiKit::CloseButton(At("Close", root, {1, 1}, -34, -34, 104, 104)));
    w->investNo =
        Ref<Text>(UiKit::Label(Child("Name", root, {0, 1}, {1, 1}, 60, -200, 60, 130), 56,
                               Color{0.62f, 0.16f, 0.30f, 1}, TextAnchor::MiddleCenter, true));
    w->basedescText =
        Ref<Text>(UiKit::Label(Child("Desc", root, {0, 1}, {1, 1}, 70, -290, 70, 200), 34,
                               UiKit::Ink::Soft, TextAnchor::MiddleCenter, false));
    GameObject* card = Child("Info", root, {0, 1}, {1, 1}, 50, -450, 50, 300);
    UiKit::Card(card)->SetRaycastTarget(false);
    w->closetimeText =
        Ref<Text>(UiKit::Label(Child("Closetime", card, {0, 0.5f}, {0.5f, 1}, 40, 0, 0, 8), 40,
                               UiKit::Ink::Dark, TextAnchor::MiddleLeft, false));
    w->remainTime =
        Ref<Text>(UiKit::Label(Child("Remain", card, {0.5f, 0.5f}, {1, 1}, 0, 0, 40, 8), 48,
                               Color{0.80f, 0.25f, 0.22f, 1}, TextAnchor::MiddleRight, true));
    w->numberText = Ref<Text>(UiKit::Label(Child("Number", card, {0, 0}, {0.5f, 0.5f}, 40, 8, 0, 0),
                                           40, UiKit::Ink::Dark, TextAnchor::MiddleLeft, false));
    w->progress = Ref<Text>(UiKit::Label(Child("Progress", card, {0.5f, 0}, {1, 0.5f}, 0, 8, 40, 0),
                                         48, UiKit::Ink::Dark, TextAnchor::MiddleRight, true));
    // The level row already says the progress; its own title stays out of the way.
    w->progressText =
        Ref<Text>(UiKit::Label(Child("Progress Title", card, {0, 0}, {0, 0}, 0, 0, 0, 0), 10,
                               UiKit::Ink::Dark, TextAnchor::MiddleLeft, false));
    w->progressText->gameObject()->SetActive(false);

    w->dropsText = Ref<Text>(Heading(root, "Drops", 466));
    w->crystal = Ref<Text>(Reward(root, "Crystal", -300, -620, "UI/Source/top_bar_crystal"));
    w->gold = Ref<Text>(Reward(root, "Gold", -100, -620, "UI/Source/top_bar_gold"));
    w->soul = Ref<Text>(Reward(root, "Soul", 100, -620, "UI/Source/top_bar_soul"));
    w->spirit = Ref<Text>(Reward(root, "Spirit", 300, -620, "UI/ItemIcon/Spirit-A1-1"));
    w->spiritMaxHint =
        Ref<Text>(UiKit::Label(Child("Spirit Max Hint", root, {0, 1}, {1, 1}, 60, -790, 60, 744),
                               32, Color{0.80f, 0.25f, 0.22f, 1}, TextAnchor::MiddleCenter, true));

    w->monsterText = Ref<Text>(Heading(root, "Monsters Title", 790));
    GameObject* monsters = Child("Monsters", root, {0, 1}, {1, 1}, 60, -1040, 60, 852);
    for (int i = 0; i < 4; ++i) {
        GameObject* holder = At("Monster " + std::to_string(i), monsters, {0.5f, 0.5f},
                                -315.0f + 210.0f * static_cast<float>(i), 0, 188, 188);
        UiKit::Slot(holder)->SetRaycastTarget(false);
        Fill("Picture", holder, 16);
        GameObject* count = Child("Count", holder, {1, 0}, {1, 0}, -76, 6, 8, -40);
        UiKit::Label(count, 36, UiKit::Ink::Light, TextAnchor::MiddleRight, true);
    }
    w->monsters = Ref<GameObject>(monsters);

    w->monsterStatus = Ref<Text>(Heading(root, "Monster Status Title", 1050));
    GameObject* props = Child("Properties", root, {0, 1}, {1, 1}, 60, -1400, 60, 1112);
    for (int i = 0; i < 12; ++i) {
        const int col = i % 2, line = i / 2;
        GameObject* row =
            Child("Row " + std::to_string(i), props, {col * 0.5f, 1}, {col * 0.5f + 0.5f, 1},
                  col ? 16.0f : 0.0f, -48.0f * static_cast<float>(line + 1), col ? 0.0f : 16.0f,
                  48.0f * static_cast<float>(line));
        UiKit::Label(Child("Name", row, {0, 0}, {0.65f, 1}, 8, 0, 0, 0), 32, UiKit::Ink::Soft,
                     TextAnchor::MiddleLeft, false);
        UiKit::Label(Child("Value", row, {0.65f, 0}, {1, 1}, 0, 0, 8, 0), 34,
                     Color{0.80f, 0.25f, 0.22f, 1}, TextAnchor::MiddleRight, true);
    }
    w->monsterProperties = Ref<GameObject>(props);

    GameObject* leaves = Child("Leaves", root, {0, 0}, {1, 0}, 50, 214, 50, -300);
    UiKit::Card(leaves)->SetRaycastTarget(false);
    w->enterdescText =
        Ref<Text>(UiKit::Label(Child("Enter Desc", leaves, {0, 0}, {0.45f, 1}, 30, 0, 0, 0), 30,
                               UiKit::Ink::Dark, TextAnchor::MiddleLeft, false));
    page::Icon(At("Leaf", leaves, {0.45f, 0.5f}, 36, 0, 64, 64), "UI/Source/top_bar_leaf", 64);
    w->leavesNow = Ref<Text>(UiKit::Label(At("Now", leaves, {0.45f, 0.5f}, 126, 0, 100, 70), 44,
                                          UiKit::Ink::Dark, TextAnchor::MiddleCenter, true));
    w->leavesArrow = Ref<Text>(UiKit::Label(At("Arrow", leaves, {0.45f, 0.5f}, 206, 0, 60, 70), 44,
                                            UiKit::Ink::Dark, TextAnchor::MiddleCenter, true));
    w->leavesArrow->SetText("\xE2\x86\x92");
    w->leavesAfter = Ref<Text>(UiKit::Label(At("After", leaves, {0.45f, 0.5f}, 286, 0, 100, 70), 44,
                                            UiKit::Ink::Dark, TextAnchor::MiddleCenter, true));

    Button* get = UiKit::MakeButton(At("Get Leaves Btn", root, {0.5f, 0}, -220, 136, 380, 120),
                                    UiKit::ButtonStyle::Blue, 40);
    w->getLeavesBtn = Ref<Button>(get);
    w->getText = Ref<Text>(ButtonText(get));
    w->adToGetLeavesTimesTxt =
        Ref<Text>(UiKit::Label(At("Ad Times", root, {0.5f, 0}, -220, 52, 420, 40), 28,
                               UiKit::Ink::Soft, TextAnchor::MiddleCenter, false));
    Button* enter = UiKit::MakeButton(At("Enter Btn", root, {0.5f, 0}, 220, 128, 380, 132),
                                      UiKit::ButtonStyle::Confirm, 50);
    w->enterButton = Ref<Button>(enter);
    w->enterText = Ref<Text>(ButtonText(enter));
    return root;
}

GameObject* BuildCancel() {
    Ref<Text> title;
    GameObject* root = Frame("Exception Stage Cancel", 900, 760, title);
    auto* w = root->AddComponent<ExceptionStageCancelUi>();
    w->titleTxt = title;
    w->descTxt = Ref<Text>(UiKit::Label(Child("Desc", root, {0, 1}, {1, 1}, 70, -330, 70, 140), 46,
                                        UiKit::Ink::Dark, TextAnchor::MiddleCenter, false));
    w->subDescTxt =
        Ref<Text>(UiKit::Label(Child("Sub Desc", root, {0, 1}, {1, 1}, 70, -450, 70, 340), 36,
                               UiKit::Ink::Soft, TextAnchor::MiddleCenter, false));
    Button* cancel = UiKit::MakeButton(At("Cancel Btn", root, {0.5f, 0}, -200, 120, 340, 132),
                                       UiKit::ButtonStyle::Confirm, 48);
    Button* go = UiKit::MakeButton(At("Go Btn", root, {0.5f, 0}, 200, 120, 340, 132),
                                   UiKit::ButtonStyle::Cancel, 48);
    w->cancelBtn = Ref<Button>(cancel);
    w->cancelBtnTxt = Ref<Text>(ButtonText(cancel));
    w->goBtn = Ref<Button>(go);
    w->goBtnTxt = Ref<Text>(ButtonText(go));
    return root;
}

GameObject* BuildEnd(const std::string& name, bool win) {
    Ref<Text> title;
    GameObject* root = Frame(name, 940, 980, title);
    auto* w = root->AddComponent<ExStageEndPopupWithBonus>();
    w->titleTxt = title;
    if (win) {
        // A warm glow behind the rewards of a won fight.
        Image* glow =
            page::Icon(At("Glow", root, {0.5f, 1}, 0, -500, 720, 720), "Effects/LevelUp/Glow", 360);
        glow->SetColor(Color{1, 0.85f, 0.45f, 0.55f});
    }
    w->descTxt = Ref<Text>(UiKit::Label(Child("Desc", root, {0, 1}, {1, 1}, 70, -300, 70, 140), 44,
                                        UiKit::Ink::Dark, TextAnchor::MiddleCenter, false));
    w->resultTxt = Ref<Text>(Heading(root, "Result", 330));
    w->crystal = Ref<Text>(Reward(root, "Crystal", -300, -500, "UI/Source/top_bar_crystal"));
    w->gold = Ref<Text>(Reward(root, "Gold", -100, -500, "UI/Source/top_bar_gold"));
    w->soul = Ref<Text>(Reward(root, "Soul", 100, -500, "UI/Source/top_bar_soul"));
    w->spirit = Ref<Text>(Reward(root, "Spirit", 300, -500, "UI/ItemIcon/Spirit-A1-1"));
    w->spiritRow =
        Ref<GameObject>(w->spirit->gameObject()->transform()->parent()->parent()->gameObject());
    Button* ret =
        UiKit::MakeButton(At("Return Btn", root, {0.5f, 0}, win ? 200.0f : 0.0f, 130, 380, 140),
                          UiKit::ButtonStyle::Confirm, 42);
    w->returnBtn = Ref<Button>(ret);
    w->returnTxt = Ref<Text>(ButtonText(ret));
    if (win) {
        Button* ad = UiKit::MakeButton(At("Ads Btn", root, {0.5f, 0}, -200, 130, 380, 140),
                                       UiKit::ButtonStyle::Gold, 40);
        page::Icon(At("Icon", ad->gameObject(), {0, 0.5f}, 56, 6, 64, 64), "UI/ButtonIcon/btnRow",
                   64);
        if (Text* t = ButtonText(ad)) {
            RT(t->gameObject())->SetOffsetMin({80, 0});
        }
        w->adsBtn = Ref<Button>(ad);
        w->adsBtnTxt = Ref<Text>(ButtonText(ad));
    }
    return root;
}

GameObject* BuildComplete() {
    Ref<Text> title;
    GameObject* root = Frame("Exception Stage Win Complete", 900, 700, title);
    auto* w = root->AddComponent<ExStageEndPopupWithoutBonus>();
    w->titleTxt = title;
    w->descTxt = Ref<Text>(UiKit::Label(Child("Desc", root, {0, 1}, {1, 1}, 70, -420, 70, 140), 46,
                                        UiKit::Ink::Dark, TextAnchor::MiddleCenter, false));
    Button* ret = UiKit::MakeButton(At("Return Btn", root, {0.5f, 0}, -200, 120, 340, 132),
                                    UiKit::ButtonStyle::Neutral, 48);
    Button* next = UiKit::MakeButton(At("Next Btn", root, {0.5f, 0}, 200, 120, 340, 132),
                                     UiKit::ButtonStyle::Confirm, 48);
    w->returnBtn = Ref<Button>(ret);
    w->returnTxt = Ref<Text>(ButtonText(ret));
    w->nextButton = Ref<Button>(next);
    w->nextTxt = Ref<Text>(ButtonText(next));
    return root;
}
}  // namespace

void ExStageWindows::RegisterTemplates() {
    Resources::Register(ExStageInfo::kPath, [] { return BuildInfo(); });
    Resources::Register(ExceptionStageCancelUi::kPath, [] { return BuildCancel(); });
    Resources::Register(ExStageEndPopupWithBonus::kWinPath,
                        [] { return BuildEnd("Exception Stage Win", true); });
    Resources::Register(ExStageEndPopupWithBonus::kDoublePath,
                        [] { return BuildEnd("Exception Stage Win Double", false); });
    Resources::Register(ExStageEndPopupWithBonus::kLosePath,
                        [] { return BuildEnd("Exception Stage Lose", false); });
    Resources::Register(ExStageEndPopupWithoutBonus::kPath, [] { return BuildComplete(); });
}

}  // namespace ashvale
