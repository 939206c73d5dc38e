/*
 * Keeps a status panel's texts and bars in step with the stage, the hero and the income rates.
 * Awake ties events to the refresh methods, OnEnable draws everything once the hero is
 * initialized, and Update polls for the two things handled without an event: a hero that arrives
 * late and a change in search progress. The refreshes cascade: the stage title refreshes the
 * level, the level refreshes the experience, and the experience refreshes the search progress. Hit
 * points and income stand outside that chain and need their own calls.
 */
#include "battle/stage_status.h"

#include <cstdio>

#include "battle/base_stage.h"
#include "battle/exception_stages.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/stage_manager.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/main_shell.h"
#include "foundation/text/math_helper.h"

namespace ashvale {

using namespace engine;

namespace {
std::string Ratio(std::int64_t a, std::int64_t b) {
    return MathHelper::NumToStr(static_cast<float>(a)) + " / " +
           MathHelper::NumToStr(static_cast<float>(b));
}
}  // namespace

std::string StageStatusUi::SearchText(float progress) {
    return std::to_string(LoopStage::ShownProgress(progress)) + "%";
}

void StageStatusUi::Awake() {
    Ref<StageStatusUi> self(this);
    // Wraps a refresh method as a callable without arguments. It captures a Ref and tests it on
    // each call, so an event that outlives the component does nothing.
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
    (void)mapButton->onClick.AddListener([] { UiManager::SwitchPanel(UiManager::MainPanel::Map); });
}

void StageStatusUi::OnEnable() {
    // Returning before heroShown_ is set lets Update try again on the next frame.
    if (!Hero::Instance || !Hero::Instance->isInitialized) return;
    heroShown_ = true;
    RefreshLevel();
    RefreshExp();
    UpdateSearchPoint();
    RefreshHp();
    UpdateUi();
}

void StageStatusUi::OnDestroy() {
    // The map button's listener is not in this bag; it captures nothing, so it does not depend on
    // this component.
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
    // Without a stage or published tables the previous title stays.
    if (!stage || !TableRegistry::IsPublished()) return;
    const auto& tables = TableRegistry::Current();
    const std::string& id = stage->name;
    std::string part;
    if (ExStage::IsExStage(id)) {
        part = Localize::Txt("MapPageUi_exStage");
    } else if (const StageData* row = tables.StageDataByKey().Find(id)) {
        part = Localize::Select(*row);
    }
    // "Forest_1" gives the area key "Forest". An id without "_" serves as its own key, and a key
    // without an area row is shown as it is.
    const auto bar = id.find('_');
    const std::string areaKey = bar == std::string::npos ? id : id.substr(0, bar);
    const AreaData* area = tables.AreaDataByKey().Find(areaKey);
    const std::string areaName = area ? Localize::SelectName(*area) : areaKey;
    // A stage's own name already starts with its area's ("Misty Forest 1"): say it once.
    std::string title = part.starts_with(areaName) ? part : areaName + " - " + part;
    if (BaseStage::IsStageCleared(id)) title += " " + Localize::Txt("StageStatusUi_cleared");
    stageTitle->SetText(title);
    RefreshLevel();
}

void StageStatusUi::RefreshLevel() {
    Hero* hero = Hero::Instance.Get();
    if (!hero || !hero->isInitialized) return;
    lvValue->SetText(std::to_string(hero->Level()));
    char cap[32];
    // %g drops trailing zeros, so a cap of 30.0 reads "/ 30".
    std::snprintf(cap, sizeof cap, "/ %g",
                  static_cast<double>(hero->GetTalentValue("tl-level", 1, 0)));
    maxLvValue->SetText(cap);
    powerValue->SetText(MathHelper::NumToStr(static_cast<float>(hero->Power())));
    RefreshExp();
}

void StageStatusUi::RefreshExp() {
    Hero* hero = Hero::Instance.Get();
    if (!hero || !hero->isInitialized) return;
    const std::int32_t need = hero->GetExpNextLv();
    // With nothing left to earn the bar is full, which also avoids dividing by zero; 30 of 120
    // gives 0.25.
    expSlider->SetValue(need > 0 ? static_cast<float>(hero->Exp()) / static_cast<float>(need)
                                 : 1.0f);
    expValue->SetText(Ratio(hero->Exp(), need));
    UpdateSearchPoint();
}

void StageStatusUi::UpdateSearchPoint() {
    // Remembering the drawn value stops Update from redrawing each frame. The field starts at -1,
    // so a progress of 0 is drawn too.
    shownProgress_ = BaseStage::MapProgress;
    searchPoint->SetText(Localize::Txt("StageStatusUi_searchPoint") + " " +
                         SearchText(BaseStage::MapProgress));
    // Text and bar share the same whole number: 42.7 shows "42%" and fills 0.42.
    searchBar->SetValue(static_cast<float>(LoopStage::ShownProgress(BaseStage::MapProgress)) /
                        100.0f);
}

void StageStatusUi::RefreshHp() {
    Hero* hero = Hero::Instance.Get();
    if (!hero || !hero->isInitialized) return;
    const std::int32_t max = hero->MaxHp();
    // Here a maximum of zero gives an empty bar, unlike the experience bar.
    hpSlider->SetValue(max > 0 ? static_cast<float>(hero->Hp()) / static_cast<float>(max) : 0.0f);
    hpValue->SetText(std::to_string(hero->Hp()) + " / " + std::to_string(max));
}

void StageStatusUi::RefreshIncome() {
    const std::int32_t exp = StageManager::ExpPerMinute(), gold = StageManager::GoldPerMinute();
    // A stage load sets the experience rate to -1, so the placeholders show until the first
    // computation. One rate of at least 1 is enough to print both.
    if (exp < 1 && gold < 1) {
        earnExp->SetText(Localize::Txt("StageStatusUi_expInCalculation"));
        earnGold->SetText(Localize::Txt("StageStatusUi_goldInCalculation"));
        return;
    }
    earnExp->SetText(MathHelper::NumToStr(static_cast<float>(exp)) + " " +
                     Localize::Txt("StageStatusUi_expPerMin"));
    earnGold->SetText(MathHelper::NumToStr(static_cast<float>(gold)) + " " +
                      Localize::Txt("StageStatusUi_goldPerMin"));
}

void StageStatusUi::UpdateUi() {
    // The fixed titles follow the language by their keys; these texts are put together here.
    RefreshStageTitle();
    RefreshIncome();
}

}  // namespace ashvale
