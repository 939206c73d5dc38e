// The build-plan panel's layout, top to bottom: the title ribbon, the five plan tabs (the
// locked ones with their unlock button), the plan's tree and the chosen node's card, the
// summary, and the clear, use and return buttons; then its questions, which draw above all
// of it and take every tap while shown.
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/shell/page_kit.h"
#include "foundation/text/replace_all.h"
#include "skills/plan_panel.h"
#include "skills/plan_tree.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;
using theme::Height;

constexpr float kTabHeight = 150;
// How far the title ribbon rises over the frame's top edge.
constexpr float kRibbonOverhang = 50;
constexpr Vector2 kQuestionSize{theme::Width::Window, 720};

// A question: its text over the answer, with the way back beside it unless it only tells.
PlanQuestion Question(kit::Page& page, const std::string& name, TextKey title, TextKey desc,
                      kit::LocalizedText::Format format, bool ask) {
    kit::WindowParts w = page.Window(name, title, kQuestionSize);
    // One line on the ribbon: the longest titles ("Открыть новый план") fit it a size
    // smaller than a page's.
    w.title->SetHorizontalOverflow(Text::Overflow::Overflow);
    w.title->SetFontSize(FontSize::Heading + 6);
    PlanQuestion q;
    page.Bind("window", q.window, w.root);
    Text* text = w.body.Label(
        "Desc", desc,
        {.size = FontSize::Body + 6, .align = TextAnchor::MiddleCenter, .lineSpacing = 1.15f},
        std::move(format));
    text->SetRichText(true);
    kit::Box(&page, text->gameObject()).Grow();
    page.Bind("desc", q.desc, text);
    kit::Box row = w.body.Row("Buttons", Gap::Large);
    row.Height(Height::Button).Align(TextAnchor::MiddleCenter);
    if (ask) {
        kit::ButtonParts cancel = row.Button("Cancel Button", ui_text::Back, Style::Cancel);
        kit::Box(&page, cancel.button->gameObject()).Width(theme::Width::Button - 20);
        page.Bind("cancelBtn", q.cancelBtn, cancel.button);
    }
    kit::ButtonParts apply = row.Button("Apply Button", ui_text::CommonOk, Style::Confirm);
    kit::Box(&page, apply.button->gameObject()).Width(theme::Width::Button - 20);
    page.Bind("applyBtn", q.applyBtn, apply.button);
    return q;
}

}  // namespace

