// The item icon's layout: its frame (the tap target), the item's picture, the selection
// frame over it, the marks in its corners and the count-down plate along its foot; and the
// village pages' icon lists, in rows.
#include <optional>

#include "engine/ui/image.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"
#include "village/timer_icon.h"

namespace ashvale {
using namespace engine;

namespace {
// A picture pinned on the icon, out of its layout, hidden until its state shows it.
GameObject* Mark(kit::Box& root, const char* name, const char* art, Vector2 anchor, Vector2 centre,
                 float size) {
    // `centre` is the offset of the picture's middle from the anchor: the 44-wide New mark at
    // {-24, -24} from the top right corner leaves 24 - 22 = 2 units to each edge.
    kit::Box b = root.Pin(name, anchor, centre, {size, size});
    UiKit::Picture(b.go(), art, static_cast<int>(size), static_cast<int>(size));
    b.go()->SetActive(false);
    return b.go();
}
}  // namespace

TimerIconUiView* TimerIconUiView::Build(kit::Box& parent) {
    constexpr float S = kSize;
    kit::Box root = parent.Column("Item Icon", 0);
    root.Size(S, S);
    kit::Page& page = root.page();
    auto* v = root.go()->AddComponent<TimerIconUiView>();
    Image* frame = UiKit::Picture(root.go(), ui_art::VillageIconFrame, S, S);
    frame->SetRaycastTarget(true);
    auto* button = root.go()->AddComponent<Button>();
    button->targetGraphic = frame;
    page.Bind("button", v->button, button);

    kit::Box pic = root.Layer("Icon", 18);
    // The frame art only holds the place until Init sets the model's own picture.
    page.Bind("icon", v->icon, UiKit::Icon(pic.go(), ui_art::VillageIconFrame));

    page.Bind("selected", v->selected,
              Mark(root, "Selected", ui_art::VillageSelected, {0.5f, 0.5f}, {0, 0}, S));
    page.Bind("lockIcon", v->lockIcon,
              Mark(root, "Lock", ui_art::VillageLock, {0.5f, 0.5f}, {0, 6}, 72));
    page.Bind("undevIcon", v->undevIcon,
              Mark(root, "Not Made", ui_art::VillageNotMade, {0, 0}, {34, 34}, 56));
    page.Bind("equipIcon", v->equipIcon,
              Mark(root, "Equipped", ui_art::VillageEquipped, {0, 1}, {30, -30}, 52));
    page.Bind("isNew", v->isNew, Mark(root, "New", ui_art::VillageNew, {1, 1}, {-24, -24}, 44));

    // The count-down: a dark plate over the icon's foot with the time, and the hammer of a
    // running upgrade above its right end.
    kit::Box count = root.Pin("Count Down", {0.5f, 0}, {0, 26}, {S - 12, 44});
    // The plate is 148 x 44 with its middle 26 above the foot, so it covers heights 4 to 48 of the
    // icon.
    UiKit::Paint(count.go(), theme::Fill::Plate, 12);
    page.Bind("levelUp", v->levelUp, count.go());
    page.Bind("timeValue", v->timeValue,
              count.Layer("Time").Text("Value", {.size = theme::FontSize::Fine,
                                                 .color = theme::Ink::Light,
                                                 .align = TextAnchor::MiddleCenter,
                                                 .bold = true,
                                                 .wrap = false}));
    // Pinned to the plate rather than the icon, so it comes and goes with the count-down. Its
    // middle lies 22 above the plate's top edge, which leaves the 40-high hammer 2 units clear of
    // the time.
    page.Bind("upgradingHint", v->upgradingHint,
              Mark(count, "Upgrading", ui_art::VillageUpgrading, {1, 1}, {-20, 22}, 40));
    // Mark leaves it hidden, but here the plate's own state decides; Init turns it off again for
    // scrolls.
    v->upgradingHint->SetActive(true);
    count.go()->SetActive(false);

    page.Bind("particle", v->particle,
              Mark(root, "Level Up", ui_art::VillageLevelUp, {0.5f, 0.5f}, {0, 0}, S));
    return v;
}

// The picture keeps its fixed square while the words column takes the width left over. The picture
// starts with the frame art, which the caller replaces for the selected item.
TimerIconUiView::DetailHead TimerIconUiView::BuildDetailHead(kit::Box& details, float height,
                                                             float pictureSize) {
    kit::Box head = details.Row("Header", theme::Gap::Medium);
    head.Height(height).Align(TextAnchor::MiddleLeft);
    kit::Box picture = head.Column("Picture", 0);
    picture.Size(pictureSize, pictureSize);
    UiKit::Slot(picture.go())->SetRaycastTarget(false);
    Image* image = UiKit::Icon(picture.Layer("Icon", 12).go(), ui_art::VillageIconFrame);
    kit::Box words = head.Column("Words", theme::Gap::Small);
    words.Grow().Align(TextAnchor::MiddleLeft);
    return {head, image, words};
}

RectTransform* TimerIconUiView::ListIn(kit::Box& box, const std::string& name) {
    box.AsColumn(0);
    kit::Box list = box.ScrollList(name, 0, theme::Gap::Medium);
    list.Padding(theme::Gap::Medium);
    // What is returned is the scrolled content, the object FillList expects and empties, so
    // nothing else should be kept in it.
    return static_cast<RectTransform*>(list.go()->transform());
}

// Rebuilds the whole list, so icons from an earlier call are gone afterwards. The old rows must be
// destroyed at once, since the loop ends only when the child count reaches zero. The models must
// be non-null and outlive the icons, which keep plain pointers to them, and `onClick` must hold a
// callable.
std::vector<Ref<TimerIconUiView>> TimerIconUiView::FillList(
    Transform* content, const std::vector<TimerItemModel*>& models, bool isScroll,
    const std::function<void(TimerItemModel&)>& onClick) {
    while (content->childCount() > 0) DestroyImmediate(content->GetChild(0)->gameObject());
    std::vector<Ref<TimerIconUiView>> icons;
    kit::Page page("Item Icons", content->gameObject());
    // Empty until the first model opens a row, so an empty list makes no rows at all.
    std::optional<kit::Box> row;
    for (TimerItemModel* m : models) {
        // The count of icons built so far picks the row: with 7 models, Row 0 opens at count 0 and
        // Row 1 at count 5, holding 5 and 2 icons. Left alignment keeps the short last row in line
        // with the full ones.
        if (icons.size() % kIconsPerRow == 0) {
            row = page.root().Row("Row " + std::to_string(icons.size() / kIconsPerRow));
            row->Height(kSize).Align(TextAnchor::MiddleLeft);
        }
        TimerIconUiView* icon = Build(*row);
        icon->Init(*m, isScroll);
        // Both are captured by value because the tap comes long after this loop and the caller's
        // `onClick` reference have ended.
        icon->SetOnClick([onClick, m] { onClick(*m); });
        icons.emplace_back(icon);
    }
    return icons;
}

}  // namespace ashvale
