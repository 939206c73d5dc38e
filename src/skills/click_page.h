#pragma once
// The click page, the third tab of the skill page: the fifteen tap values, the level total
// and the best power, the twelve lines of click skills with a ball per skill, and the three
// draw buttons. The page shows the models (ClickSkillController, ClickDraws) and holds no rule
// of its own: each draw handler asks the draw model, which checks, pays, rolls, applies and
// saves; the page then plays the draw's animation over its line panel.
//
// ClickPage::Build (click_page_view.cpp) makes the page under a parent: the skill page's click tab
// calls it. A skill panel that does not host it gets it as its whole content when "Home" is built
// (ClickSkillLinks).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "skills/click_draw.h"
#include "skills/click_skill.h"

namespace ashvale {

// One click skill's ball on its line.
class SkillBallView : public engine::Component {
  public:
    static constexpr const char* IconPathF = "UI/ClickIcon/{0}";

    ClickSkillModel* Model = nullptr;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> nameTxt, lvTxt;

    void Setup(ClickSkillModel* model);
    void UpdateUi();
    void SetDark();
    void SetLight();
    bool IsLight() const { return light_; }
    // While a draw plays, the ball shows the level from before it, so the animation does not
    // tell the result early; a negative value shows the model's own level again.
    void ShowLevel(std::int32_t lv);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::ConnectionBag connections_;
    bool light_ = true;
    std::int32_t shownLevel_ = -1;
};

// One line of click skills: its balls, its grey cover and its unlock button while closed.
class SkillLineView : public engine::Component {
  public:
    int level = 0;
    bool isUnlocked = false;
    engine::Ref<engine::Button> unlockBtn;
    engine::Ref<engine::Text> unlockTxt, unlockTipsTxt, titleTxt;
    engine::Ref<engine::GameObject> grayMaskGo, slotLineGo;
    std::vector<ClickSkillModel*> clickSkillModels;
    std::vector<engine::Ref<SkillBallView>> SkillBallViews;

    engine::Event<> OnUnlocked;

    void Setup(int line);
    void Show();
    void Hide();
    void ShowGrayMask();
    void HideGrayMask();
    void AddBallToSlot(SkillBallView* ball);
    void UpdateUi();
    // Opens the line (the paid line after its purchase; the others when the button allows).
    void Unlock();
    void OnPurchaseCompleted(const std::string& productId);

  protected:
    void OnDestroy() override;

  private:
    engine::ConnectionBag connections_;
};

class ClickSkillUiControllers : public engine::Component {
  public:
    // The value rows, by ClickEffectType (Atk .. Supernatural).
    static constexpr int kValueCount = 15;
    std::array<engine::Ref<engine::Text>, kValueCount> valueTitles, valueTexts;

    engine::Ref<engine::GameObject> skillLineViewGo, skillBallViewGo;
    engine::Ref<engine::Transform> skillLinePanel;
    engine::Ref<engine::GameObject> skillLinePanelGo;
    engine::Ref<engine::Text> sumLvTitleTxt, sumLvValueTxt, powerTitleTxt, powerValueTxt;
    engine::Ref<engine::Button> freeDrawBtn, draw1Btn, draw5Btn;
    engine::Ref<engine::Text> freeDrawTxt, draw1Txt, draw5Txt;
    engine::Ref<engine::Text> freeCostTxt, draw1CostTxt, draw5CostTxt;
    engine::Ref<engine::Text> freeLeftTimesTxt, vipLeftTimesTxt, drawTitleTxt;

    // The lines -1 .. 10 in that order.
    static std::vector<std::pair<int, engine::Ref<SkillLineView>>> LineViews;
    static engine::Ref<SkillLineView> PaidLineView;
    static bool Started;
    engine::Ref<engine::Transform> LinePanelHome;

    static constexpr engine::Color kCostWhite{1, 1, 1, 1};
    static constexpr engine::Color kCostRed{1, 0.36f, 0.3f, 1};

    void UpdateUi();
    void UpdateValue();
    static void RefreshLineViews();
    static void ShowOnlyUnlockedLines();
    void BuildLineViews();
    void ReturnSkillLinePanel(engine::GameObject* panel);

    void WatchFreeDrawAd();
    void OnAdsFinished(const std::string& placement);
    void DrawOneWithCrystal();
    void DrawFive();
    // Plays a taken draw over the line panel.
    void StartDraw(const ClickDrawResult& result);

    static SkillLineView* LineView(int line);
    // The draw playing now, if any.
    bool IsDrawing() const { return drawing_; }

    static void Reset();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    engine::Routine FreeDrawAfterAd();
    void PlayPendingFreeDraw();
    engine::ConnectionBag connections_;
    bool drawing_ = false;
    // A free draw taken when its ad rewarded, waiting for its animation (kept when the page
    // is hidden in the meantime, and played when it shows again).
    std::optional<ClickDrawResult> pendingFree_;
    // Where the line panel sits in its home, to put it back after a draw.
    engine::Vector2 homeOffsetMin_, homeOffsetMax_;
    int homeIndex_ = 0;
};

class ClickPage {
  public:
    static constexpr const char* kName = "Click Page";
    // Builds the click page filling `parent` and returns its root ("Click Page").
    static engine::GameObject* Build(engine::GameObject* parent);
    // Builds it as the whole content of a main panel (its "Frame/Content", below the title
    // ribbon).
    static engine::GameObject* BuildInPanel(engine::GameObject* panel);
};

}  // namespace ashvale
