#pragma once
// The stage status panel of the battle page: the stage's title, the search progress, the income
// per minute, and the hero's level, power, experience and hit points. It follows the stage and
// hero events; the layout is the battle page's (battle_page_view.cpp).
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {

class StageStatusUi : public engine::Component {
  public:
    engine::Ref<engine::Text> stageTitle, searchPoint, earnGold, earnExp, lvTitle, lvValue,
        maxLvValue, powerTitle, powerValue, expTitle, expValue, hpTitle, hpValue;
    engine::Ref<UiKit::ProgressBar> searchBar, expSlider, hpSlider;
    engine::Ref<engine::Button> mapButton;

    void RefreshStageTitle();
    void RefreshLevel();
    void RefreshExp();
    void UpdateSearchPoint();
    void RefreshHp();
    void RefreshIncome();
    void UpdateUi();

    // The search text's number: the progress as a whole percent.
    static std::string SearchText(float progress);

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::ConnectionBag connections_;
    float shownProgress_ = -1;
    bool heroShown_ = false;
};

}  // namespace ashvale
