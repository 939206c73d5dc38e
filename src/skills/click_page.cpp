/*
 * Runs the click-skill page: it builds the skill lines with their balls, shows totals, prices and
 * free counts, and starts draws. ClickDraws decides and applies a draw; StartDraw then holds the
 * drawn balls at their old levels, lends the line panel to ClickDrawController and gets it back in
 * ReturnSkillLinePanel. Until that return, drawing_ locks the draw buttons and holds back the
 * totals. Start has to build the lines and record the panel's home before a draw moves the panel.
 */
#include "skills/click_page.h"

#include <algorithm>

#include "battle/hero.h"
#include "economy/ads_manager.h"
#include "economy/sub_bonus.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/static_state.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/text/common_utils.h"
#include "foundation/text/replace_all.h"
#include "skills/click_draw_view.h"

namespace ashvale {

std::vector<std::pair<int, engine::Ref<SkillLineView>>> ClickSkillUiControllers::LineViews;
engine::Ref<SkillLineView> ClickSkillUiControllers::PaidLineView;
bool ClickSkillUiControllers::Started = false;

namespace {
using namespace engine;

// The line views are static and outlive a page, so the static reset has to drop them together with
// Started.
const StaticReset reset{"ClickSkillUiControllers", [] { ClickSkillUiControllers::Reset(); }};

constexpr Color kGrey{0.42f, 0.42f, 0.42f, 1};

std::string Ratio(std::int64_t a, std::int64_t b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

}  // namespace

// ---- SkillBallView ----------------------------------------------------------------------------

void SkillBallView::Setup(ClickSkillModel* model) {
    // Looks the model up by its key, so the ball holds the controller's own entry; StartDraw
    // compares this pointer with the models of the picks. With null the ball has no model and
    // UpdateUi leaves it as it is.
    Model = model ? ClickSkillController::Find(model->Key()) : nullptr;
    // Cleared first, so that a second Setup does not leave the ball listening to its former model.
    connections_.Clear();
    if (Model) connections_ += Model->OnStatusUpdate.Connect(this, [this] { UpdateUi(); });
    if (Model) iconImg->SetSprite(Sprites::Load(ClickSkillController::IconPath(Model->Sprite())));
    UpdateUi();
}

void SkillBallView::Start() {
    // Joins the connections made by Setup. Setup clears that set, so it has to run before this.
    connections_ += LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
}

void SkillBallView::OnDestroy() {
    connections_.Clear();
}

// Shows a level other than the model's own. A value of 0 or more, 0 included, holds until the next
// call; -1 returns the ball to Model->Lv.
void SkillBallView::ShowLevel(std::int32_t lv) {
    shownLevel_ = lv;
    UpdateUi();
}

void SkillBallView::UpdateUi() {
    if (!Model) return;
    nameTxt->SetText(Model->Name());
    const std::int32_t level = shownLevel_ >= 0 ? shownLevel_ : Model->Lv;
    if (lvTxt) {
        const std::string lv = std::to_string(level), max = std::to_string(Model->MaxLv());
        // Below the maximum the two numbers have different colours; at the maximum, such as 30/30,
        // both take the second one.
        lvTxt->SetText(level < Model->MaxLv()
                           ? "<color=#FFFAC8>" + lv + "</color><color=#EEB636>/" + max + "</color>"
                           : "<color=#EEB636>" + lv + "/" + max + "</color>");
    }
    // A skill without a level is grey. As this sets the light from the level each time, it also
    // wipes out what a draw's last pattern left on the ball.
    if (level < 1)
        SetDark();
    else
        SetLight();
}

void SkillBallView::SetDark() {
    light_ = false;
    iconImg->SetColor(kGrey);
}

void SkillBallView::SetLight() {
    light_ = true;
    iconImg->SetColor(Color{1, 1, 1, 1});
}

// ---- SkillLineView ----------------------------------------------------------------------------

void SkillLineView::Setup(int line) {
    level = line;
    // A copy taken at setup. The page arranges the lines by this flag, and Unlock changes it
    // together with the stored state.
    isUnlocked = ClickSkillController::GetRankUnlock(line);
    clickSkillModels.clear();
    connections_.Clear();
    if (unlockBtn) {
        // Without this, a repeated Setup would stack listeners and one press would act several
        // times.
        unlockBtn->onClick.RemoveAllListeners();
        if (line == ClickSkillController::kPaidLine) {
            // The press only starts the payment. The line opens when OnPaySucceed reports the
            // product, so a press alone unlocks nothing.
            connections_ += unlockBtn->onClick.AddListener([] {
                if (const PayPackData* pack = SubBonus::ClickSkillData()) SubBonus::Pay(*pack);
            });
            connections_ += SubBonus::OnPaySucceed.Connect(
                this, [this](const std::string& id) { OnPurchaseCompleted(id); });
        } else {
            connections_ += unlockBtn->onClick.AddListener([this] { Unlock(); });
        }
    }
    connections_ += LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
    UpdateUi();
}

void SkillLineView::UpdateUi() {
    if (titleTxt)
        titleTxt->SetText(level == ClickSkillController::kPaidLine
                              ? std::string("★")
                              : CommonUtils::IntToRoman(level + 1));
    if (level == ClickSkillController::kPaidLine) {
        unlockTipsTxt->SetText(Localize::Txt("Click_UnlockTips_Pay"));
        const PayPackData* pack = SubBonus::ClickSkillData();
        if (unlockTxt)
            unlockTxt->SetText(Localize::Txt("Common_MoneySymbol") +
                               (pack ? Localize::SelectPrice(*pack) : std::string()));
    } else {
        // The clamp keeps the index inside the table for a line number outside 0 .. LineLevelMax -
        // 1.
        const auto power = ClickSkillController::RankUnlockPower[static_cast<std::size_t>(
            std::clamp(level, 0, ClickSkillController::LineLevelMax - 1))];
        if (unlockTipsTxt)
            unlockTipsTxt->SetText(
                ReplaceAll(Localize::Txt("Click_UnlockTips"), "{1}", std::to_string(power)));
        unlockTxt->SetText(Localize::Txt("Common_Unlock"));
    }
}

// The signal carries a product id, and only that of the click-skill pack may open this line.
// Unlock then skips the power check, which does not apply to the paid line.
void SkillLineView::OnPurchaseCompleted(const std::string& productId) {
    const PayPackData* pack = SubBonus::ClickSkillData();
    if (pack && productId == pack->Productid()) Unlock();
}

void SkillLineView::Unlock() {
    // The button is only live while the line may open; a press that arrives otherwise (a
    // second press, a stale frame) opens nothing.
    if (level != ClickSkillController::kPaidLine && !ClickSkillController::CanUnlockRank(level))
        return;
    // The flag and the stored state are set before the signal, because the page's handler arranges
    // the lines by isUnlocked and recomputes the draws.
    isUnlocked = true;
    ClickSkillController::SetRankUnlock(level, true);
    if (OnUnlocked.HasListeners()) OnUnlocked.Invoke();
}

void SkillLineView::Show() {
    gameObject()->SetActive(true);
}
void SkillLineView::Hide() {
    gameObject()->SetActive(false);
}
void SkillLineView::ShowGrayMask() {
    grayMaskGo->SetActive(true);
}
void SkillLineView::HideGrayMask() {
    grayMaskGo->SetActive(false);
}

// The ball must have been set up before, or its model is missing from clickSkillModels. Without a
// slot object the ball stays under its present parent.
void SkillLineView::AddBallToSlot(SkillBallView* ball) {
    SkillBallViews.emplace_back(ball);
    if (ball->Model) clickSkillModels.push_back(ball->Model);
    if (slotLineGo) ball->transform()->SetParent(slotLineGo->transform(), false);
    ball->transform()->SetLocalScale({1, 1, 1});
}

void SkillLineView::OnDestroy() {
    connections_.Clear();
}

// ---- ClickSkillUiControllers -------------------------------------------------------------------

void ClickSkillUiControllers::Reset() {
    LineViews.clear();
    PaidLineView.Reset();
    Started = false;
}

// Returns null for a number that has no line, which BuildLineViews uses to skip skills.
SkillLineView* ClickSkillUiControllers::LineView(int line) {
    for (auto& [n, view] : LineViews)
        if (n == line) return view.Get();
    return nullptr;
}

void ClickSkillUiControllers::Start() {
    // Line 0 is open at every start, also when the page starts before the battle's controller.
    ClickSkillController::Init();
    // Done before UpdateUi and BuildLineViews, so that the power shown and the unlock button start
    // from the current best.
    if (Hero::Instance) Hero::Instance->UpdateHighestPowerInHistory();
    UpdateUi();
    BuildLineViews();
    if (skillLinePanelGo) {
        // Recorded before the draw buttons are connected, while the panel is still in its place.
        // The draw view changes its parent, anchors and offsets, and ReturnSkillLinePanel restores
        // them from here.
        LinePanelHome = skillLinePanelGo->transform()->parent();
        homeIndex_ = skillLinePanelGo->transform()->GetSiblingIndex();
        homeOffsetMin_ = AsRect(skillLinePanelGo->transform())->offsetMin();
        homeOffsetMax_ = AsRect(skillLinePanelGo->transform())->offsetMax();
    }
    if (freeDrawBtn)
        connections_ += freeDrawBtn->onClick.AddListener([this] { WatchFreeDrawAd(); });
    if (draw1Btn) connections_ += draw1Btn->onClick.AddListener([this] { DrawOneWithCrystal(); });
    if (draw5Btn) connections_ += draw5Btn->onClick.AddListener([this] { DrawFive(); });
    connections_ += LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
    connections_ += AdsManager::Instance()->onAdsFinish.Connect(
        this, [this](const std::string& placement) { OnAdsFinished(placement); });
    // The balances and the best power change elsewhere; the page follows them.
    if (Hero::Instance) {
        connections_ += Hero::OnCrystalReduce.Connect(this, [this](std::int32_t) { UpdateUi(); });
        // A new best power can make the next line ready to open, so the lines are refreshed as
        // well as the numbers.
        connections_ += Hero::Instance->OnHighestPowerUpdate.Connect(this, [this] {
            UpdateUi();
            RefreshLineViews();
        });
    }
    // Set last: an OnEnable that comes before Start has no lines to refresh and returns.
    Started = true;
}

// Catches up with what changed while the page was hidden, then plays a free draw that was taken
// but not shown in that time.
void ClickSkillUiControllers::OnEnable() {
    if (!Started) return;
    if (Hero::Instance) Hero::Instance->UpdateHighestPowerInHistory();
    UpdateUi();
    RefreshLineViews();
    PlayPendingFreeDraw();
}

void ClickSkillUiControllers::OnDestroy() {
    connections_.Clear();
}

void ClickSkillUiControllers::UpdateUi() {
    // The titles, the draws' names and "free" are labels of their text keys (the layout).
    // While a draw plays, the values wait for its end, so they do not tell its result early.
    if (!drawing_) UpdateValue();

    draw1CostTxt->SetText(std::to_string(ClickDraws::Draw1Cost));
    // Asked anew at each update, because the price drops to 0 while the GachaVip holder has a free
    // five-draw left and goes back to the full price after it.
    draw5CostTxt->SetText(std::to_string(ClickDraws::Draw5Price()));
    if (freeLeftTimesTxt)
        freeLeftTimesTxt->SetText(
            ReplaceAll(Localize::Txt("Common_LeftTimes"), "{1}",
                       Ratio(ClickDraws::FreeDrawsLeft(), ClickDraws::FreeDrawsPerDay)));
    if (vipLeftTimesTxt) {
        const bool vip = ClickDraws::HasGachaVip();
        vipLeftTimesTxt->gameObject()->SetActive(vip);
        if (vip)
            vipLeftTimesTxt->SetText(
                ReplaceAll(Localize::Txt("Common_FreeLeftTimes"), "{1}",
                           Ratio(ClickDraws::VipDrawsLeft(), ClickDraws::VipDrawsPerDay)));
    }
    const std::int64_t left = ClickDraws::RemainingLevels();
    // A running draw switches the buttons off, but the cost colours below follow the draw rules
    // alone, so they do not change just because an animation plays.
    freeDrawBtn->SetInteractable(ClickDraws::CanFreeDraw() && !drawing_);
    const bool one = ClickDraws::CanDrawOne();
    draw1Btn->SetInteractable(one && !drawing_);
    draw1CostTxt->SetColor(one ? kCostWhite : kCostRed);
    const bool five = ClickDraws::CanDrawFive();
    draw5Btn->SetInteractable(five && !drawing_);
    // Red means that the price is the obstacle. With 4 levels left the button is off but the cost
    // stays white, as more crystals would not help.
    draw5CostTxt->SetColor(left < 5 || five ? kCostWhite : kCostRed);
}

// The slot index is cast to the effect type, so valueTexts has to follow the order of
// ClickEffectType.
void ClickSkillUiControllers::UpdateValue() {
    for (int i = 0; i < kValueCount; ++i) {
        const auto type = static_cast<ClickEffectType>(i);
        if (auto* t = valueTexts[static_cast<std::size_t>(i)].Get())
            t->SetText(ClickSkillController::GetEfString(
                type, ClickSkillController::GetClickSkillValue(type)));
    }
    const auto [lv, max] = ClickDraws::LevelTotals();
    sumLvValueTxt->SetText(Ratio(lv, max));
    powerValueTxt->SetText(std::to_string(ClickSkillController::HighestPower()));
}

void ClickSkillUiControllers::BuildLineViews() {
    if (!skillLinePanel || !skillLineViewGo || !skillBallViewGo) return;
    // The child must be gone at once, as the loop ends on the child count; a delayed destroy would
    // keep it running.
    while (skillLinePanel->childCount() > 0)
        DestroyImmediate(skillLinePanel->GetChild(skillLinePanel->childCount() - 1)->gameObject());
    LineViews.clear();
    PaidLineView.Reset();
    // Starts at the paid line (-1) and goes up. RefreshLineViews depends on this order to find the
    // lowest locked line.
    for (int line = ClickSkillController::kPaidLine; line < ClickSkillController::LineLevelMax;
         ++line) {
        GameObject* go = Instantiate(skillLineViewGo.Get(), skillLinePanel.Get());
        go->name = "Line " + std::to_string(line);
        go->SetActive(true);
        auto* view = go->GetComponent<SkillLineView>();
        view->Setup(line);
        go->transform()->SetLocalScale({1, 1, 1});
        LineViews.emplace_back(line, Ref<SkillLineView>(view));
        connections_ += view->OnUnlocked.Connect(this, [this] {
            RefreshLineViews();
            UpdateUi();
        });
        if (line == ClickSkillController::kPaidLine) PaidLineView = view;
    }
    for (auto& model : ClickSkillController::CurrentClickSkills()) {
        // A skill goes to the line its UnlockLv names; one that names no existing line gets no
        // ball.
        SkillLineView* line = LineView(model->UnlockLv());
        if (!line) continue;
        // Made under the panel at first; AddBallToSlot then moves it into the slot of its line.
        GameObject* go = Instantiate(skillBallViewGo.Get(), skillLinePanel.Get());
        go->name = model->Key();
        go->SetActive(true);
        auto* ball = go->GetComponent<SkillBallView>();
        ball->Setup(model.get());
        line->AddBallToSlot(ball);
    }
    RefreshLineViews();
}

// Open lines are shown plainly, the first locked one under a grey mask with its button, and the
// locked ones after it are hidden. The paid line stays visible: on top once it is open, otherwise
// right before the first locked line, or last when no other line is locked.
void ClickSkillUiControllers::RefreshLineViews() {
    SkillLineView* paid = PaidLineView.Get();
    bool firstLockedSeen = false;
    for (auto& [line, ref] : LineViews) {
        SkillLineView* view = ref.Get();
        if (!view) continue;
        // The paid line does not count as the first locked line. While it is locked, its place is
        // set further down, once that line is known.
        if (line == ClickSkillController::kPaidLine) {
            view->Show();
            if (view->isUnlocked) {
                view->transform()->SetAsFirstSibling();
                view->HideGrayMask();
            }
            continue;
        }
        if (view->isUnlocked) {
            view->Show();
            view->HideGrayMask();
        } else if (!firstLockedSeen) {
            firstLockedSeen = true;
            view->Show();
            view->ShowGrayMask();
            if (view->unlockBtn)
                view->unlockBtn->SetInteractable(ClickSkillController::CanUnlockRank(line));
            if (paid && !paid->isUnlocked) {
                const int at = view->transform()->GetSiblingIndex();
                paid->transform()->SetSiblingIndex(
                    paid->transform()->GetSiblingIndex() < at ? at - 1 : at);
                paid->ShowGrayMask();
            }
        } else {
            view->Hide();
        }
    }
    if (!firstLockedSeen && paid && !paid->isUnlocked) {
        paid->transform()->SetAsLastSibling();
        paid->ShowGrayMask();
    }
}

// Meant for the time of a draw, when the draw view shows the panel. RefreshLineViews brings the
// next locked line back afterwards.
void ClickSkillUiControllers::ShowOnlyUnlockedLines() {
    for (auto& [line, ref] : LineViews) {
        if (SkillLineView* view = ref.Get()) {
            if (view->isUnlocked)
                view->Show();
            else
                view->Hide();
        }
    }
}

void ClickSkillUiControllers::WatchFreeDrawAd() {
    // Checked here so that no ad is shown without a draw to give. TakeFreeDraw checks again when
    // the ad ends, as the last free draw may be gone by then.
    if (drawing_ || !ClickDraws::CanFreeDraw()) return;
    AdsManager::Instance()->ShowAds(ClickDraws::FreeDrawAdPlacement);
}

void ClickSkillUiControllers::OnAdsFinished(const std::string& placement) {
    if (placement != ClickDraws::FreeDrawAdPlacement) return;
    // Taken (checked, counted, rolled, applied, saved) as the ad rewards; the half second only
    // lets the ad's screen go before the animation.
    std::optional<ClickDrawResult> result = ClickDraws::TakeFreeDraw();
    // Nothing was granted, so drawing_ stays as it was and the page only refreshes its counts and
    // buttons.
    if (!result) {
        UpdateUi();
        return;
    }
    // Set before UpdateUi, which then keeps the old totals on screen and turns the draw buttons
    // off.
    drawing_ = true;
    pendingFree_ = std::move(*result);
    UpdateUi();
    // On a hidden page the result stays in pendingFree_, and OnEnable plays it when the page is
    // shown again.
    if (gameObject()->activeInHierarchy()) StartCoroutine(FreeDrawAfterAd());
}

Routine ClickSkillUiControllers::FreeDrawAfterAd() {
    // Real time, so the wait also passes while game time is stopped.
    co_await WaitForSecondsRealtime(0.5);
    PlayPendingFreeDraw();
}

// Reached from the wait after the ad and from OnEnable. The result is taken out and pendingFree_
// emptied before StartDraw, so whichever comes second finds nothing and the draw is shown once.
void ClickSkillUiControllers::PlayPendingFreeDraw() {
    if (!pendingFree_) return;
    ClickDrawResult result = std::move(*pendingFree_);
    pendingFree_.reset();
    StartDraw(result);
}

void ClickSkillUiControllers::DrawOneWithCrystal() {
    // Keeps a press during a running draw from paying for another one. An empty result below means
    // that the draw was refused, and no animation starts.
    if (drawing_) return;
    if (auto result = ClickDraws::DrawOneWithCrystal()) StartDraw(*result);
}

void ClickSkillUiControllers::DrawFive() {
    if (drawing_) return;
    if (auto result = ClickDraws::DrawFive()) StartDraw(*result);
}

void ClickSkillUiControllers::StartDraw(const ClickDrawResult& result) {
    drawing_ = true;
    UpdateUi();
    ShowOnlyUnlockedLines();
    // The models already hold the new levels, so each drawn ball is held at lvBefore: a skill that
    // went from 4 to 6 keeps showing 4 until the panel returns.
    for (auto& [line, ref] : LineViews)
        if (SkillLineView* view = ref.Get())
            for (auto& ball : view->SkillBallViews)
                for (const ClickDrawPick& p : result.picks)
                    if (ball && p.model == ball->Model) ball->ShowLevel(p.lvBefore);
    GameObject* grid = skillLinePanel ? skillLinePanel->gameObject() : nullptr;
    // The callback holds a Ref to the page and does nothing if the page is gone when the animation
    // ends.
    ClickDrawController* show = ClickDrawController::Create(
        skillLinePanelGo.Get(), grid,
        [self = Ref<ClickSkillUiControllers>(this)](GameObject* panel) {
            if (self) self->ReturnSkillLinePanel(panel);
        },
        result);
    if (!show) {
        // Without the draw view the result still stands (it was applied); show it at once.
        ClickDrawPopup::Create(result);
        // The callback will not come in this case, so the return is made here; otherwise drawing_
        // would stay set and the draw buttons off.
        ReturnSkillLinePanel(skillLinePanelGo.Get());
    }
}

void ClickSkillUiControllers::ReturnSkillLinePanel(GameObject* panel) {
    // Cleared before UpdateUi runs below, which would otherwise skip the totals and leave the
    // buttons off. This happens even without a panel to put back.
    drawing_ = false;
    if (panel && LinePanelHome) {
        // The parent is set first, because the sibling index and the offsets are relative to it.
        panel->transform()->SetParent(LinePanelHome.Get(), false);
        // Back in its place in the page's column, between the values and the draws.
        panel->transform()->SetSiblingIndex(homeIndex_);
        auto* rt = AsRect(panel->transform());
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetOffsetMin(homeOffsetMin_);
        rt->SetOffsetMax(homeOffsetMax_);
        rt->SetLocalScale({1, 1, 1});
    }
    // Ends the hold set by StartDraw: with -1 the balls show the levels of their models again and
    // take their light from them.
    for (auto& [line, ref] : LineViews)
        if (SkillLineView* view = ref.Get(); view && view->isUnlocked)
            for (auto& ball : view->SkillBallViews)
                if (ball) ball->ShowLevel(-1);
    UpdateUi();
    // Undoes ShowOnlyUnlockedLines, so the next locked line and the paid line are back in their
    // places.
    RefreshLineViews();
}

}  // namespace ashvale
