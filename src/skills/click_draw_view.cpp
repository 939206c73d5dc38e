/*
 * Plays the animation of a draw and then shows its outcome in a popup. ClickDrawController::Create
 * gives a fresh view a copy of the result and starts PlayDrawResult, which moves the borrowed line
 * panel onto the stage, fits the window and hands over to Show. Show steps through random
 * patterns, ends on the drawn skills, creates ClickDrawPopup, gives the panel back through
 * onFinishCallback and hides the view. The light methods act on the balls found under LinePanel
 * and change their look, not their levels.
 */
#include "skills/click_draw_view.h"

#include "engine/core/resources.h"
#include "engine/log_base.h"
#include "engine/random/random.h"
#include "engine/render/sprite.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/text/common_utils.h"
#include "skills/click_page.h"
#include "skills/click_skill.h"

namespace ashvale {
namespace {
using namespace engine;

void Stretch(GameObject* go) {
    RectTransform* rt = AsRect(go->transform());
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    rt->SetLocalScale({1, 1, 1});
}

// Takes a path from the published configuration, or the fallback while no tables are published or
// the field is empty. The extension is cut to match the form of the default paths: "A/B.prefab" is
// looked up as "A/B".
std::string Configured(const std::string Config::*field, const char* fallback) {
    if (TableRegistry::IsPublished()) {
        const std::string& configured = TableRegistry::Current().GetConfig().*field;
        if (!configured.empty()) return CommonUtils::GetPathWithoutExtension(configured);
    }
    return fallback;
}

// A null panel gives an empty list, so the light methods do nothing once the panel is gone.
std::vector<SkillBallView*> Balls(GameObject* panel) {
    std::vector<SkillBallView*> out;
    if (panel)
        for (SkillBallView* b : panel->GetComponentsInChildren<SkillBallView>(false))
            out.push_back(b);
    return out;
}

}  // namespace

// ---- ClickDrawController ---------------------------------------------------------------------

std::string ClickDrawController::TemplatePath() {
    return Configured(&Config::clickDrawShow, kDefaultPath);
}

// Adds up the same waits as Show without playing them, so a change to the step rule has to be made
// in both. For 30 steps there are 31 waits: 25 of 0.07 s (1.75 s), then 0.27, 0.47, 0.67, 0.87,
// 1.07 and 1.27 s (4.62 s), 6.37 s in all. One step more adds 0.07 s.
double ClickDrawController::TotalSeconds(int steps) {
    double total = 0, wait = kFirstWait;
    for (int i = 0; i <= steps; ++i) {
        if (i >= steps - (kSlowSteps - 1)) wait += kSlowDown;
        total += wait;
    }
    return total;
}

ClickDrawController* ClickDrawController::Create(GameObject* linePanel, GameObject* grid,
                                                 std::function<void(GameObject*)> onFinish,
                                                 const ClickDrawResult& result) {
    // When this fails, the panel has not been moved and onFinish is not called, so the caller has
    // to end the draw itself.
    GameObject* tmpl = Resources::Load(TemplatePath());
    if (!tmpl || !tmpl->GetComponent<ClickDrawController>()) {
        Log::Error("[ClickDraw](Create) no draw view at '" + TemplatePath() + "'");
        return nullptr;
    }
    GameObject* go = Instantiate(tmpl);
    auto* c = go->GetComponent<ClickDrawController>();
    // The fields are filled before the coroutine starts, as it reads them. DrawResult is a copy
    // because the animation outlasts the caller's result.
    c->DrawResult = result;
    // A result with a total of 0 still lights one ball a step, as long as the pool has keys.
    c->DrawCount = std::max(1, result.Total());
    c->onFinishCallback = std::move(onFinish);
    Modal::Open(go, false, true);
    c->StartCoroutine(c->PlayDrawResult(Ref<GameObject>(linePanel), Ref<GameObject>(grid)));
    return c;
}

void ClickDrawController::Start() {
    if (titleTxt) titleTxt->SetText(Localize::Txt("Click_Draw_Title"));
}

Routine ClickDrawController::PlayDrawResult(Ref<GameObject> linePanel, Ref<GameObject> grid) {
    LinePanel = linePanel;
    if (LinePanel && stageGo) LinePanel->transform()->SetParent(stageGo.Get(), false);
    // Waits once after the move to the stage and then forces the layout, since the heights read
    // below depend on it.
    co_await WaitForSeconds(0);
    Canvas::ForceUpdateCanvases();
    if (grid && stageGo) {
        // A short list gets a window of its size.
        const float gridHeight = AsRect(grid->transform())->rect().height;
        const float stageHeight = stageGo->rect().height;
        if (gridHeight > 0 && gridHeight < stageHeight) {
            RectTransform* root = AsRect(gameObject()->transform());
            // Takes the unused stage height off the window: with a stage of 900 and a grid of 600
            // it gets 300 lower. A grid as high as the stage or higher leaves the size alone.
            root->SetSizeDelta(
                {root->sizeDelta().x, root->sizeDelta().y - (stageHeight - gridHeight)});
        }
    }
    // Drops the anchors and offsets the panel had on the page; the page sets its own again when it
    // gets the panel back.
    if (LinePanel) Stretch(LinePanel.Get());
    co_await Show();
}

Routine ClickDrawController::Show() {
    // The upper bound is exclusive, so n is 30 to 39 and the loop below runs n + 1 steps.
    const int n = Random::Range(30, 40);
    float wait = kFirstWait;
    // Each step ends at its own time from the start (game time), so the steps never drift by
    // the frames they fall on.
    const double start = Time::time;
    double end = 0;
    for (int i = 0; i <= n; ++i) {
        SetAllDark();
        // With n = 30 the wait starts to grow at i = 25. It is raised before it is added to the
        // end time, so the result at i = n stays longest, 1.27 s.
        if (i >= n - (kSlowSteps - 1)) wait += kSlowDown;
        if (i == n)
            SetDrawResultLight();
        else
            LightRandomPattern();
        end += wait;
        co_await WaitUntil([start, end] { return Time::time - start >= end - 1e-6; });
    }
    // The order matters: the popup is created, the panel goes back to its owner, and only then is
    // the view hidden, so the panel is no longer inside the view when that is switched off.
    ClickDrawPopup::Create(DrawResult);
    if (onFinishCallback) onFinishCallback(LinePanel.Get());
    LinePanel.Reset();
    Hide();
}

void ClickDrawController::SetAllDark() {
    for (SkillBallView* b : Balls(LinePanel.Get())) b->SetDark();
    Lit.clear();
}

// Only switches balls on, so SetAllDark has to run before it or the previous pattern would stay
// lit.
void ClickDrawController::LightKeys(const std::vector<std::string>& keys) {
    Lit = keys;
    for (SkillBallView* b : Balls(LinePanel.Get()))
        if (b->Model && std::find(keys.begin(), keys.end(), b->Model->Key()) != keys.end())
            b->SetLight();
}

// A drawn skill lights once whatever its count: five levels on one skill light a single ball.
void ClickDrawController::SetDrawResultLight() {
    std::vector<std::string> keys;
    for (const ClickDrawPick& p : DrawResult.picks)
        if (p.model) keys.push_back(p.model->Key());
    LightKeys(keys);
}

// Picks with repeats, so fewer balls than DrawCount may light: the five picks a, c, a, b, a light
// three. An empty pool lights none.
void ClickDrawController::LightRandomPattern() {
    const auto& pool = DrawResult.drawable;
    std::vector<std::string> keys;
    for (int i = 0; i < DrawCount && !pool.empty(); ++i)
        keys.push_back(
            pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))]);
    LightKeys(keys);
}

