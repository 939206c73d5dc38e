// The ad speed-up button's layout: a blue button with the ad mark on its corner, its title
// and under it the line naming the minutes one ad takes off.
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"
#include "village/ads_upgrade_button.h"
#include "village/pay_button.h"

namespace ashvale {
using namespace engine;

AdsUpgradeButton* AdsUpgradeButton::Build(kit::Box& parent, const std::string& name) {
    kit::Box root = parent.Column(name, 0);
    kit::Page& page = root.page();
    Button* button = PayButtonUiView::FaceColumn(root, UiKit::ButtonStyle::Blue);
    root.Padding(16, 16, 4, 10);
    auto* v = root.go()->AddComponent<AdsUpgradeButton>();
    page.Bind("button", v->button, button);
    // The ad mark on the corner, over the face.
    kit::Box mark = root.Pin("Ad Mark", {0, 1}, {24, -24}, {44, 44});
    mark.Overlaps();
    UiKit::Icon(mark.go(), ui_art::AdMark, 44, 44);
    kit::Box& words = root;
    page.Bind("titleTxt", v->titleTxt,
              words.Column("Title Box", 0)
                  .Height(34)
                  .Text("Title", {.size = theme::FontSize::Fine,
                                  .color = theme::Ink::Light,
                                  .align = TextAnchor::MiddleCenter,
                                  .bold = true,
                                  .wrap = false}));
    kit::Box desc = words.Column("Desc Box", 0);
    desc.Grow();
    page.Bind("descTxt", v->descTxt,
              desc.Text("Desc", {.size = theme::FontSize::Tab,
                                 .color = theme::Ink::Light,
                                 .align = TextAnchor::MiddleCenter}));
    return v;
}

}  // namespace ashvale
