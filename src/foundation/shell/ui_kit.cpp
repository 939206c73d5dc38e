/*
 * Builds the game's shared UI pieces by attaching engine components to objects the caller supplies
 * and creating child objects under some of them. Kit pictures are drawn from one table of paths,
 * sizes and borders, and the builders that use them go through SlicedImage, which looks the path
 * up there and sets the Image to match. Composite controls build their faces and children first,
 * then hand them to the Button, Toggle, Slider or bar component that drives them. The progress bar
 * and scrollbar show their state by moving anchors, so they follow their parent's size.
 */
#include "foundation/shell/ui_kit.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"

namespace ashvale {
using namespace engine;

namespace {

// The cast is unchecked, so the object must really carry a RectTransform, as the ones positioned
// here after CreateUiObject are taken to do.
RectTransform* RT(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

GameObject* Stretched(const std::string& name, GameObject* parent, float inset = 0) {
    GameObject* go = CreateUiObject(name, parent->transform());
    RT(go)->Stretch(inset, inset, inset, inset);
    return go;
}

// Each row holds a path, a width, a height and a border. A path must have a row here before
// SlicedImage can use it, because Spec throws for one it cannot find.
std::vector<UiKit::SpriteSpec> MakeSpecs() {
    using B = Image::Border;
    std::vector<UiKit::SpriteSpec> s{
        {"UI/Kit/Panel", 192, 192, B{64, 64, 64, 64}},
        {"UI/Kit/Card", 96, 96, B{32, 32, 32, 32}},
        {"UI/Kit/Slot", 136, 136, B{40, 40, 40, 40}},
        {"UI/Kit/Ribbon", 400, 120, B{120, 0, 120, 0}},
        {"UI/Kit/Button/Disabled", 150, 140, B{56, 56, 56, 48}},
        {"UI/Kit/Button/Close", 104, 104, B{}},
        {"UI/Kit/Button/Close_Pressed", 104, 104, B{}},
        {"UI/Kit/Toggle/On", 150, 80, B{}},
        {"UI/Kit/Toggle/Off", 150, 80, B{}},
        {"UI/Kit/Slider/Track", 120, 40, B{20, 0, 20, 0}},
        {"UI/Kit/Slider/Fill", 120, 40, B{20, 0, 20, 0}},
        {"UI/Kit/Slider/Knob", 76, 76, B{}},
        {"UI/Kit/Scrollbar/Track", 28, 120, B{0, 14, 0, 14}},
        {"UI/Kit/Scrollbar/Handle", 28, 120, B{0, 14, 0, 14}},
        {"UI/Kit/Progress/Back", 160, 48, B{24, 0, 24, 0}},
        {"UI/Kit/Dim", 64, 64, B{}},
        {"UI/Kit/Toast", 96, 96, B{44, 44, 44, 44}},
        {"UI/Kit/Bar", 128, 128, B{0, 12, 0, 12}},
        {"UI/Kit/Tab/Normal", 180, 170, B{48, 48, 48, 48}},
        {"UI/Kit/Tab/Selected", 180, 170, B{48, 48, 48, 48}},
        {"UI/Kit/Badge/Dot", 48, 48, B{}},
        {"UI/Kit/Badge/Pill", 64, 48, B{24, 0, 24, 0}},
    };
    // These styles are listed by hand, so a new ButtonStyle with its own pictures must be added
    // here too, or MakeButton throws. All faces share the size and border of the Disabled row: a
    // sprite swap changes the picture, while the border is set on the Image just once.
    for (UiKit::ButtonStyle style :
         {UiKit::ButtonStyle::Confirm, UiKit::ButtonStyle::Cancel, UiKit::ButtonStyle::Neutral,
          UiKit::ButtonStyle::Gold, UiKit::ButtonStyle::Blue}) {
        for (bool pressed : {false, true})
            s.push_back({UiKit::ButtonSprite(style, pressed), 150, 140, B{56, 56, 56, 48}});
    }
    for (UiKit::BarStyle style :
         {UiKit::BarStyle::Green, UiKit::BarStyle::Gold, UiKit::BarStyle::Blue,
          UiKit::BarStyle::Purple, UiKit::BarStyle::Red, UiKit::BarStyle::Soul}) {
        s.push_back({UiKit::BarSprite(style), 160, 48, B{24, 0, 24, 0}});
    }
    return s;
}

// Reuses an Image already on the object, so a second call restyles it. The type goes back to
// Simple each time, which undoes slicing left by an earlier picture.
Image* SimpleImage(GameObject* go, std::string_view path) {
    auto* image = go->GetComponent<Image>();
    if (!image) image = go->AddComponent<Image>();
    image->SetSprite(Sprites::Load(std::string(path)));
    image->type = Image::Type::Simple;
    return image;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references that Spec
// returns into it stay valid.
const std::vector<UiKit::SpriteSpec>& UiKit::Sprites() {
    static const std::vector<SpriteSpec> specs = MakeSpecs();
    return specs;
}

// Needs an exact match of the whole path. An unknown path throws std::out_of_range instead of
// returning a default.
const UiKit::SpriteSpec& UiKit::Spec(std::string_view path) {
    for (const SpriteSpec& s : Sprites()) {
        if (s.path == path) return s;
    }
    throw std::out_of_range("UiKit: no kit sprite '" + std::string(path) + "'");
}

const char* UiKit::ButtonSprite(ButtonStyle style, bool pressed) {
    switch (style) {
        case ButtonStyle::Confirm:
            return pressed ? "UI/Kit/Button/Green_Pressed" : "UI/Kit/Button/Green";
        case ButtonStyle::Cancel:
            return pressed ? "UI/Kit/Button/Red_Pressed" : "UI/Kit/Button/Red";
        case ButtonStyle::Gold:
            return pressed ? "UI/Kit/Button/Gold_Pressed" : "UI/Kit/Button/Gold";
        case ButtonStyle::Blue:
            return pressed ? "UI/Kit/Button/Blue_Pressed" : "UI/Kit/Button/Blue";
        case ButtonStyle::Neutral:
            break;
    }
    // Neutral breaks out of the switch to get the wood face, as would a value outside the enum.
    return pressed ? "UI/Kit/Button/Wood_Pressed" : "UI/Kit/Button/Wood";
}

const char* UiKit::BarSprite(BarStyle style) {
    switch (style) {
        case BarStyle::Gold:
            return "UI/Kit/Progress/Gold";
        case BarStyle::Blue:
            return "UI/Kit/Progress/Blue";
        case BarStyle::Purple:
            return "UI/Kit/Progress/Purple";
        case BarStyle::Red:
            return "UI/Kit/Progress/Red";
        case BarStyle::Soul:
            return "UI/Kit/Progress/Soul";
        case BarStyle::Green:
            break;
    }
    return "UI/Kit/Progress/Green";
}

// The lookup comes first, so an unknown path throws before the object is changed. A row with an
// all-zero border stays Simple: Dim is stretched whole, while Panel is sliced with 64 on each
// side.
Image* UiKit::SlicedImage(GameObject* go, std::string_view path) {
    const SpriteSpec& spec = Spec(path);
    Image* image = SimpleImage(go, path);
    if (spec.border != Image::Border{}) {
        image->type = Image::Type::Sliced;
        image->border = spec.border;
    }
    return image;
}

Image* UiKit::Panel(GameObject* go) {
    return SlicedImage(go, "UI/Kit/Panel");
}
Image* UiKit::Card(GameObject* go) {
    return SlicedImage(go, "UI/Kit/Card");
}
Image* UiKit::Slot(GameObject* go) {
    return SlicedImage(go, "UI/Kit/Slot");
}
Image* UiKit::Toast(GameObject* go) {
    return SlicedImage(go, "UI/Kit/Toast");
}
Image* UiKit::Bar(GameObject* go) {
    return SlicedImage(go, "UI/Kit/Bar");
}
Image* UiKit::Dim(GameObject* go) {
    return SlicedImage(go, "UI/Kit/Dim");
}

// Takes paths outside the kit table, since nothing is looked up in Spec. Only w decides whether a
// size is passed to the load; with w at 0 or below, h is ignored too.
Image* UiKit::Picture(GameObject* go, const std::string& path, int w, int h) {
    auto* img = go->AddComponent<Image>();
    // Sprites here is the engine class, although UiKit has a method of the same name: lookup of a
    // name before :: skips functions.
    img->SetSprite(w > 0 ? Sprites::Load(path, w, h) : Sprites::Load(path));
    img->SetRaycastTarget(false);
    return img;
}

Image* UiKit::Icon(GameObject* go, const std::string& path, int w, int h) {
    Image* img = Picture(go, path, w, h);
    img->preserveAspect = true;
    return img;
}

Image* UiKit::Paint(GameObject* go, Color color, float radius) {
    auto* img = go->AddComponent<Image>();
    img->SetColor(color);
    img->cornerRadius = radius;
    img->SetRaycastTarget(false);
    return img;
}

Text* UiKit::Label(GameObject* go, float size, Color color, TextAnchor align, bool bold) {
    auto* t = go->AddComponent<Text>();
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(align);
    t->SetBold(bold);
    t->SetRaycastTarget(false);
    return t;
}

Text* UiKit::Ribbon(GameObject* go, float fontSize) {
    SlicedImage(go, "UI/Kit/Ribbon")->SetRaycastTarget(false);
    // The band is the upper part of the picture, between the tails.
    GameObject* title = CreateUiObject("Title", go->transform());
    // At the picture's own 400 x 120, these insets leave the title 240 x 86.
    RT(title)->Stretch(80, 26, 80, 8);
    return Label(title, fontSize, Ink::Light, TextAnchor::MiddleCenter, true);
}

Button* UiKit::MakeButton(GameObject* go, ButtonStyle style, float fontSize) {
    Image* face = SlicedImage(go, ButtonSprite(style, false));
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = face;
    button->transition = Selectable::Transition::SpriteSwap;
    // The faces are loaded here, when the button is built. The first entry repeats the normal face
    // that the Image already shows.
    button->spriteState = {Sprites::Load(ButtonSprite(style, false)),
                           Sprites::Load(ButtonSprite(style, true)),
                           Sprites::Load("UI/Kit/Button/Disabled")};
    // Over the face, above the lip.
    GameObject* label = CreateUiObject("Text", go->transform());
    RT(label)->Stretch(16, 18, 16, 6);
    Label(label, fontSize, Ink::Light, TextAnchor::MiddleCenter, true);
    return button;
}

// Relies on the child name "Text" that MakeButton gives its label; renaming it there breaks this
// lookup. Returns null when there is no such child, as on a button from CloseButton.
Text* UiKit::LabelOf(Button* button) {
    Transform* t = button->transform()->Find("Text");
    return t ? t->gameObject()->GetComponent<Text>() : nullptr;
}

Button* UiKit::CloseButton(GameObject* go) {
    Image* face = SlicedImage(go, "UI/Kit/Button/Close");
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = face;
    button->transition = Selectable::Transition::SpriteSwap;
    button->spriteState = {Sprites::Load("UI/Kit/Button/Close"),
                           Sprites::Load("UI/Kit/Button/Close_Pressed"), nullptr};
    return button;
}

// The object itself carries the Off picture and a child stretched over it carries the On picture.
// The caller gets the On image and switches the look by enabling or disabling just that one.
Image* UiKit::SwitchFace(GameObject* go) {
    SlicedImage(go, "UI/Kit/Toggle/Off");
    GameObject* onObject = Stretched("On", go);
    Image* on = SlicedImage(onObject, "UI/Kit/Toggle/On");
    on->SetRaycastTarget(false);
    return on;
}

Toggle* UiKit::MakeToggle(GameObject* go) {
    Image* on = SwitchFace(go);
    auto* toggle = go->AddComponent<Toggle>();
    // This is the Off image, which exists only because SwitchFace has already run.
    toggle->targetGraphic = go->GetComponent<Image>();
    toggle->graphic = on;
    // The toggle showed its graphic when it was enabled, before it had one.
    on->SetEnabled(toggle->isOn());
    return toggle;
}

Slider* UiKit::MakeSlider(GameObject* go) {
    // The track is shorter than the knob; the knob overhangs it.
    GameObject* back = CreateUiObject("Background", go->transform());
    RT(back)->SetAnchors({0, 0.5f}, {1, 0.5f});
    RT(back)->SetSizeDelta({0, 40});
    SlicedImage(back, "UI/Kit/Slider/Track");
    // Has the same anchors and height as Background, so the fill lies exactly along the track.
    GameObject* area = CreateUiObject("Fill Area", go->transform());
    RT(area)->SetAnchors({0, 0.5f}, {1, 0.5f});
    RT(area)->SetSizeDelta({0, 40});
    GameObject* fill = Stretched("Fill", area);
    SlicedImage(fill, "UI/Kit/Slider/Fill")->SetRaycastTarget(false);
    GameObject* handleArea = Stretched("Handle Slide Area", go);
    GameObject* handle = CreateUiObject("Handle", handleArea->transform());
    RT(handle)->SetAnchors({0, 0.5f}, {0, 0.5f});
    RT(handle)->SetPivot({0.5f, 0.5f});
    RT(handle)->SetSizeDelta({76, 76});
    Image* knob = SlicedImage(handle, "UI/Kit/Slider/Knob");
    auto* slider = go->AddComponent<Slider>();
    slider->fillRect = RT(fill);
    slider->handleRect = RT(handle);
    slider->targetGraphic = knob;
    return slider;
}

void UiKit::ProgressBar::SetValue(float v) {
    value_ = std::clamp(v, 0.0f, 1.0f);
    if (RectTransform* f = fill.Get()) {
        f->SetAnchors({0, 0}, {value_, 1});
        // An empty bar shows its back only (a sliver of fill would show its rounded ends).
        f->gameObject()->SetActive(value_ > 0);
    }
}

UiKit::ProgressBar* UiKit::MakeProgressBar(GameObject* go, BarStyle style) {
    SlicedImage(go, "UI/Kit/Progress/Back")->SetRaycastTarget(false);
    GameObject* fill = CreateUiObject("Fill", go->transform());
    RT(fill)->SetPivot({0, 0.5f});
    RT(fill)->SetAnchors({0, 0}, {0, 1});
    // With zero offsets the anchors alone set the fill's size, which is what SetValue depends on.
    RT(fill)->SetOffsetMin({0, 0});
    RT(fill)->SetOffsetMax({0, 0});
    SlicedImage(fill, BarSprite(style))->SetRaycastTarget(false);
    auto* bar = go->AddComponent<ProgressBar>();
    bar->fill = RT(fill);
    // Must follow the assignment of fill, or the empty bar would leave its fill object active.
    bar->SetValue(0);
    return bar;
}

void UiKit::Scrollbar::LateUpdate() {
    ScrollRect* s = scroll.Get();
    RectTransform* h = handle.Get();
    if (!s || !h || !s->content) return;
    // Without a separate viewport, the scroll object's own rectangle is the visible area.
    RectTransform* view = s->viewport ? s->viewport.Get() : RT(s->gameObject());
    const float viewH = view->rect().height, contentH = s->content->rect().height;
    // The half unit of slack keeps rounding from showing a bar for content that just fits. Empty
    // content counts as fitting too, so the division below never sees a zero height.
    const bool fits = contentH <= viewH + 0.5f;
    if (GameObject* t = track.Get()) {
        if (t->activeSelf() == fits) t->SetActive(!fits);
    }
    if (fits) return;
    // The handle's share of the track is the view's share of the content; it sits at the top
    // when the content is scrolled to its start.
    const float share = std::clamp(viewH / contentH, 0.1f, 1.0f);
    // The position is clamped so that scrolling past an end cannot push the handle off its track.
    // With a view of 600 and content of 2400 the share is 0.25: position 1 puts the handle at 0.75
    // to 1, position 0 at 0 to 0.25. The floor of 0.1 keeps the handle visible for very long
    // content.
    const float pos = std::clamp(s->verticalNormalizedPosition(), 0.0f, 1.0f);
    const float bottom = (1 - share) * pos;
    h->SetAnchors({0, bottom}, {1, bottom + share});
}

UiKit::Scrollbar* UiKit::AddScrollbar(ScrollRect* scroll) {
    GameObject* owner = scroll->gameObject();
    GameObject* track = CreateUiObject("Scrollbar", owner->transform());
    RT(track)->SetAnchors({1, 0}, {1, 1});
    RT(track)->SetPivot({1, 0.5f});
    // Together with the right-edge anchors this gives a strip 24 wide, 4 in from the right edge
    // and 8 short of the top and bottom.
    RT(track)->SetOffsetMin({-28, 8});
    RT(track)->SetOffsetMax({-4, -8});
    SlicedImage(track, "UI/Kit/Scrollbar/Track")->SetRaycastTarget(false);
    GameObject* handle = CreateUiObject("Handle", track->transform());
    RT(handle)->SetAnchors({0, 0}, {1, 1});
    RT(handle)->SetOffsetMin({0, 0});
    RT(handle)->SetOffsetMax({0, 0});
    SlicedImage(handle, "UI/Kit/Scrollbar/Handle")->SetRaycastTarget(false);
    // The component sits on the scroll object, not on the track, so it keeps running while the
    // track is hidden and can show it again when the content grows.
    auto* bar = owner->AddComponent<Scrollbar>();
    bar->scroll = scroll;
    bar->handle = RT(handle);
    bar->track = track;
    return bar;
}

Image* UiKit::AddBadge(GameObject* owner) {
    return MakeBadge(CreateUiObject("Badge", owner->transform()));
}

// Works on an object the caller already has, and overwrites its anchors, pivot, size and position;
// AddBadge creates a new child for it.
Image* UiKit::MakeBadge(GameObject* badge) {
    RT(badge)->SetAnchors({1, 1}, {1, 1});
    RT(badge)->SetPivot({0.5f, 0.5f});
    RT(badge)->SetSizeDelta({48, 48});
    RT(badge)->SetAnchoredPosition({-24, -24});  // wholly inside the corner, on screen
    // Keeps a layout group on the parent from placing the badge as one of its items, which would
    // override the corner position.
    badge->AddComponent<LayoutElement>()->ignoreLayout = true;
    Image* dot = SlicedImage(badge, "UI/Kit/Badge/Dot");
    dot->SetRaycastTarget(false);
    return dot;
}

}  // namespace ashvale