void ClickDrawController::Hide() {
    gameObject()->SetActive(false);
}

// ---- the result popup --------------------------------------------------------------------------

void ClickSkillUpgradeInfoView::Setup(const ClickDrawPick& pick) {
    ClickSkillModel* m = pick.model;
    if (!m) return;
    if (iconImg) iconImg->SetSprite(Sprites::Load(ClickSkillController::IconPath(m->Sprite())));
    if (countTxt) {
        countTxt->SetText("x" + std::to_string(pick.count));
        // The parent is switched rather than the text alone, so the whole count badge disappears
        // for a single level.
        countTxt->transform()->parent()->gameObject()->SetActive(pick.count > 1);
    }
    // Both levels come from the pick, because the model's Lv already includes the drawn levels.
    const std::int32_t after = pick.lvBefore + pick.count;
    if (titleTxt) titleTxt->SetText(m->Name());
    if (lvTxt) lvTxt->SetText("Lv." + std::to_string(pick.lvBefore));
    if (afterLvTxt) afterLvTxt->SetText("Lv." + std::to_string(after));
    if (efTypeIconImg)
        efTypeIconImg->SetSprite(ClickSkillController::GetEfTypeIconSprite(m->EfType));
    if (efTypeTitleTxt) efTypeTitleTxt->SetText(ClickSkillController::GetEfTypeName(m->EfType));
    // The value is the effect per level times the level: with Ef 5, two levels on top of level 3
    // show 15 here and 25 below. The product is made in 64 bits so that it does not overflow 32.
    if (efTypeValueTxt)
        efTypeValueTxt->SetText(
            ClickSkillController::GetEfString(m->EfType, std::int64_t{m->Ef()} * pick.lvBefore));
    if (afterEfTypeValueTxt)
        afterEfTypeValueTxt->SetText(
            ClickSkillController::GetEfString(m->EfType, std::int64_t{m->Ef()} * after));
}

