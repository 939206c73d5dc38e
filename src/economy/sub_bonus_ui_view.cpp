// The offers window's layout: the framed window with its title ribbon and close button, the
// free group's tabs and the pay group's tabs (one row each, only one shown), and under them
// the panels of the tabs, one shown at a time.
#include "economy/sub_bonus_ui.h"
#include "engine/ui/image.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;

constexpr Vector2 kWindowSize{1000, 1720};
constexpr float kTabHeight = 112;
constexpr kit::TextStyle kTabStyle{.size = FontSize::Small,
                                   .color = theme::Ink::Light,
                                   .align = TextAnchor::MiddleCenter,
                                   .bold = true,
                                   .wrap = false};

Toggle* MakeTab(kit::Box& row, const OfferTabInfo& info, ToggleGroup* group) {
    kit::Box tab = row.Space(info.name, kTabHeight);
    tab.Grow();
    Image* back = UiKit::SlicedImage(tab.go(), ui_art::TabNormal);
    back->SetRaycastTarget(true);
    Image* on = UiKit::SlicedImage(tab.Layer("Selected").go(), ui_art::TabSelected);
    on->SetRaycastTarget(false);
    Text* label = tab.Label("Label", info.toggle, kTabStyle);
    auto* toggle = tab.go()->AddComponent<Toggle>();
    toggle->targetGraphic = Ref<Graphic>(back);
    toggle->graphic = Ref<Graphic>(on);
    toggle->SetIsOnWithoutNotify(false);
    on->SetEnabled(false);
    toggle->SetGroup(group);
    Ref<Text> text(label);
    (void)toggle->onValueChanged.AddListener([text](bool isOn) {
        if (text) text->SetColor(isOn ? theme::Ink::Dark : theme::Ink::Light);
    });
    return toggle;
}

}  // namespace

SubBonusUi* SubBonusUi::Build(Transform* parent) {
    kit::Page page("Sub Bonus", parent);
    // The window keeps the back stack itself: its close lets the promotion show.
    kit::WindowParts w =
        page.Window("Sub Bonus Ui", ui_text::OffersCrystalShopTitle, kWindowSize, false);
    auto* c = w.root->AddComponent<SubBonusUi>();
    SetInstance(c);
    // One line on the ribbon, a size smaller than a page's: the longest titles fit it.
    w.title->SetHorizontalOverflow(Text::Overflow::Overflow);
    w.title->SetFontSize(FontSize::Heading + 6);
    page.Bind("titleText", c->titleText, w.title);
    page.Bind("closeBtn", c->closeBtn, w.CloseButton());

    auto* group = w.root->AddComponent<ToggleGroup>();
    const auto tabRow = [&](const char* name, bool pay) {
        kit::Box row = w.body.Row(name, Gap::Small);
        row.Height(kTabHeight);
        for (const OfferTabInfo& info : OfferTabs()) {
            if (info.pay != pay) continue;
            const std::size_t i = static_cast<std::size_t>(info.tab);
            Toggle* toggle = MakeTab(row, info, group);
            // A tab whose offer has no panel is not shown at all.
            toggle->gameObject()->SetActive(IsAvailable(info.tab));
            page.Bind("toggle", c->toggles[i], toggle);
        }
        return row.go();
    };
    page.Bind("freeTglGroupGo", c->freeTglGroupGo, tabRow("Free Group", false));
    page.Bind("payTglGroupGo", c->payTglGroupGo, tabRow("Pay Group", true));

    kit::Box panels = w.body.Column("Panels", 0);
    panels.Grow();
    for (const OfferTabInfo& info : OfferTabs()) {
        if (!IsAvailable(info.tab)) continue;
        kit::Box panel = panels.Layer(std::string(info.name) + " Panel").AsColumn(0);
        panel.go()->SetActive(false);
        BuildPanel(info.tab, panel);
        page.Bind("panel", c->panels[static_cast<std::size_t>(info.tab)], panel.go());
    }
    return c;
}

}  // namespace ashvale
