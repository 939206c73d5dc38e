// The tutorial's two templates: the guide bubble (a paper card with a gold rim and the
// pointer that shows the control) and the lock button (a dark wooden cover with a padlock,
// stretched over the control it keeps closed).
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_catalogue.h"
#include "progression/tutorial_manager.h"

namespace ashvale {
using namespace engine;

namespace {
constexpr Vector2 kBubble{640, 300};
// Drawn by tools/art/sets/tutorial.py.
constexpr const char* kPointerArt = "UI/Tutorial/Pointer";
constexpr const char* kPointerUpArt = "UI/Tutorial/PointerUp";
constexpr float kPointer = 88;  // the pointer's height under (or over) the card
// Where the pointer sits along the card: near its right end when the card reaches left.
constexpr float kPointerAlong = 0.82f;
// The cover's wood, dark enough that the control under it reads as closed.
constexpr Color kCover{0.33f, 0.26f, 0.18f, 0.88f};
constexpr float kLock = 72;
constexpr float kEdge = 16;  // the least room between a bubble and the canvas edge

RectTransform* RT(GameObject* go) {
    return AsRect(go->transform());  // no cast per call: the bubble is placed every frame
}
}  // namespace

GameObject* TutorialsLogView::BuildTemplate() {
    GameObject* root = kit::TemplateRoot("Tutorial Guide", kBubble);
    kit::Page page("Tutorial Guide", root);
    auto* view = root->AddComponent<TutorialsLogView>();
    root->AddComponent<kit::LayoutMark>()->overlaps = true;  // it lies over the pages
    kit::Box card = page.root().Layer("Body").AsColumn().Padding(theme::Gap::Large).Align(
        TextAnchor::MiddleCenter);
    UiKit::Card(card.go())->SetRaycastTarget(false);
    page.Bind("text", view->text,
              card.Text("Text", {.size = theme::FontSize::Heading,
                                 .align = TextAnchor::MiddleCenter,
                                 .lineSpacing = 1.1f}));
    view->text->SetRaycastTarget(false);
    view->body = RT(card.go());
    kit::Box pointer = page.root().Pin("Pointer", {0.5f, 0}, {0, 0}, {kPointer, kPointer});
    UiKit::Icon(pointer.go(), kPointerArt)->SetRaycastTarget(false);
    view->pointer = pointer.rect();
    return root;
}

void TutorialsLogView::PointAt(const RectTransform& target) {
    auto* rt = RT(gameObject());
    const RectTransform* parent = AsRect(rt->parent());
    if (!parent) return;
    // The control's rectangle as it is drawn (its layout applied).
    const Rect t = target.WorldRect();
    const Rect world = parent->WorldRect();
    if (placedFrom_ && placedFrom_->first == t && placedFrom_->second == world) return;
    placedFrom_ = std::pair{t, world};
    const bool up = dir_ == Direction::LU || dir_ == Direction::RU;
    const bool left = dir_ == Direction::LU || dir_ == Direction::LD;
    const Vector2 a{t.x, up ? t.y + t.height : t.y}, b{t.x + t.width, a.y};
    const Rect local = parent->rect();
    // The point in the root's own units (the canvas may be drawn smaller than it is laid out).
    const float sx = world.width > 0 ? local.width / world.width : 1;
    const float sy = world.height > 0 ? local.height / world.height : 1;
    const float px = ((a.x + b.x) / 2 - world.x) * sx;
    const float py = ((a.y + b.y) / 2 - world.y) * sy;

    // The card above the control (U) or below it (D), beside the pointer; kept on the canvas.
    float cardX = left ? px - kBubble.x * (kPointerAlong - 0.5f) : px + kBubble.x * (kPointerAlong - 0.5f);
    cardX = std::clamp(cardX, kBubble.x / 2 + kEdge, local.width - kBubble.x / 2 - kEdge);
    const float cardY = up ? py + kPointer + kBubble.y / 2 : py - kPointer - kBubble.y / 2;
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(kBubble);
    rt->SetAnchoredPosition({cardX, std::clamp(cardY, kBubble.y / 2 + kEdge,
                                               local.height - kBubble.y / 2 - kEdge)});
    if (pointer) {
        // The pointer's tip on the control's edge: the arrow points down from a card above
        // the control and up from a card under it (a picture is never drawn upside down).
        pointer->SetAnchors({0.5f, up ? 0.0f : 1.0f}, {0.5f, up ? 0.0f : 1.0f});
        pointer->SetAnchoredPosition({px - cardX, up ? -kPointer / 2 : kPointer / 2});
        if (auto* arrow = pointer->gameObject()->GetComponent<Image>())
            arrow->SetSprite(Sprites::Load(up ? kPointerArt : kPointerUpArt));
    }
}

GameObject* LockBtnUiView::BuildTemplate() {
    GameObject* root = GameObject::Create<RectTransform>("Tutorial Lock");
    RT(root)->Stretch();
    root->AddComponent<LayoutElement>()->ignoreLayout = true;
    root->AddComponent<kit::LayoutMark>()->overlaps = true;  // it covers its control
    auto* view = root->AddComponent<LockBtnUiView>();
    auto* hit = root->AddComponent<Image>();
    hit->SetColor({1, 1, 1, 0});  // takes the taps while the cover hides (SetLock)
    root->AddComponent<Button>();
    GameObject* back = CreateUiObject("Back", root->transform());
    RT(back)->Stretch();
    UiKit::Paint(back, kCover, 18);
    view->back = back;
    GameObject* lock = CreateUiObject("Lock", root->transform());
    RT(lock)->SetSizeDelta({kLock, kLock});
    UiKit::Icon(lock, ui_art::VillageLock)->SetRaycastTarget(false);
    view->lock = lock;
    return root;
}

void TutorialsManager::RegisterTemplates() {
    Resources::Register(TutorialsLogView::kTemplate, [] { return TutorialsLogView::BuildTemplate(); });
    Resources::Register(LockBtnUiView::kTemplate, [] { return LockBtnUiView::BuildTemplate(); });
}

}  // namespace ashvale