std::string ClickDrawPopup::TemplatePath() {
    return Configured(&Config::clickDrawPopup, kDefaultPath);
}

ClickDrawPopup* ClickDrawPopup::Create(const ClickDrawResult& result) {
    GameObject* tmpl = Resources::Load(TemplatePath());
    if (!tmpl || !tmpl->GetComponent<ClickDrawPopup>()) {
        Log::Error("[ClickDraw](Popup) no result popup at '" + TemplatePath() + "'");
        return nullptr;
    }
    GameObject* go = Instantiate(tmpl);
    auto* popup = go->GetComponent<ClickDrawPopup>();
    // Filled before it is opened, so the window already has its final height and rows.
    popup->Setup(result);
    Modal::Open(go, false, true);
    return popup;
}

void ClickDrawPopup::Setup(const ClickDrawResult& result) {
    if (static_cast<int>(result.picks.size()) > kRows) Log::Error("装入的ClickSkill数量过多");
    // The window fits its rows.
    const int rows = std::clamp(static_cast<int>(result.picks.size()), 1, kRows);
    RectTransform* rt = AsRect(gameObject()->transform());
    // One row gives 340 + 162 = 502 and five give 1150. An empty result keeps the height of one
    // row.
    rt->SetSizeDelta({rt->sizeDelta().x, kChrome + kRowHeight * static_cast<float>(rows)});
    std::size_t i = 0;
    for (; i < clickSkillUpgradeInfoViews.size() && i < result.picks.size(); ++i) {
        if (auto* row = clickSkillUpgradeInfoViews[i].Get()) {
            row->gameObject()->SetActive(true);
            row->Setup(result.picks[i]);
        }
    }
    // The index goes on from the loop above, so exactly the rows without a pick are switched off.
    for (; i < clickSkillUpgradeInfoViews.size(); ++i)
        if (auto* row = clickSkillUpgradeInfoViews[i].Get()) row->gameObject()->SetActive(false);
}

// Looks at each row's own switch, so the number stays the same after the popup itself is hidden.
int ClickDrawPopup::ShownRows() const {
    int n = 0;
    for (const auto& row : clickSkillUpgradeInfoViews)
        if (row && row->gameObject()->activeSelf()) ++n;
    return n;
}

void ClickDrawPopup::Awake() {
    if (okBtn) (void)okBtn->onClick.AddListener([this] { Hide(); });
}

void ClickDrawPopup::Start() {
    UpdateUi();
}

void ClickDrawPopup::UpdateUi() {
    if (titleTxt) titleTxt->SetText(Localize::Txt("Click_Draw_Popup_Title"));
    if (okTxt) okTxt->SetText(Localize::Txt("Common_Ok"));
}

void ClickDrawPopup::Update() {
    // The glow turns slowly while the popup is open.
    shownFor_ += static_cast<float>(Time::unscaledDeltaTime);
    // The angle follows from the whole time shown, 20 for each second, so 3 seconds give 60.
    // Unscaled time keeps it turning when game time is slowed or stopped.
    if (particle) particle->SetLocalRotation(shownFor_ * 20);
}

void ClickDrawPopup::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace ashvale
