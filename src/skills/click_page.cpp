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
#include "skills/click_draw_view.h"

namespace ashvale {

std::vector<std::pair<int, engine::Ref<SkillLineView>>> ClickSkillUiControllers::LineViews;
engine::Ref<SkillLineView> ClickSkillUiControllers::PaidLineView;
bool ClickSkillUiControllers::Started = false;

namespace {
using namespace engine;
using ui_place::Child;
using ui_place::Fill;

const StaticReset reset{"ClickSkillUiControllers", [] { ClickSkillUiControllers::Reset(); }};

constexpr Color kGrey{0.42f, 0.42f, 0.42f, 1};
constexpr const char* kCrystalIcon = "UI/Source/top_bar_crystal";

RectTransform* RT(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

std::string Replace(std::string text, std::string_view what, std::string_view with) {
    const std::size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

std::string Ratio(std::int64_t a, std::int64_t b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

Text* TextAt(GameObject* go, float size, Color color, TextAnchor align, bool bold) {
    Text* t = UiKit::Label(go, size, color, align, bold);
    return t;
}

// ---- the page's pieces, built in code from the kit ----

GameObject* BuildBallTemplate(Transform* parent) {
    GameObject* ball = CreateUiObject("Ball", parent);
    RT(ball)->SetSizeDelta({212, 196});
    auto* le = ball->AddComponent<LayoutElement>();
    le->preferredWidthValue = 212;
    le->preferredHeightValue = 196;
    auto* view = ball->AddComponent<SkillBallView>();
    GameObject* slot = Child("Slot", ball, {0.5f, 1}, {0.5f, 1}, -48, -98, -48, -2);
    UiKit::Slot(slot)->SetRaycastTarget(false);
    view->iconImg = UiKit::Icon(Fill("Icon", slot, 8), "UI/ClickIcon/atk");
    // Up to two lines of name between the icon and the level.
    view->nameTxt = TextAt(Child("Name", ball, {0, 0}, {1, 1}, -4, 38, -4, 100), 24,
                           UiKit::Ink::Dark, TextAnchor::MiddleCenter, true);
    view->nameTxt->SetLineSpacing(0.9f);
    // The level reads on a dark plate, which its cream and gold want.
    GameObject* plate = Child("Plate", ball, {0.5f, 0}, {0.5f, 0}, -62, 2, -62, -36);
    UiKit::Toast(plate);
    view->lvTxt = TextAt(Child("Lv", ball, {0, 0}, {1, 0}, 0, 2, 0, -36), 28, UiKit::Ink::Dark,
                         TextAnchor::MiddleCenter, true);
    view->lvTxt->SetRichText(true);
    return ball;
}

GameObject* BuildLineTemplate(Transform* parent) {
    GameObject* line = CreateUiObject("Line", parent);
    RT(line)->SetSizeDelta({0, 214});
    auto* le = line->AddComponent<LayoutElement>();
    le->preferredHeightValue = 214;
    UiKit::Card(line)->SetRaycastTarget(false);
    auto* view = line->AddComponent<SkillLineView>();
    // The line's number on the left.
    GameObject* badge = Child("Badge", line, {0, 0.5f}, {0, 0.5f}, 14, -44, -110, -44);
    UiKit::Toast(badge);
    view->titleTxt =
        TextAt(Fill("Text", badge), 40, UiKit::Ink::Gold, TextAnchor::MiddleCenter, true);
    GameObject* slots = Child("Slots", line, {0, 0}, {1, 1}, 130, 9, 12, 9);
    auto* row = slots->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 14;
    row->childAlignment = TextAnchor::MiddleLeft;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    view->slotLineGo = slots;
    // The grey cover of a closed line, with what opens it.
    GameObject* mask = Fill("Gray Mask", line, 4);
    auto* maskImg = mask->AddComponent<Image>();
    maskImg->SetColor(Color{0.16f, 0.13f, 0.12f, 0.9f});
    maskImg->cornerRadius = 18;
    maskImg->SetRaycastTarget(true);
    view->grayMaskGo = mask;
    view->unlockTipsTxt = TextAt(Child("Tips", mask, {0, 0}, {1, 1}, 140, 0, 330, 0), 33,
                                 UiKit::Ink::OnToast, TextAnchor::MiddleLeft, true);
    GameObject* button = Child("Unlock Button", mask, {1, 0.5f}, {1, 0.5f}, -310, -62, 30, -62);
    view->unlockBtn = UiKit::MakeButton(button, UiKit::ButtonStyle::Gold, 42);
    view->unlockTxt = button->transform()->Find("Text")->gameObject()->GetComponent<Text>();
    return line;
}

struct DrawButton {
    Button* button;
    Text* label;
    Text* cost;
    Text* left;
};

DrawButton BuildDrawButton(const std::string& name, GameObject* column, UiKit::ButtonStyle style,
                           bool crystal) {
    GameObject* go = Child(name, column, {0.5f, 1}, {0.5f, 1}, -140, -160, -140, 0);
    Button* button = UiKit::MakeButton(go, style, 42);
    Text* label = go->transform()->Find("Text")->gameObject()->GetComponent<Text>();
    auto* lrt = static_cast<RectTransform*>(label->transform());
    lrt->SetOffsetMin({lrt->offsetMin().x, 70});
    GameObject* costRow = Child("Cost", go, {0, 0}, {1, 0}, 10, 18, 10, -70);
    Text* cost = nullptr;
    if (crystal) {
        UiKit::Icon(Child("Crystal", costRow, {0.5f, 0.5f}, {0.5f, 0.5f}, -78, -24, 30, -24), kCrystalIcon);
        cost = TextAt(Child("Text", costRow, {0.5f, 0}, {1, 1}, -24, 0, 0, 0), 40, UiKit::Ink::Light,
                      TextAnchor::MiddleLeft, true);
    } else {
        cost = TextAt(Fill("Text", costRow), 40, UiKit::Ink::Light, TextAnchor::MiddleCenter, true);
    }
    Text* left = TextAt(Child("Left", column, {0, 1}, {1, 1}, 0, -220, 0, 166), 28,
                        UiKit::Ink::Soft, TextAnchor::MiddleCenter, false);
    return {button, label, cost, left};
}

}  // namespace

// ---- SkillBallView ----------------------------------------------------------------------------

void SkillBallView::Setup(ClickSkillModel* model) {
    Model = model ? ClickSkillController::Find(model->Key()) : nullptr;
    connections_.Clear();
    if (Model) connections_ += Model->OnStatusUpdate.Connect(this, [this] { UpdateUi(); });
    if (iconImg && Model)
        iconImg->SetSprite(Sprites::Load(ClickSkillController::IconPath(Model->Sprite())));
    UpdateUi();
}

void SkillBallView::Start() {
    connections_ += LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
}

void SkillBallView::OnDestroy() {
    connections_.Clear();
}

void SkillBallView::ShowLevel(std::int32_t lv) {
    shownLevel_ = lv;
    UpdateUi();
}

void SkillBallView::UpdateUi() {
    if (!Model) return;
    if (nameTxt) nameTxt->SetText(Model->Name());
    const std::int32_t level = shownLevel_ >= 0 ? shownLevel_ : Model->Lv;
    if (lvTxt) {
        const std::string lv = std::to_string(level), max = std::to_string(Model->MaxLv());
        lvTxt->SetText(level < Model->MaxLv()
                           ? "<color=#FFFAC8>" + lv + "</color><color=#EEB636>/" + max + "</color>"
                           : "<color=#EEB636>" + lv + "/" + max + "</color>");
    }
    if (level < 1)
        SetDark();
    else
        SetLight();
}

void SkillBallView::SetDark() {
    light_ = false;
    if (iconImg) iconImg->SetColor(kGrey);
}

void SkillBallView::SetLight() {
    light_ = true;
    if (iconImg) iconImg->SetColor(Color{1, 1, 1, 1});
}

// ---- SkillLineView ----------------------------------------------------------------------------

void SkillLineView::Setup(int line) {
    level = line;
    isUnlocked = ClickSkillController::GetRankUnlock(line);
    clickSkillModels.clear();
    connections_.Clear();
    if (unlockBtn) {
        unlockBtn->onClick.RemoveAllListeners();
        if (line == ClickSkillController::kPaidLine) {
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
        if (unlockTipsTxt) unlockTipsTxt->SetText(Localize::Txt("Click_UnlockTips_Pay"));
        const PayPackData* pack = SubBonus::ClickSkillData();
        if (unlockTxt)
            unlockTxt->SetText(Localize::Txt("Common_MoneySymbol") +
                               (pack ? Localize::SelectPrice(*pack) : std::string()));
    } else {
        const auto power = ClickSkillController::RankUnlockPower[static_cast<std::size_t>(
            std::clamp(level, 0, ClickSkillController::LineLevelMax - 1))];
        if (unlockTipsTxt)
            unlockTipsTxt->SetText(Replace(Localize::Txt("Click_UnlockTips"), "{1}",
                                           std::to_string(power)));
        if (unlockTxt) unlockTxt->SetText(Localize::Txt("Common_Unlock"));
    }
}

void SkillLineView::OnPurchaseCompleted(const std::string& productId) {
    const PayPackData* pack = SubBonus::ClickSkillData();
    if (pack && productId == pack->Productid()) Unlock();
}

void SkillLineView::Unlock() {
    // The button is only live while the line may open; a press that arrives otherwise (a
    // second press, a stale frame) opens nothing.
    if (level != ClickSkillController::kPaidLine && !ClickSkillController::CanUnlockRank(level))
        return;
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
    if (grayMaskGo) grayMaskGo->SetActive(true);
}
void SkillLineView::HideGrayMask() {
    if (grayMaskGo) grayMaskGo->SetActive(false);
}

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

SkillLineView* ClickSkillUiControllers::LineView(int line) {
    for (auto& [n, view] : LineViews)
        if (n == line) return view.Get();
    return nullptr;
}

void ClickSkillUiControllers::Start() {
    // Line 0 is open at every start, also when the page starts before the battle's controller.
    ClickSkillController::Init();
    if (Hero::Instance) Hero::Instance->UpdateHighestPowerInHistory();
    UpdateUi();
    BuildLineViews();
    if (skillLinePanelGo) {
        LinePanelHome = skillLinePanelGo->transform()->parent();
        homeOffsetMin_ = RT(skillLinePanelGo.Get())->offsetMin();
        homeOffsetMax_ = RT(skillLinePanelGo.Get())->offsetMax();
    }
    if (freeDrawBtn) connections_ += freeDrawBtn->onClick.AddListener([this] { WatchFreeDrawAd(); });
    if (draw1Btn) connections_ += draw1Btn->onClick.AddListener([this] { DrawOneWithCrystal(); });
    if (draw5Btn) connections_ += draw5Btn->onClick.AddListener([this] { DrawFive(); });
    connections_ += LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
    connections_ += AdsManager::Instance()->onAdsFinish.Connect(
        this, [this](const std::string& placement) { OnAdsFinished(placement); });
    // The balances and the best power change elsewhere; the page follows them.
    if (Hero::Instance) {
        connections_ += Hero::OnCrystalReduce.Connect(this, [this](std::int32_t) { UpdateUi(); });
        connections_ += Hero::Instance->OnHighestPowerUpdate.Connect(this, [this] {
            UpdateUi();
            RefreshLineViews();
        });
    }
    Started = true;
}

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
    for (int i = 0; i < kValueCount; ++i)
        if (auto* t = valueTitles[static_cast<std::size_t>(i)].Get())
            t->SetText(ClickSkillController::GetEfTypeName(static_cast<ClickEffectType>(i)));
    if (sumLvTitleTxt) sumLvTitleTxt->SetText(Localize::Txt("Click_SumLvTitle"));
    if (powerTitleTxt) powerTitleTxt->SetText(Localize::Txt("Click_PowerTitle"));
    // While a draw plays, the values wait for its end, so they do not tell its result early.
    if (!drawing_) UpdateValue();

    if (drawTitleTxt) drawTitleTxt->SetText(Localize::Txt("Click_Draw_Title"));
    const std::string draw = Localize::Txt("Click_Draw");
    if (freeDrawTxt) freeDrawTxt->SetText(Replace(draw, "{1}", "1"));
    if (draw1Txt) draw1Txt->SetText(Replace(draw, "{1}", "1"));
    if (draw5Txt) draw5Txt->SetText(Replace(draw, "{1}", "5"));
    if (freeCostTxt) freeCostTxt->SetText(Localize::Txt("Common_Free"));
    if (draw1CostTxt) draw1CostTxt->SetText(std::to_string(ClickDraws::Draw1Cost));
    if (draw5CostTxt) draw5CostTxt->SetText(std::to_string(ClickDraws::Draw5Price()));
    if (freeLeftTimesTxt)
        freeLeftTimesTxt->SetText(Replace(Localize::Txt("Common_LeftTimes"), "{1}",
                                          Ratio(ClickDraws::FreeDrawsLeft(),
                                                ClickDraws::FreeDrawsPerDay)));
    if (vipLeftTimesTxt) {
        const bool vip = ClickDraws::HasGachaVip();
        vipLeftTimesTxt->gameObject()->SetActive(vip);
        if (vip)
            vipLeftTimesTxt->SetText(Replace(Localize::Txt("Common_FreeLeftTimes"), "{1}",
                                             Ratio(ClickDraws::VipDrawsLeft(),
                                                   ClickDraws::VipDrawsPerDay)));
    }
    const std::int64_t left = ClickDraws::RemainingLevels();
    if (freeDrawBtn) freeDrawBtn->SetInteractable(ClickDraws::CanFreeDraw() && !drawing_);
    const bool one = ClickDraws::CanDrawOne();
    if (draw1Btn) draw1Btn->SetInteractable(one && !drawing_);
    if (draw1CostTxt) draw1CostTxt->SetColor(one ? kCostWhite : kCostRed);
    const bool five = ClickDraws::CanDrawFive();
    if (draw5Btn) draw5Btn->SetInteractable(five && !drawing_);
    if (draw5CostTxt) draw5CostTxt->SetColor(left < 5 || five ? kCostWhite : kCostRed);
}

void ClickSkillUiControllers::UpdateValue() {
    for (int i = 0; i < kValueCount; ++i) {
        const auto type = static_cast<ClickEffectType>(i);
        if (auto* t = valueTexts[static_cast<std::size_t>(i)].Get())
            t->SetText(ClickSkillController::GetEfString(
                type, ClickSkillController::GetClickSkillValue(type)));
    }
    const auto [lv, max] = ClickDraws::LevelTotals();
    if (sumLvValueTxt) sumLvValueTxt->SetText(Ratio(lv, max));
    if (powerValueTxt) powerValueTxt->SetText(std::to_string(ClickSkillController::HighestPower()));
}

void ClickSkillUiControllers::BuildLineViews() {
    if (!skillLinePanel || !skillLineViewGo || !skillBallViewGo) return;
    while (skillLinePanel->childCount() > 0)
        DestroyImmediate(skillLinePanel->GetChild(skillLinePanel->childCount() - 1)->gameObject());
    LineViews.clear();
    PaidLineView.Reset();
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
        SkillLineView* line = LineView(model->UnlockLv());
        if (!line) continue;
        GameObject* go = Instantiate(skillBallViewGo.Get(), skillLinePanel.Get());
        go->name = model->Key();
        go->SetActive(true);
        auto* ball = go->GetComponent<SkillBallView>();
        ball->Setup(model.get());
        line->AddBallToSlot(ball);
    }
    RefreshLineViews();
}

void ClickSkillUiControllers::RefreshLineViews() {
    SkillLineView* paid = PaidLineView.Get();
    bool firstLockedSeen = false;
    for (auto& [line, ref] : LineViews) {
        SkillLineView* view = ref.Get();
        if (!view) continue;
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
    if (drawing_ || !ClickDraws::CanFreeDraw()) return;
    AdsManager::Instance()->ShowAds(ClickDraws::FreeDrawAdPlacement);
}

void ClickSkillUiControllers::OnAdsFinished(const std::string& placement) {
    if (placement != ClickDraws::FreeDrawAdPlacement) return;
    // Taken (checked, counted, rolled, applied, saved) as the ad rewards; the half second only
    // lets the ad's screen go before the animation.
    std::optional<ClickDrawResult> result = ClickDraws::TakeFreeDraw();
    if (!result) {
        UpdateUi();
        return;
    }
    drawing_ = true;
    pendingFree_ = std::move(*result);
    UpdateUi();
    if (gameObject()->activeInHierarchy()) StartCoroutine(FreeDrawAfterAd());
}

Routine ClickSkillUiControllers::FreeDrawAfterAd() {
    co_await WaitForSecondsRealtime(0.5);
    PlayPendingFreeDraw();
}

void ClickSkillUiControllers::PlayPendingFreeDraw() {
    if (!pendingFree_) return;
    ClickDrawResult result = std::move(*pendingFree_);
    pendingFree_.reset();
    StartDraw(result);
}

void ClickSkillUiControllers::DrawOneWithCrystal() {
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
    for (auto& [line, ref] : LineViews)
        if (SkillLineView* view = ref.Get())
            for (auto& ball : view->SkillBallViews)
                for (const ClickDrawPick& p : result.picks)
                    if (ball && p.model == ball->Model) ball->ShowLevel(p.lvBefore);
    GameObject* grid = skillLinePanel ? skillLinePanel->gameObject() : nullptr;
    ClickDrawController* show = ClickDrawController::Create(
        skillLinePanelGo.Get(), grid,
        [self = Ref<ClickSkillUiControllers>(this)](GameObject* panel) {
            if (self) self->ReturnSkillLinePanel(panel);
        },
        result);
    if (!show) {
        // Without the draw view the result still stands (it was applied); show it at once.
        ClickDrawPopup::Create(result);
        ReturnSkillLinePanel(skillLinePanelGo.Get());
    }
}

void ClickSkillUiControllers::ReturnSkillLinePanel(GameObject* panel) {
    drawing_ = false;
    if (panel && LinePanelHome) {
        panel->transform()->SetParent(LinePanelHome.Get(), false);
        auto* rt = RT(panel);
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetOffsetMin(homeOffsetMin_);
        rt->SetOffsetMax(homeOffsetMax_);
        rt->SetLocalScale({1, 1, 1});
    }
    for (auto& [line, ref] : LineViews)
        if (SkillLineView* view = ref.Get(); view && view->isUnlocked)
            for (auto& ball : view->SkillBallViews)
                if (ball) ball->ShowLevel(-1);
    UpdateUi();
    RefreshLineViews();
}

// ---- ClickPage -------------------------------------------------------------------------------

GameObject* ClickPage::BuildInPanel(GameObject* panel) {
    Transform* content = panel->transform()->Find("Frame/Content");
    GameObject* host = content ? content->gameObject() : panel;
    // The panel's title ribbon hangs over the top of its content.
    return Build(Child("Click Host", host, {0, 0}, {1, 1}, 0, 0, 0, 84));
}

GameObject* ClickPage::Build(GameObject* parent) {
    GameObject* root = Fill(kName, parent);
    root->SetActive(false);
    auto* page = root->AddComponent<ClickSkillUiControllers>();

    // The values: fifteen in two columns, then the level total and the best power.
    constexpr float kValuesHeight = 452;
    GameObject* values = Child("Values", root, {0, 1}, {1, 1}, 0, -kValuesHeight, 0, 0);
    UiKit::Card(values)->SetRaycastTarget(false);
    GameObject* grid = Child("Grid", values, {0, 0}, {1, 1}, 26, 84, 26, 16);
    constexpr int kRows = 8;
    for (int i = 0; i < ClickSkillUiControllers::kValueCount; ++i) {
        const int col = i / kRows, row = i % kRows;
        const float x0 = static_cast<float>(col) / 2, x1 = static_cast<float>(col + 1) / 2;
        const float y1 = 1 - static_cast<float>(row) / kRows;
        const float y0 = 1 - static_cast<float>(row + 1) / kRows;
        GameObject* cell =
            Child("Value " + std::to_string(i), grid, {x0, y0}, {x1, y1}, col ? 22 : 4, 1, col ? 4 : 22, 1);
        const auto type = static_cast<ClickEffectType>(i);
        UiKit::Icon(Child("Icon", cell, {0, 0.5f}, {0, 0.5f}, 0, -20, -40, -20),
                ClickSkillController::IconPath(ClickSkillController::EfTypeIconName(type)));
        Text* title = TextAt(Child("Title", cell, {0, 0}, {1, 1}, 50, 0, 120, 0), 29,
                             UiKit::Ink::Soft, TextAnchor::MiddleLeft, false);
        title->SetHorizontalOverflow(Text::Overflow::Overflow);
        Text* value = TextAt(Child("Value", cell, {1, 0}, {1, 1}, -120, 0, 2, 0), 32,
                             UiKit::Ink::Dark, TextAnchor::MiddleRight, true);
        page->valueTitles[static_cast<std::size_t>(i)] = title;
        page->valueTexts[static_cast<std::size_t>(i)] = value;
    }
    GameObject* sums = Child("Sums", values, {0, 0}, {1, 0}, 22, 14, 22, -74);
    UiKit::Toast(sums);
    page->sumLvTitleTxt = TextAt(Child("Sum Title", sums, {0, 0}, {0.5f, 1}, 28, 0, 0, 0), 32,
                                 UiKit::Ink::OnToast, TextAnchor::MiddleLeft, false);
    page->sumLvValueTxt = TextAt(Child("Sum Value", sums, {0, 0}, {0.5f, 1}, 0, 0, 24, 0), 34,
                                 UiKit::Ink::Gold, TextAnchor::MiddleRight, true);
    page->powerTitleTxt = TextAt(Child("Power Title", sums, {0.5f, 0}, {1, 1}, 28, 0, 0, 0), 32,
                                 UiKit::Ink::OnToast, TextAnchor::MiddleLeft, false);
    page->powerValueTxt = TextAt(Child("Power Value", sums, {0.5f, 0}, {1, 1}, 0, 0, 28, 0), 34,
                                 UiKit::Ink::Gold, TextAnchor::MiddleRight, true);

    // The draws at the bottom.
    constexpr float kDrawHeight = 330;
    GameObject* draw = Child("Draw", root, {0, 0}, {1, 0}, 0, 0, 0, -kDrawHeight);
    UiKit::Card(draw)->SetRaycastTarget(false);
    page->drawTitleTxt = TextAt(Child("Title", draw, {0, 1}, {1, 1}, 20, -64, 20, 8), 40,
                                UiKit::Ink::Dark, TextAnchor::MiddleCenter, true);
    GameObject* columns = Child("Buttons", draw, {0, 0}, {1, 1}, 10, 14, 10, 74);
    const std::pair<const char*, UiKit::ButtonStyle> kButtons[] = {
        {"Free", UiKit::ButtonStyle::Blue},
        {"Draw 1", UiKit::ButtonStyle::Confirm},
        {"Draw 5", UiKit::ButtonStyle::Gold}};
    for (int i = 0; i < 3; ++i) {
        GameObject* column =
            Child(std::string(kButtons[i].first) + " Column", columns,
                  {static_cast<float>(i) / 3, 0}, {static_cast<float>(i + 1) / 3, 1}, 0, 0, 0, 0);
        DrawButton b = BuildDrawButton(kButtons[i].first, column, kButtons[i].second, i > 0);
        if (i == 0) {
            page->freeDrawBtn = b.button;
            page->freeDrawTxt = b.label;
            page->freeCostTxt = b.cost;
            page->freeLeftTimesTxt = b.left;
        } else if (i == 1) {
            page->draw1Btn = b.button;
            page->draw1Txt = b.label;
            page->draw1CostTxt = b.cost;
            b.left->gameObject()->SetActive(false);
        } else {
            page->draw5Btn = b.button;
            page->draw5Txt = b.label;
            page->draw5CostTxt = b.cost;
            page->vipLeftTimesTxt = b.left;
        }
    }

    // The lines between them, in a list that scrolls.
    ScrollRect* scroll = CreateScrollView("Line Panel", root->transform());
    auto* srt = static_cast<RectTransform*>(scroll->transform());
    srt->SetAnchors({0, 0}, {1, 1});
    srt->SetOffsetMin({0, kDrawHeight + 12});
    srt->SetOffsetMax({0, -(kValuesHeight + 12)});
    UiKit::AddScrollbar(scroll);
    RectTransform* content = scroll->content.Get();
    auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->spacing = 12;
    list->childForceExpandHeight = false;
    list->childForceExpandWidth = true;
    list->padding = {0, 22, 0, 0};
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    page->skillLinePanelGo = scroll->gameObject();
    page->skillLinePanel = content;

    // The line and ball templates, kept hidden beside the page.
    GameObject* templates = CreateUiObject("Templates", root->transform());
    templates->SetActive(false);
    page->skillLineViewGo = BuildLineTemplate(templates->transform());
    page->skillBallViewGo = BuildBallTemplate(templates->transform());

    root->SetActive(true);
    return root;
}

}  // namespace ashvale
