// The re-effect window's layout: the item with its rank, a note on what a redraw does, the
// three effect rows with keep toggles on slots 2 and 3, the pool of types the item draws
// from in two columns, and the crystal price with its button.
#include "foundation/shell/ui_kit.h"
#include "village/effect_icons.h"
#include "village/re_effect_window.h"

namespace ashvale {
using namespace engine;

namespace {
constexpr float kPoolIcon = 56;
constexpr int kPoolLines = 3;
}  // namespace

ReEfWindow* ReEfWindow::Build() {
    EquipWindowLayout l("ReEf Window", 1420, ui_text::EquipPageReEf);
    auto* w = l.root->AddComponent<ReEfWindow>();
    l.CloseButton(*w);
    l.Header(*w);
    l.Note("Desc", ui_text::VillageReEfDesc);
    l.Slots(*w, true, false);

    kit::Box card = l.body.Card("Pool", 0);
    kit::Box pool = card.Row("Columns", theme::Gap::Medium);
    pool.Height(kPoolLines * kPoolIcon + (kPoolLines - 1) * theme::Gap::Small);
    kit::Box columns[2] = {pool.Column("Left", theme::Gap::Small),
                           pool.Column("Right", theme::Gap::Small)};
    for (kit::Box& c : columns) c.Grow();
    for (int i = 0; i < kPoolRows; ++i) {
        kit::Box row =
            columns[i / kPoolLines].Row("Pool " + std::to_string(i + 1), theme::Gap::Small);
        row.Height(kPoolIcon);
        l.page.Bind("poolRow", w->poolRows[static_cast<std::size_t>(i)], row.go());
        Image* icon = row.Picture("Icon", std::string(kDefaultEffectIcon),
                                  static_cast<int>(kPoolIcon), static_cast<int>(kPoolIcon));
        kit::Box(&l.page, icon->gameObject()).Size(kPoolIcon, kPoolIcon);
        l.page.Bind("poolIcon", w->poolIcons[static_cast<std::size_t>(i)], icon);
        Text* name = row.Text("Name", {.size = theme::FontSize::Small, .wrap = false});
        kit::Box(&l.page, name->gameObject()).Grow();
        l.page.Bind("poolName", w->poolNames[static_cast<std::size_t>(i)], name);
    }
    l.Cost(w->crystal, "Crystal Cost", ui_text::VillageReEfCrystal, true);
    return w;
}

}  // namespace ashvale