MainPanelController* MainPanelController::Create(Transform* parent) {
    kit::Page page(kName, parent);
    auto* c = page.root().go()->AddComponent<MainPanelController>();
    // The frame leaves room above it for the half of its ribbon over its edge, so the
    // questions' dim, over the whole page, covers the ribbon too.
    kit::Box panel = page.root().Layer("Frame");
    panel.rect()->Stretch(0, 0, 0, kRibbonOverhang);
    UiKit::Panel(panel.go())->SetRaycastTarget(true);
    panel.AsColumn(Gap::Medium)
        .Padding(Gap::Large, Gap::Large, Height::Ribbon - kRibbonOverhang + Gap::Medium,
                 Gap::Large);

    // The ribbon hangs over the frame's top edge, outside its column.
    kit::Box ribbon = panel.Layer("Chrome").Pin(
        "Header", {0.5f, 1}, {0, kRibbonOverhang - Height::Ribbon / 2}, {720, Height::Ribbon});
    Text* title = UiKit::Ribbon(ribbon.go(), FontSize::Title);
    title->SetHorizontalOverflow(Text::Overflow::Overflow);
    title->gameObject()->AddComponent<kit::LocalizedText>()->Bind(ui_text::BuildPlanTitle);
    page.Bind("title", c->title, title);

    // The five plan tabs, one toggle group.
    kit::Box tabs = panel.Row("Plans", Gap::Small);
    tabs.Height(kTabHeight);
    auto* group = tabs.go()->AddComponent<ToggleGroup>();
    for (int n = 1; n <= kPlanCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        kit::Box tab = tabs.Column("Plan" + std::to_string(n), 0);
        tab.Size(-1, kTabHeight).Grow().Padding(Gap::Small).Align(TextAnchor::MiddleCenter);
        Image* back = UiKit::SlicedImage(tab.go(), "UI/Kit/Tab/Normal");
        back->SetRaycastTarget(true);
        kit::Box selected = tab.Layer("Selected");
        Image* on = UiKit::SlicedImage(selected.go(), "UI/Kit/Tab/Selected");
        on->SetRaycastTarget(false);
        const std::string number = std::to_string(n);
        Text* label = tab.Label(
            "Label", ui_text::BuildPlanName,
            {.size = FontSize::Button,
             .color = theme::Ink::Light,
             .align = TextAnchor::MiddleCenter,
             .bold = true,
             .wrap = false},
            [number](const std::string& text) { return ReplaceAll(text, "{0}", number); });
        kit::Box(&page, label->gameObject()).Height(kTabHeight - 2 * Gap::Small);
        auto* toggle = tab.go()->AddComponent<Toggle>();
        toggle->targetGraphic = Ref<Graphic>(back);
        toggle->graphic = Ref<Graphic>(on);
        // Off until the panel shows its plan (built hidden, the group cannot tell yet).
        toggle->SetIsOnWithoutNotify(false);
        on->SetEnabled(false);
        toggle->SetGroup(group);
        page.Bind("planTgl", c->planTgl[i], toggle);
        page.Bind("planTxt", c->planTxt[i], label);
        if (n > 1) {
            kit::Box unlock = tab.Pin("Unlock", {0.5f, 0.5f}, {0, 0}, {124, 104});
            unlock.Overlaps();
            Button* b = UiKit::MakeButton(unlock.go(), Style::Blue, FontSize::ButtonLarge - 2);
            UiKit::LabelOf(b)->SetText("+");
            page.Bind("planUnlockBtn", c->planUnlockBtn[i], b);
        }
    }

    // The plan's tree and the chosen node's card.
    page.Bind("buildPlanTree", c->buildPlanTree, BuildPlanTreeTemplates::BuildTree(panel));

    // The summary: the plan in use and its next skill, and the skill points the shown plan
    // needs on a line of its own.
    kit::Box summary = panel.Card("Summary", Gap::Small);
    Text* info = summary.Text("Info", {.size = FontSize::Body + 2});
    info->SetRichText(true);
    page.Bind("infoTxt", c->infoTxt, info);
    page.Bind("needSkpTxt", c->needSkpTxt,
              summary.Text("NeedSkp", {.color = theme::Ink::Soft, .bold = true, .wrap = false}));

    kit::Box buttons = panel.Row("Buttons", Gap::Medium);
    buttons.Height(Height::Button + Gap::Medium);
    const auto button = [&](const char* name, TextKey key, Style style) {
        kit::ButtonParts b = buttons.Button(name, key, style, FontSize::Body - 2);
        kit::Box(&page, b.button->gameObject()).Grow().Height(Height::Button + Gap::Medium);
        return b;
    };
    page.Bind("resetBtn", c->resetBtn,
              button("Clear", ui_text::BuildPlanClear, Style::Cancel).button);
    kit::ButtonParts use = button("Use", ui_text::BuildPlanUse, Style::Confirm);
    page.Bind("useBtn", c->useBtn, use.button);
    page.Bind("useTxt", c->useTxt, use.label);
    page.Bind("returnBtn", c->returnBtn,
              button("Return", ui_text::BuildPlanReturn, Style::Neutral).button);

    // The questions, over everything. Their texts name the plan or the price of when
    // they show.
    Ref<MainPanelController> self = c;
    const auto shownPlan = [self](const std::string& text) {
        return ReplaceAll(text, "{1}", std::to_string(self ? self->ShownPlan() : 1));
    };
    c->clearAsk = Question(page, "Clear Window", ui_text::BuildPlanClearTitle,
                           ui_text::BuildPlanClearDesc, shownPlan, true);
    c->useAsk = Question(page, "Use Window", ui_text::BuildPlanUseTitle, ui_text::BuildPlanUseDesc,
                         shownPlan, true);
    c->stopAsk = Question(
        page, "Stop Window", ui_text::BuildPlanStopTitle, ui_text::BuildPlanStopDesc,
        [](const std::string& text) {
            return ReplaceAll(text, "{1}", std::to_string(SelectedPlan()));
        },
        true);
    c->unlockAsk = Question(
        page, "Unlock Window", ui_text::BuildPlanUnlockTitle, ui_text::BuildPlanUnlockDesc,
        [](const std::string& text) { return ReplaceAll(text, "{1}", PriceText()); }, true);
    c->unlockedNote = Question(page, "Unlocked Window", ui_text::BuildPlanUnlockTitle,
                               ui_text::BuildPlanUnlocked, {}, false);
    c->unlockFailedNote = Question(page, "Unlock Failed Window", ui_text::BuildPlanUnlockTitle,
                                   ui_text::BuildPlanUnlockFailed, {}, false);
    return c;
}

void BuildPlanPanelTemplates::Register() {
    BuildPlanTreeTemplates::Register();
}

}  // namespace ashvale
