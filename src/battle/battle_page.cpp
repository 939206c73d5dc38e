#include "battle/battle_page.h"

#include <cmath>
#include <cstdio>

#include "battle/base_stage.h"
#include "battle/exception_stages.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/stage_manager.h"
#include "economy/sub_bonus.h"
#include "engine/core/resources.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/page_parts.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_catalogue.h"
#include "foundation/text/math_helper.h"
#include "foundation/net/time_sync.h"
#include "foundation/trusted_clock.h"

namespace ashvale {

using namespace engine;

engine::Slot<void(const std::string&, const std::string&)> BattlePageUiController::openOffer;

namespace {
const StaticReset reset{"BattlePage", [] { BattlePageUiController::Reset(); }};

RectTransform* RT(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}
using ui_place::Child;
using ui_place::Fill;

using ui_place::At;

Image* Plate(GameObject* go) {
    Image* img = UiKit::Toast(go);
    img->SetRaycastTarget(false);
    return img;
}

std::string Txt(const char* key) {
    return Localize::Txt(key);
}

template <typename T>
void SetText(const Ref<T>& t, const std::string& s) {
    if (t) t->SetText(s);
}

void Show(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

std::string Ratio(std::int64_t a, std::int64_t b) {
    return MathHelper::NumToStr(static_cast<float>(a)) + " / " +
           MathHelper::NumToStr(static_cast<float>(b));
}
}  // namespace

// ---- battle page ----

void BattlePageUiController::Reset() {
    openOffer.Reset();
}

void BattlePageUiController::Start() {
    if (bossBtn) Show(bossBtn->gameObject(), false);
    Show(infoArea.Get(), false);
    SetText(autoBossLabel, Txt("BattlePageUi_autoBoss"));
    // The loop stage reads the press through the host's slot while this page exists.
    Ref<BattlePageUiController> self(this);
    StageManager::isBossBtnBeTouched = [self] { return self && self->boss.pressed(); };
    if (TrustedClock::Synced())
        RefreshAutoBossToggle();
    else
        connections_ += TimeSync::onSynced.Connect([self] {
            if (self) self->RefreshAutoBossToggle();
        });
    // The shortcuts need the offers window.
    for (auto* b : {FirstPayBtn.Get(), LoginBonusBtn.Get(), vipBtn.Get(), spiritsGachaBtn.Get()})
        if (b) Show(b->gameObject(), static_cast<bool>(openOffer));
    // Entered before the page existed: the current stage decides the switch.
    const std::string id = BaseStage::CurrentStageId();
    if (!id.empty() && !ExStage::IsExStage(id)) {
        if (BaseStage::IsStageCleared(id))
            ShowAutoBossBtn();
        else
            HideAutoBossBtn();
    }
}

void BattlePageUiController::OnEnable() {
    if (listenersAdded_) return;
    listenersAdded_ = true;
    Ref<BattlePageUiController> self(this);
    auto call = [self](void (BattlePageUiController::*f)()) {
        return [self, f] {
            if (self) (self.Get()->*f)();
        };
    };
    if (bossBtn) (void)bossBtn->onClick.AddListener(call(&BattlePageUiController::PushBossBtn));
    if (autoBossBtn)
        (void)autoBossBtn->onValueChanged.AddListener([self](bool on) {
            if (self) self->OnAutoBossToggleClick(on);
        });
    connections_ += AutoBossController::onActive.Connect(call(&BattlePageUiController::OnAutoBossActive));
    connections_ +=
        AutoBossController::onActiveOver.Connect(call(&BattlePageUiController::OnAutoBossActiveOver));
    connections_ += LoopStage::OnBossReady.Connect(call(&BattlePageUiController::ShowBossBtn));
    connections_ += LoopStage::OnBossGroupStart.Connect(call(&BattlePageUiController::BossGroupStart));
    connections_ += LoopStage::OnBossCleared.Connect(call(&BattlePageUiController::HideBossBtn));
    connections_ += LoopStage::OnHeroRecovered.Connect(call(&BattlePageUiController::HideBossBtn));
    connections_ += StageManager::OnStageSwitched.Connect(call(&BattlePageUiController::HideBossBtn));
    connections_ +=
        LoopStage::OnClearedStageEntered.Connect(call(&BattlePageUiController::ShowAutoBossBtn));
    connections_ +=
        LoopStage::OnUnclearedStageEntered.Connect(call(&BattlePageUiController::HideAutoBossBtn));
    connections_ += LoopStage::OnHeroDie.Connect([self](Hero*) {
        if (self) self->ShowLoseWindow();
    });
    connections_ +=
        LocalizationManager::OnLanguageChange.Connect(call(&BattlePageUiController::UpdateUi));
    struct Shortcut {
        Ref<Button> button;
        const char* tab;
        const char* entrance;
    };
    for (const Shortcut& s : {Shortcut{FirstPayBtn, "FirstPay", "MainMenu"},
                              Shortcut{LoginBonusBtn, "Login", "Pack"},
                              Shortcut{vipBtn, "Vip", "Pack"},
                              Shortcut{spiritsGachaBtn, "SpiritsGacha", "Pack"}}) {
        if (!s.button) continue;
        const std::string tab = s.tab, entrance = s.entrance;
        (void)s.button->onClick.AddListener([tab, entrance] {
            if (openOffer) openOffer(tab, entrance);
        });
    }
}

void BattlePageUiController::OnDestroy() {
    connections_.Clear();
    StageManager::isBossBtnBeTouched.Reset();
}

void BattlePageUiController::ShowBossBtn() {
    // The switch is offered on cleared stages; it presses for the player also while another
    // page is on top of the battle.
    const bool autoOn = autoBossBtn && autoBossBtn->isOn() && autoBossBtn->gameObject()->activeSelf();
    if (autoOn) {
        (void)boss.OnBossReady(true);
        PushBossBtn();
        return;
    }
    if (!boss.OnBossReady(false)) return;
    if (bossBtn) {
        Show(bossBtn->gameObject(), true);
        if (auto* t = bossBtn->gameObject()->transform()->Find("Text"))
            if (auto* text = t->gameObject()->GetComponent<Text>())
                text->SetText(Txt("BattlePageUi_bossBtn_challenge"));
    }
}

void BattlePageUiController::PushBossBtn() {
    boss.Press();
    if (bossBtn) Show(bossBtn->gameObject(), false);
    Show(infoArea.Get(), true);
    SetText(bossTxt, Txt("BattlePageUi_bossBtn_beginning"));
}

void BattlePageUiController::BossGroupStart() {
    boss.OnBossGroupStart();
    SetText(bossTxt, Txt("BattlePageUi_bossBtn_battle"));
}

void BattlePageUiController::HideBossBtn() {
    if (bossBtn) Show(bossBtn->gameObject(), false);
    Show(infoArea.Get(), false);
    boss.Reset();
}

void BattlePageUiController::ShowAutoBossBtn() {
    if (!autoBossBtn || autoBossBtn->gameObject()->activeSelf()) return;
    autoBossBtn->SetIsOnWithoutNotify(AutoBossController::IsAutoBossBtnActive());
    Show(autoBossBtn->gameObject(), true);
    SetText(autoBossLabel, Txt("BattlePageUi_autoBoss"));
    RefreshAutoBossToggle();
}

void BattlePageUiController::HideAutoBossBtn() {
    if (autoBossBtn) Show(autoBossBtn->gameObject(), false);
}

void BattlePageUiController::OnAutoBossActive() {
    if (autoBossBtn) autoBossBtn->SetIsOnWithoutNotify(true);
    if (autoBossTimerTxt) Show(autoBossTimerTxt->gameObject(), !SubBonus::IsVipR());
}

void BattlePageUiController::OnAutoBossActiveOver() {
    if (autoBossBtn) autoBossBtn->SetIsOnWithoutNotify(false);
    if (autoBossTimerTxt) Show(autoBossTimerTxt->gameObject(), false);
}

void BattlePageUiController::RefreshAutoBossToggle() {
    if (AutoBossController::IsAutoBossBtnActive())
        OnAutoBossActive();
    else
        OnAutoBossActiveOver();
}

void BattlePageUiController::OnAutoBossToggleClick(bool on) {
    // While active the switch only turns the automatic press on and off.
    if (AutoBossController::IsAutoBossBtnActive()) return;
    if (on) AutoBossController::ShowAutoBossInfoWindow();
    if (autoBossBtn) autoBossBtn->SetIsOnWithoutNotify(false);
}

void BattlePageUiController::UpdateUi() {
    if (bossBtn)
        if (auto* t = bossBtn->gameObject()->transform()->Find("Text"))
            if (auto* text = t->gameObject()->GetComponent<Text>())
                text->SetText(Txt("BattlePageUi_bossBtn_challenge"));
    SetText(autoBossLabel, Txt("BattlePageUi_autoBoss"));
}

void BattlePageUiController::Update() {
    if (!autoBossTimerTxt || !autoBossTimerTxt->gameObject()->activeSelf() ||
        !TrustedClock::Synced())
        return;
    if (!AutoBossController::IsAutoBossBtnActive()) {
        Show(autoBossTimerTxt->gameObject(), false);
        return;
    }
    autoBossTimerTxt->SetText(CountdownText(AutoBossController::GetTimeLeft()));
}

std::string BattlePageUiController::CountdownText(std::int32_t seconds) {
    const std::int32_t left = std::max(0, seconds);
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
    return text;
}

void BattlePageUiController::ShowLoseWindow() {
    if (UiManager::CurrentActivePanel() != "Battle" || !Modal::IsInitialized() ||
        ExStage::IsInExStage())
        return;
    if (!Resources::Load(kLoseWindowPath)) return;
    (void)Modal::Open(kLoseWindowPath, false, true);
}

// ---- stage status ----

std::string StageStatusUi::SearchText(float progress) {
    return std::to_string(LoopStage::ShownProgress(progress)) + "%";
}

void StageStatusUi::Awake() {
    Ref<StageStatusUi> self(this);
    auto call = [self](void (StageStatusUi::*f)()) {
        return [self, f] {
            if (self) (self.Get()->*f)();
        };
    };
    connections_ += StageManager::OnStageSwitched.Connect(call(&StageStatusUi::RefreshStageTitle));
    connections_ += LoopStage::OnBossCleared.Connect(call(&StageStatusUi::RefreshStageTitle));
    connections_ += Hero::OnLevelUp.Connect(call(&StageStatusUi::RefreshLevel));
    connections_ += Hero::OnPowerUp.Connect(call(&StageStatusUi::RefreshLevel));
    connections_ += Hero::OnExpChanged.Connect(call(&StageStatusUi::RefreshExp));
    connections_ += LoopStage::OnRestart.Connect(call(&StageStatusUi::UpdateSearchPoint));
    connections_ += BaseStage::OnStageLoaded.Connect(call(&StageStatusUi::UpdateSearchPoint));
    connections_ += Hero::OnHeroHpChanged.Connect(call(&StageStatusUi::RefreshHp));
    connections_ += StageManager::OnIncomeUpdated.Connect(call(&StageStatusUi::RefreshIncome));
    connections_ += LocalizationManager::OnLanguageChange.Connect(call(&StageStatusUi::UpdateUi));
    if (mapButton)
        (void)mapButton->onClick.AddListener([] { UiManager::SwitchPanel(UiManager::MainPanel::Map); });
}

void StageStatusUi::OnEnable() {
    if (!Hero::Instance || !Hero::Instance->isInitialized) return;
    heroShown_ = true;
    RefreshLevel();
    RefreshExp();
    UpdateSearchPoint();
    RefreshHp();
    UpdateUi();
}

void StageStatusUi::OnDestroy() {
    connections_.Clear();
}

void StageStatusUi::Update() {
    // The hero starts after the page: show it once it is there.
    if (!heroShown_ && Hero::Instance && Hero::Instance->isInitialized) OnEnable();
    // The search progress moves with every kill; the bar follows it.
    if (BaseStage::MapProgress != shownProgress_) UpdateSearchPoint();
}

void StageStatusUi::RefreshStageTitle() {
    GameObject* stage = StageManager::CurrentStage.Get();
    if (!stage || !TableRegistry::IsPublished()) return;
    const auto& tables = TableRegistry::Current();
    const std::string& id = stage->name;
    std::string part;
    if (ExStage::IsExStage(id)) {
        part = Txt("MapPageUi_exStage");
    } else if (const StageData* row = tables.StageDataByKey().Find(id)) {
        part = Localize::Select(*row);
    }
    const auto bar = id.find('_');
    const std::string areaKey = bar == std::string::npos ? id : id.substr(0, bar);
    const AreaData* area = tables.AreaDataByKey().Find(areaKey);
    const std::string areaName = area ? Localize::SelectName(*area) : areaKey;
    // A stage's own name already starts with its area's ("Misty Forest 1"): say it once.
    std::string title = part.starts_with(areaName) ? part : areaName + " - " + part;
    if (BaseStage::IsStageCleared(id)) title += " " + Txt("StageStatusUi_cleared");
    SetText(stageTitle, title);
    RefreshLevel();
}

void StageStatusUi::RefreshLevel() {
    Hero* hero = Hero::Instance.Get();
    if (!hero || !hero->isInitialized) return;
    SetText(lvValue, std::to_string(hero->Level()));
    char cap[32];
    std::snprintf(cap, sizeof cap, "/ %g", static_cast<double>(hero->GetTalentValue("tl-level", 1, 0)));
    SetText(maxLvValue, cap);
    SetText(powerValue, MathHelper::NumToStr(static_cast<float>(hero->Power())));
    RefreshExp();
}

void StageStatusUi::RefreshExp() {
    Hero* hero = Hero::Instance.Get();
    if (!hero || !hero->isInitialized) return;
    const std::int32_t need = hero->GetExpNextLv();
    if (expSlider) expSlider->SetValue(need > 0 ? static_cast<float>(hero->Exp()) / static_cast<float>(need) : 1.0f);
    SetText(expValue, Ratio(hero->Exp(), need));
    UpdateSearchPoint();
}

void StageStatusUi::UpdateSearchPoint() {
    shownProgress_ = BaseStage::MapProgress;
    SetText(searchPoint, Txt("StageStatusUi_searchPoint") + " " + SearchText(BaseStage::MapProgress));
    if (searchBar) searchBar->SetValue(static_cast<float>(LoopStage::ShownProgress(BaseStage::MapProgress)) / 100.0f);
}

void StageStatusUi::RefreshHp() {
    Hero* hero = Hero::Instance.Get();
    if (!hero || !hero->isInitialized) return;
    const std::int32_t max = hero->MaxHp();
    if (hpSlider) hpSlider->SetValue(max > 0 ? static_cast<float>(hero->Hp()) / static_cast<float>(max) : 0.0f);
    SetText(hpValue, std::to_string(hero->Hp()) + " / " + std::to_string(max));
}

void StageStatusUi::RefreshIncome() {
    const std::int32_t exp = StageManager::ExpPerMinute(), gold = StageManager::GoldPerMinute();
    if (exp < 1 && gold < 1) {
        SetText(earnExp, Txt("StageStatusUi_expInCalculation"));
        SetText(earnGold, Txt("StageStatusUi_goldInCalculation"));
        return;
    }
    SetText(earnExp, MathHelper::NumToStr(static_cast<float>(exp)) + " " + Txt("StageStatusUi_expPerMin"));
    SetText(earnGold, MathHelper::NumToStr(static_cast<float>(gold)) + " " + Txt("StageStatusUi_goldPerMin"));
}

void StageStatusUi::UpdateUi() {
    SetText(lvTitle, Txt("StatusPageUi_levelTitle"));
    SetText(powerTitle, Txt("StatusPageUi_powerTitle"));
    SetText(expTitle, Txt("StatusPageUi_expTitle"));
    SetText(hpTitle, Txt("StatusPageUi_hpTitle"));
    RefreshStageTitle();
    RefreshIncome();
}

// ---- lose window ----

void BattleLoseWnd::Start() {
    UpdateUi();
    Ref<BattleLoseWnd> self(this);
    languageChanged_ = LocalizationManager::OnLanguageChange.Connect([self] {
        if (self) self->UpdateUi();
    });
    auto go = [self](UiManager::MainPanel panel) {
        return [self, panel] {
            if (self) self->Hide();
            UiManager::SwitchPanel(panel);
        };
    };
    if (skillBtn) (void)skillBtn->onClick.AddListener(go(UiManager::MainPanel::Skill));
    if (shopBtn) (void)shopBtn->onClick.AddListener(go(UiManager::MainPanel::Village));
    if (mapBtn) (void)mapBtn->onClick.AddListener(go(UiManager::MainPanel::Map));
    if (stayBtn)
        (void)stayBtn->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    if (packBtn) {
        const bool offers = static_cast<bool>(BattlePageUiController::openOffer);
        packBtn->gameObject()->SetActive(offers);
        // Without the packs the map's choice takes the middle of its row.
        if (!offers && mapBtn) {
            auto* rt = static_cast<RectTransform*>(mapBtn->gameObject()->transform());
            rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
        }
        (void)packBtn->onClick.AddListener([self] {
            if (self) self->Hide();
            if (BattlePageUiController::openOffer)
                BattlePageUiController::openOffer("Pack", "BattleLose");
        });
    }
}

void BattleLoseWnd::Hide() {
    gameObject()->SetActive(false);
}

void BattleLoseWnd::UpdateUi() {
    SetText(titleTxt, Txt("BattleLose_Title"));
    SetText(skillTxt, Txt("BottomBar_GrowUp"));
    SetText(shopTxt, Txt("BottomBar_Shop"));
    SetText(mapTxt, Txt("BattleLose_Map"));
    SetText(stayTxt, Txt("BattleLose_Stay"));
    SetText(descTxt, Txt("BattleLose_Desc"));
    SetText(hintTxt, Txt("BattleLose_Hint"));
    SetText(packTxt, Txt("BattleLose_Pack"));
}

void BattleLoseWnd::OnEnable() {
    NavigationManager::Push(this);
}

void BattleLoseWnd::OnDisable() {
    NavigationManager::Pop();
}

void BattleLoseWnd::OnDestroy() {
    languageChanged_.Disconnect();
}

}  // namespace ashvale

namespace ashvale {

using namespace engine;

// ---- auto-boss offer ----

void AutoBossPopup::Start() {
    Ref<AutoBossPopup> self(this);
    if (freeBtn) (void)freeBtn->onClick.AddListener([] { AutoBossController::SetFreeActive(); });
    if (adBtn) (void)adBtn->onClick.AddListener([] { AutoBossController::ShowAd(); });
    if (crystalBtn)
        (void)crystalBtn->onClick.AddListener([self] {
            if (!AutoBossController::ActiveByCrystal() && self) self->Refresh();
        });
    if (vipBtn) {
        vipBtn->gameObject()->SetActive(static_cast<bool>(BattlePageUiController::openOffer));
        (void)vipBtn->onClick.AddListener([self] {
            if (BattlePageUiController::openOffer)
                BattlePageUiController::openOffer("Vip", "自动挑战");
            if (self) self->Close();
        });
    }
    if (cancelBtn)
        (void)cancelBtn->onClick.AddListener([self] {
            if (self) self->Close();
        });
    activated_ = AutoBossController::onActive.Connect([self] {
        if (self) self->Close();
    });
    Refresh();
}

void AutoBossPopup::Refresh() {
    auto txt = [](const char* key) { return Localize::Txt(key); };
    auto set = [](const Ref<Text>& t, const std::string& s) {
        if (t) t->SetText(s);
    };
    set(titleTxt, txt("AutoBoss_Title"));
    set(descTxt, txt("AutoBoss_Desc"));
    set(freeDescTxt, txt("AutoBoss_Active"));
    set(adDescTxt, txt("AutoBoss_Active"));
    set(crystalDescTxt, txt("AutoBoss_Active"));
    set(vipDescTxt, txt("AutoBoss_ActiveForever"));
    set(freeCostTxt, txt("Common_Free"));
    set(adCostTxt, txt("Common_Free"));
    set(crystalCostTxt, std::to_string(AutoBossController::kCrystalPrice));
    set(vipCostTxt, txt("SubBonus_Vip_Title"));
    set(cancelTxt, txt("Common_Cancel"));
    Hero* hero = Hero::Instance.Get();
    const bool canPay = hero && hero->Crystal() >= AutoBossController::kCrystalPrice;
    if (crystalBtn) crystalBtn->SetInteractable(canPay);
    if (crystalCostTxt)
        crystalCostTxt->SetColor(canPay ? UiKit::Ink::Light : Color{0.878f, 0.322f, 0.310f, 1});
    int left = 0;
    if (AutoBossController::CanFreeActiveToday()) {
        if (freeBtn) freeBtn->gameObject()->SetActive(true);
        if (adBtn) adBtn->gameObject()->SetActive(false);
        left = 2;
    } else {
        if (freeBtn) freeBtn->gameObject()->SetActive(false);
        const bool ad = AutoBossController::CanAdActiveToday();
        if (adBtn) {
            adBtn->gameObject()->SetActive(true);
            adBtn->SetInteractable(ad);
        }
        left = ad ? 1 : 0;
    }
    std::string leftText = txt("Common_LeftTimes");
    if (const auto at = leftText.find("{1}"); at != std::string::npos)
        leftText.replace(at, 3, std::to_string(left));
    set(leftTimesTxt, leftText);
}

void AutoBossPopup::Close() {
    gameObject()->SetActive(false);
}

void AutoBossPopup::OnDestroy() {
    activated_.Disconnect();
}

}  // namespace ashvale

// ---- building the page and its windows ----

namespace ashvale {

using namespace engine;

namespace {
Text* ButtonLabel(Button* b) {
    Transform* t = b->gameObject()->transform()->Find("Text");
    return t ? t->gameObject()->GetComponent<Text>() : nullptr;
}

// A bar with its value written over it.
UiKit::ProgressBar* Bar(GameObject* go, UiKit::BarStyle style, Ref<Text>& value, float size) {
    UiKit::ProgressBar* bar = UiKit::MakeProgressBar(go, style);
    value = Ref<Text>(UiKit::Label(Fill("Value", go), size, UiKit::Ink::Light, TextAnchor::MiddleCenter, true));
    return bar;
}

void BuildStageStatus(GameObject* panel) {
    GameObject* plate = Child("Stage Status", panel, {0, 1}, {1, 1}, 16, -226, 16, 14);
    Plate(plate);
    auto* s = plate->AddComponent<StageStatusUi>();
    s->stageTitle = Ref<Text>(UiKit::Label(Child("Title", plate, {0, 1}, {1, 1}, 34, -92, 240, 18), 36,
                                    UiKit::Ink::Light, TextAnchor::MiddleLeft, true));
    s->searchPoint = Ref<Text>(UiKit::Label(Child("Search Text", plate, {0, 1}, {0, 1}, 34, -184, -330, 110),
                                     34, UiKit::Ink::Gold, TextAnchor::MiddleLeft, true));
    GameObject* search = Child("Search", plate, {0, 1}, {1, 1}, 330, -166, 240, 128);
    s->searchBar = Ref<UiKit::ProgressBar>(UiKit::MakeProgressBar(search, UiKit::BarStyle::Gold));
    Button* map = UiKit::MakeButton(At("Map Button", plate, {1, 0.5f}, -118, 0, 196, 176),
                                    UiKit::ButtonStyle::Blue, 36);
    page::Icon(At("Icon", map->gameObject(), {0.5f, 1}, 0, -60, 88, 88), "UI/TabIcon/Map", 88);
    if (Text* t = ButtonLabel(map)) {
        RectTransform* rt = RT(t->gameObject());
        rt->SetAnchors({0, 0}, {1, 0});
        rt->SetOffsetMin({0, 14});
        rt->SetOffsetMax({0, 62});
        t->gameObject()->AddComponent<kit::LocalizedText>()->Bind(ui_text::MapTab);
    }
    s->mapButton = Ref<Button>(map);
}

// The board under the battlefield: the hero's level, power, experience and hit points and the
// income of the stage.
void BuildHeroStatus(GameObject* panel) {
    GameObject* board = Child("Hero Status", panel, {0, 0}, {1, 0}, 8, 4, 8, -700);
    UiKit::Panel(board)->SetRaycastTarget(true);
    auto* s = panel->transform()->Find("Stage Status")->gameObject()->GetComponent<StageStatusUi>();
    GameObject* portrait = At("Portrait", board, {0, 1}, 124, -112, 140, 140);
    UiKit::Slot(portrait)->SetRaycastTarget(false);
    page::Icon(Fill("Icon", portrait, 18), "UI/TabIcon/Status", 124);
    s->lvTitle = Ref<Text>(UiKit::Label(Child("Lv Title", board, {0, 1}, {0, 1}, 226, -86, -520, 40), 34,
                                 UiKit::Ink::Soft, TextAnchor::MiddleLeft, true));
    s->lvValue = Ref<Text>(UiKit::Label(Child("Lv", board, {0, 1}, {0, 1}, 226, -170, -350, 86), 60,
                                 UiKit::Ink::Dark, TextAnchor::MiddleLeft, true));
    s->maxLvValue = Ref<Text>(UiKit::Label(Child("Max Lv", board, {0, 1}, {0, 1}, 350, -164, -540, 94), 40,
                                    UiKit::Ink::Soft, TextAnchor::MiddleLeft, false));
    s->powerTitle = Ref<Text>(UiKit::Label(Child("Power Title", board, {1, 1}, {1, 1}, -470, -86, 50, 40),
                                    34, UiKit::Ink::Soft, TextAnchor::MiddleRight, true));
    s->powerValue = Ref<Text>(UiKit::Label(Child("Power", board, {1, 1}, {1, 1}, -470, -170, 50, 86), 60,
                                    Color{0.62f, 0.22f, 0.16f, 1}, TextAnchor::MiddleRight, true));
    s->expTitle = Ref<Text>(UiKit::Label(Child("Exp Title", board, {0, 1}, {0, 1}, 56, -260, -280, 200),
                                  32, UiKit::Ink::Dark, TextAnchor::MiddleLeft, true));
    s->expSlider = Ref<UiKit::ProgressBar>(Bar(Child("Exp Bar", board, {0, 1}, {1, 1}, 290, -256, 56, 204),
                                               UiKit::BarStyle::Blue, s->expValue, 32));
    s->hpTitle = Ref<Text>(UiKit::Label(Child("Hp Title", board, {0, 1}, {0, 1}, 56, -334, -280, 274), 32,
                                 UiKit::Ink::Dark, TextAnchor::MiddleLeft, true));
    s->hpSlider = Ref<UiKit::ProgressBar>(Bar(Child("Hp Bar", board, {0, 1}, {1, 1}, 290, -330, 56, 278),
                                              UiKit::BarStyle::Green, s->hpValue, 32));
    struct Income {
        const char* name;
        const char* icon;
        Vector2 from, to;
        Ref<Text>& text;
    };
    Income incomes[] = {{"Exp", "UI/Source/top_bar_soul", {0, 1}, {0.5f, 1}, s->earnExp},
                        {"Gold", "UI/Source/top_bar_gold", {0.5f, 1}, {1, 1}, s->earnGold}};
    for (auto& in : incomes) {
        const bool left = in.from.x == 0;
        GameObject* card = Child(std::string(in.name) + " Income", board, in.from, in.to,
                                 left ? 50.0f : 12.0f, -456, left ? 12.0f : 50.0f, 364);
        UiKit::Card(card)->SetRaycastTarget(false);
        page::Icon(At("Icon", card, {0, 0.5f}, 60, 0, 72, 72), in.icon, 72);
        in.text = Ref<Text>(UiKit::Label(Child("Text", card, {0, 0}, {1, 1}, 110, 0, 20, 0), 36,
                                  UiKit::Ink::Dark, TextAnchor::MiddleLeft, true));
    }
}

void BuildBossAndAutoBoss(GameObject* panel, BattlePageUiController* c) {
    Button* bossBtn = UiKit::MakeButton(At("Boss Btn", panel, {0.5f, 1}, -170, -330, 520, 140),
                                        UiKit::ButtonStyle::Cancel, 52);
    c->bossBtn = Ref<Button>(bossBtn);
    GameObject* info = At("Info Area", panel, {0.5f, 1}, -170, -330, 600, 110);
    Plate(info);
    c->bossTxt = Ref<Text>(UiKit::Label(Fill("Text", info, 12), 40, UiKit::Ink::Gold,
                                 TextAnchor::MiddleCenter, true));
    c->infoArea = Ref<GameObject>(info);

    GameObject* autoBoss = At("Auto Boss", panel, {1, 1}, -196, -330, 364, 130);
    Plate(autoBoss)->SetRaycastTarget(true);
    Toggle* toggle = UiKit::MakeToggle(At("Switch", autoBoss, {1, 0.5f}, -78, 8, 120, 64));
    (void)toggle;
    c->autoBossBtn = Ref<Toggle>(autoBoss->AddComponent<Toggle>());
    // The whole plate is the switch: its track and knob follow the plate's toggle.
    DestroyImmediate(toggle);
    Transform* knob = autoBoss->transform()->Find("Switch/On");
    if (knob) c->autoBossBtn->graphic = Ref<Graphic>(knob->gameObject()->GetComponent<Graphic>());
    c->autoBossLabel = Ref<Text>(UiKit::Label(Child("Label", autoBoss, {0, 0.5f}, {1, 1}, 22, 0, 146, 6),
                                       32, UiKit::Ink::Light, TextAnchor::MiddleLeft, true));
    c->autoBossTimerTxt = Ref<Text>(UiKit::Label(Child("Timer", autoBoss, {0, 0}, {1, 0.5f}, 20, 8, 150, 0),
                                          36, UiKit::Ink::Gold, TextAnchor::MiddleLeft, true));
    autoBoss->SetActive(false);

    struct Shortcut {
        const char* name;
        const char* icon;
        Ref<Button>& slot;
    };
    Shortcut shortcuts[] = {{"First Pay Btn", "UI/ButtonIcon/FirstPay", c->FirstPayBtn},
                            {"Login Bonus Btn", "UI/ButtonIcon/LoginBonus", c->LoginBonusBtn},
                            {"Vip Btn", "UI/ButtonIcon/LimitPack", c->vipBtn},
                            {"Spirits Gacha Btn", "UI/ButtonIcon/btnNew", c->spiritsGachaBtn}};
    // Down the left edge of the battlefield, under the boss button.
    float y = -470;
    for (auto& s : shortcuts) {
        GameObject* go = At(s.name, panel, {0, 1}, 76, y, 112, 112);
        Image* back = UiKit::Slot(go);
        back->SetRaycastTarget(true);
        page::Icon(Fill("Icon", go, 10), s.icon, 104);
        auto* b = go->AddComponent<Button>();
        b->targetGraphic = Ref<Graphic>(back);
        s.slot = Ref<Button>(b);
        y -= 126;
    }
}

GameObject* BuildLoseWindow() {
    GameObject* root = ui_place::Root("Battle Lose Wnd", 920, 1060);
    auto* w = root->AddComponent<BattleLoseWnd>();
    UiKit::Panel(root)->SetRaycastTarget(true);
    w->titleTxt = Ref<Text>(UiKit::Ribbon(Child("Header", root, {0.5f, 1}, {0.5f, 1}, -330, -84, -330, -36), 60));
    w->descTxt = Ref<Text>(UiKit::Label(Child("Desc", root, {0, 1}, {1, 1}, 80, -330, 80, 130), 46,
                                 UiKit::Ink::Dark, TextAnchor::MiddleCenter, false));
    w->hintTxt = Ref<Text>(UiKit::Label(Child("Hint", root, {0, 1}, {1, 1}, 80, -410, 80, 340), 40,
                                 UiKit::Ink::Soft, TextAnchor::MiddleCenter, true));
    struct Choice {
        const char* name;
        UiKit::ButtonStyle style;
        float x, y;
        Ref<Button>& button;
        Ref<Text>& text;
    };
    Choice choices[] = {
        {"Skill Btn", UiKit::ButtonStyle::Confirm, -200, -510, w->skillBtn, w->skillTxt},
        {"Shop Btn", UiKit::ButtonStyle::Gold, 200, -510, w->shopBtn, w->shopTxt},
        {"Map Btn", UiKit::ButtonStyle::Blue, -200, -660, w->mapBtn, w->mapTxt},
        {"Pack Btn", UiKit::ButtonStyle::Neutral, 200, -660, w->packBtn, w->packTxt},
        {"Stay Btn", UiKit::ButtonStyle::Cancel, 0, -860, w->stayBtn, w->stayTxt},
    };
    for (auto& c : choices) {
        Button* b = UiKit::MakeButton(At(c.name, root, {0.5f, 1}, c.x, c.y, 390, 132), c.style, 40);
        c.button = Ref<Button>(b);
        c.text = Ref<Text>(ButtonLabel(b));
    }
    return root;
}

// One option row of the auto-boss offer: the whole row is the button, its description on the
// left and its price on a dark pill on the right.
Button* OfferRow(GameObject* root, const char* name, UiKit::ButtonStyle style, float y, Ref<Text>& desc,
                 Ref<Text>& cost, const char* icon) {
    Button* b = UiKit::MakeButton(At(name, root, {0.5f, 1}, 0, y, 800, 140), style, 42);
    if (Text* t = ButtonLabel(b)) {
        RectTransform* rt = RT(t->gameObject());
        rt->SetOffsetMin({44, 0});
        rt->SetOffsetMax({-300, 0});
        t->SetAlignment(TextAnchor::MiddleLeft);
        desc = Ref<Text>(t);
    }
    GameObject* pill = At("Cost", b->gameObject(), {1, 0.5f}, -150, 6, 250, 92);
    Plate(pill);
    float left = 16;
    if (icon) {
        page::Icon(Child("Icon", pill, {0, 0.5f}, {0, 0.5f}, 14, -32, -78, -32), icon, 64);
        left = 84;
    }
    cost = Ref<Text>(UiKit::Label(Child("Text", pill, {0, 0}, {1, 1}, left, 0, 16, 0), 40, UiKit::Ink::Light,
                           TextAnchor::MiddleCenter, true));
    return b;
}

GameObject* BuildAutoBossWindow() {
    GameObject* root = ui_place::Root("Auto Boss Wnd", 920, 1180);
    auto* w = root->AddComponent<AutoBossPopup>();
    UiKit::Panel(root)->SetRaycastTarget(true);
    w->titleTxt = Ref<Text>(UiKit::Ribbon(Child("Header", root, {0.5f, 1}, {0.5f, 1}, -330, -84, -330, -36), 60));
    w->descTxt = Ref<Text>(UiKit::Label(Child("Desc", root, {0, 1}, {1, 1}, 80, -300, 80, 120), 42,
                                 UiKit::Ink::Dark, TextAnchor::MiddleCenter, false));
    w->leftTimesTxt = Ref<Text>(UiKit::Label(Child("Left", root, {0, 1}, {1, 1}, 80, -370, 80, 310), 38,
                                      UiKit::Ink::Soft, TextAnchor::MiddleCenter, true));
    w->freeBtn = Ref<Button>(OfferRow(root, "Free Btn", UiKit::ButtonStyle::Confirm, -450,
                                      w->freeDescTxt, w->freeCostTxt, nullptr));
    w->adBtn = Ref<Button>(OfferRow(root, "Ad Btn", UiKit::ButtonStyle::Blue, -450, w->adDescTxt,
                                    w->adCostTxt, "UI/ButtonIcon/btnRow"));
    w->crystalBtn = Ref<Button>(OfferRow(root, "Crystal Btn", UiKit::ButtonStyle::Gold, -610,
                                         w->crystalDescTxt, w->crystalCostTxt,
                                         "UI/Source/top_bar_crystal"));
    w->vipBtn = Ref<Button>(OfferRow(root, "Vip Btn", UiKit::ButtonStyle::Neutral, -770,
                                     w->vipDescTxt, w->vipCostTxt, nullptr));
    Button* cancel = UiKit::MakeButton(At("Cancel Btn", root, {0.5f, 0}, 0, 110, 340, 132),
                                       UiKit::ButtonStyle::Cancel, 46);
    w->cancelBtn = Ref<Button>(cancel);
    w->cancelTxt = Ref<Text>(ButtonLabel(cancel));
    return root;
}

std::string WithoutExtension(const std::string& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}
}  // namespace

void BattlePage::RegisterTemplates() {
    Resources::Register(BattlePageUiController::kLoseWindowPath, [] { return BuildLoseWindow(); });
    std::string autoBoss = TableRegistry::IsPublished()
                               ? WithoutExtension(TableRegistry::Current().GetConfig().autoBossPopup)
                               : std::string();
    if (autoBoss.empty()) autoBoss = "Prefabs/UI/Auto Boss Wnd";
    Resources::Register(autoBoss, [] { return BuildAutoBossWindow(); });
}

void BattlePage::Build(GameObject* panel) {
    const bool wasActive = panel->activeSelf();
    panel->SetActive(false);
    GameObject* page = Fill("Battle Page", panel);
    auto* c = page->AddComponent<BattlePageUiController>();
    // The auto-boss's end timer runs whichever page is shown, so it lives beside the shell.
    if (!FindObjectOfType<AutoBossController>())
        GameObject::Create("Auto Boss Controller")->AddComponent<AutoBossController>();
    BuildStageStatus(page);
    BuildHeroStatus(page);
    BuildBossAndAutoBoss(page, c);
    panel->SetActive(wasActive);
}

}  // namespace ashvale
