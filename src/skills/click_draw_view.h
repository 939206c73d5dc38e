#pragma once
// How a draw is shown: the page's line panel is borrowed into a modal draw view where, for 31 to
// 40 steps, the balls light up in changing random patterns, slowing down over the last six; the
// last pattern is the draw's result. A result popup then lists each drawn skill with its level
// and value before and after. Both only show a draw that was already applied and saved when it
// was taken (ClickDraws), so neither gives levels.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "skills/click_draw.h"

namespace ashvale {

class ClickDrawController : public engine::Component {
  public:
    static constexpr const char* kDefaultPath = "Prefabs/UI/Click/Click Draw Show";
    static constexpr float kFirstWait = 0.07f;
    static constexpr float kSlowDown = 0.2f;
    static constexpr int kSlowSteps = 6;

    engine::Ref<engine::GameObject> LinePanel;
    engine::Ref<engine::RectTransform> stageGo;
    engine::Ref<engine::Text> titleTxt;
    std::int32_t DrawCount = 1;
    ClickDrawResult DrawResult;
    std::function<void(engine::GameObject*)> onFinishCallback;
    // The keys lit at the last step shown.
    std::vector<std::string> Lit;

    // Opens a draw view showing `result` over the line panel (moved into the view and handed
    // back through onFinish when the popup opens). Null when the view's template is missing.
    static ClickDrawController* Create(engine::GameObject* linePanel, engine::GameObject* grid,
                                       std::function<void(engine::GameObject*)> onFinish,
                                       const ClickDrawResult& result);
    // The whole animation for `steps` (the random 30 .. 39), in game seconds.
    static double TotalSeconds(int steps);
    // The template path (the configuration's clickDrawShow without its extension).
    static std::string TemplatePath();

    void SetAllDark();
    void SetDrawResultLight();
    void Hide();

  protected:
    void Start() override;

  private:
    engine::Routine PlayDrawResult(engine::Ref<engine::GameObject> linePanel,
                                   engine::Ref<engine::GameObject> grid);
    engine::Routine Show();
    // A random pattern of DrawCount picks among the keys that were drawable.
    void LightRandomPattern();
    void LightKeys(const std::vector<std::string>& keys);
};

// One row of the result popup.
class ClickSkillUpgradeInfoView : public engine::Component {
  public:
    static constexpr const char* IconPathF = "UI/ClickIcon/{0}";
    engine::Ref<engine::Image> iconImg, efTypeIconImg;
    engine::Ref<engine::Text> countTxt, titleTxt, lvTxt, afterLvTxt, efTypeTitleTxt,
        efTypeValueTxt, afterEfTypeValueTxt;

    // Shows a pick: its levels before and after (the pick was applied when the draw was taken).
    void Setup(const ClickDrawPick& pick);
};

class ClickDrawPopup : public engine::Component {
  public:
    static constexpr const char* kDefaultPath = "Prefabs/UI/Click/Click Draw PopUp";
    static constexpr int kRows = 5;
    // The window's height without rows (ribbon, margins, button), and per row.
    static constexpr float kChrome = 340;
    static constexpr float kRowHeight = 162;
    engine::Ref<engine::Text> titleTxt, okTxt;
    std::array<engine::Ref<ClickSkillUpgradeInfoView>, kRows> clickSkillUpgradeInfoViews;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::RectTransform> particle;

    static ClickDrawPopup* Create(const ClickDrawResult& result);
    static std::string TemplatePath();
    // Fills a row per drawn skill and hides the others. More picks than rows: the error
    // "装入的ClickSkill数量过多" and the first rows only.
    void Setup(const ClickDrawResult& result);
    void UpdateUi();
    void Hide();
    int ShownRows() const;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    float shownFor_ = 0;
};

class ClickDrawTemplates {
  public:
    // The draw view's and the popup's templates, at their default paths and at the
    // configuration's paths (without extensions).
    static void Register();
};

}  // namespace ashvale
