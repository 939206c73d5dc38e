// The re-rarity window's layout: the item with its rank, a note on what a try does, the
// three effect rows with the ranges now and at the next rank, and the gold and crystal
// prices with their buttons; the result banner drawn over the rows after a try.
#include "foundation/shell/ui_kit.h"
#include "village/re_rarity_window.h"

namespace ashvale {
using namespace engine;

namespace {
constexpr Vector2 kBanner{800, 250};
constexpr float kRankWidth = 300;
}  // namespace

ReRareWindow* ReRareWindow::Build() {
    EquipWindowLayout l("ReRare Window", 1500, ui_text::EquipPageReRare);
    auto* w = l.root->AddComponent<ReRareWindow>();
    l.CloseButton(*w);
    l.Header(*w);
    l.Note("Desc", ui_text::VillageReRareDesc);
    l.Slots(*w, false, true);
    l.Cost(w->gold, "Gold Cost", ui_text::VillageReRareGold, false);
    l.Cost(w->crystal, "Crystal Cost", ui_text::VillageReRareCrystal, true);
    // Banners stand over everything in the frame, outside its layout.
    l.page.Bind("bannerLayer", w->bannerLayer, l.frame.Layer("Banners").Overlaps().go());
    return w;
}

GameObject* ReRareWindow::NewBanner() {
    kit::Page page("ReRare Banner", bannerLayer.Get());
    kit::Box banner =
        page.root().Pin("Banner", {0.5f, 0.5f}, {0, 60}, kBanner).Overlaps().AsColumn(0);
    banner.Align(TextAnchor::MiddleCenter).Padding(theme::Gap::Medium);
    // Dark, so the ranks' light colours read on it.
    UiKit::Toast(banner.go())->SetRaycastTarget(false);
    Text* result = banner.Text("Result", {.size = theme::FontSize::Title,
                                          .align = TextAnchor::MiddleCenter,
                                          .bold = true,
                                          .wrap = false});
    kit::Box(&page, result->gameObject()).Height(theme::Height::Ribbon - theme::Gap::Medium);
    kit::Box ranks = banner.Row("Ranks", theme::Gap::Small).Align(TextAnchor::MiddleCenter);
    ranks.Height(theme::Height::Line + theme::Gap::Small);
    const kit::TextStyle rank{.size = theme::FontSize::Heading, .bold = true, .wrap = false};
    for (const char* name : {"Old", "Arrow", "New"}) {
        Text* t = ranks.Text(name, rank);
        t->SetColor(theme::Ink::Light);  // the ranks take their own colours when shown
        t->SetAlignment(TextAnchor::MiddleCenter);
        kit::Box(&page, t->gameObject())
            .Width(std::string(name) == "Arrow" ? theme::Width::Close : kRankWidth);
    }
    return banner.go();
}

}  // namespace ashvale
