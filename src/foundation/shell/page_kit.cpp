/*
 * Builds UI objects as nested boxes over the engine's layout groups. A Box is a light handle on
 * one game object: its builder calls create a child, attach a group or widget, and return a new
 * Box or the widget for further building. Sizes are kept in the child's LayoutElement and margins
 * in the group, so a box must become a column or row before it is padded or given children. Frame
 * and Page::Window combine these pieces into a hidden, titled window. LocalizedText and
 * BackKeyWindow act later, at run time: one rereads its key when the language changes, the other
 * joins and leaves the navigation stack with its object.
 */
#include "foundation/shell/page_kit.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"

namespace ashvale::kit {
using namespace engine;

namespace {
// The cast is unchecked, so the object must have been created with a RectTransform as its
// transform, as TemplateRoot does.
RectTransform* RectOf(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

void ApplyStyle(engine::Text* t, const TextStyle& s) {
    t->SetFontSize(s.size);
    t->SetColor(s.color);
    t->SetAlignment(s.align);
    t->SetBold(s.bold);
    t->SetLineSpacing(s.lineSpacing);
    t->SetHorizontalOverflow(s.wrap ? engine::Text::Overflow::Wrap
                                    : engine::Text::Overflow::Overflow);
    // Texts stay out of hit testing, so a tap on the words reaches the button or row that holds
    // them.
    t->SetRaycastTarget(false);
}

// Adds a group without looking for an existing one, so a box is made a column or a row once. The
// cast on one branch gives the conditional a common type, since the two group classes do not
// convert to each other.
HorizontalOrVerticalLayoutGroup* Group(GameObject* go, bool vertical, float spacing) {
    HorizontalOrVerticalLayoutGroup* g =
        vertical
            ? static_cast<HorizontalOrVerticalLayoutGroup*>(go->AddComponent<VerticalLayoutGroup>())
            : go->AddComponent<HorizontalLayoutGroup>();
    g->spacing = spacing;
    // The group sets its children's sizes from their layout elements, which is how Size and Grow
    // take effect.
    g->childControlWidth = true;
    g->childControlHeight = true;
    // Children take their own height, centred in a row, and one that should grow says so
    // (Grow). Widths follow the children's layout elements (Box::Child).
    g->childForceExpandWidth = false;
    g->childForceExpandHeight = false;
    g->childAlignment = vertical ? TextAnchor::UpperCenter : TextAnchor::MiddleLeft;
    return g;
}
}  // namespace

// Only the first mark is replaced: "{1} of {1}" with "5" gives "5 of {1}". A text with several
// different marks is filled by one call for each.
std::string FillIn(std::string text, std::string_view mark, const std::string& value) {
    const auto at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

// ---- LocalizedText, BackKeyWindow ---------------------------------------------------------

void LocalizedText::Bind(TextKey key, Format format) {
    key_ = key;
    format_ = std::move(format);
    // Bound again (a sign-in button's key follows the state): still one listener.
    changed_.Disconnect();
    Listen();
    // Shows the text at once. If the component woke when it was added, its key was still empty and
    // OnEnable had nothing to show.
    Refresh();
}

// The listener captures this, so it has to be disconnected before the component goes, which
// OnDestroy does. Disabling does not disconnect it, and that keeps hidden labels up to date.
void LocalizedText::Listen() {
    changed_ = LocalizationManager::OnLanguageChange.Connect(this, [this] { Refresh(); });
}

void LocalizedText::OnEnable() {
    // A copy (a window opened from its template) starts without the listener its original has.
    if (!changed_.Connected() && !key_.key.empty()) Listen();
    Refresh();
}

void LocalizedText::Refresh() {
    // Without a key or a manager the text keeps what it shows; a later OnEnable or language change
    // tries again.
    if (key_.key.empty() || !LocalizationManager::Instance()) return;
    auto* t = GetComponent<engine::Text>();
    if (!t) return;
    std::string s = Localize::Txt(key_.key);
    // The format runs again at each refresh, so whatever it captures must stay valid as long as
    // the label lives.
    t->SetText(format_ ? format_(s) : std::move(s));
}

// pushed_ pairs each push with one pop, so a repeated enable cannot put the window on the stack
// twice.
void BackKeyWindow::OnEnable() {
    if (pushed_) return;
    NavigationManager::Push(this);
    pushed_ = true;
}

// Close only deactivates the object and the pop follows from here, so the window leaves the stack
// the same way whether the back key or a caller hid it.
void BackKeyWindow::OnDisable() {
    if (!pushed_) return;
    NavigationManager::Pop(this);
    pushed_ = false;
}

// ---- Box ------------------------------------------------------------------------------------

RectTransform* Box::rect() const {
    return RectOf(go_);
}

// The parent's group is looked up once, when the child is made. Turning the box into a column
// afterwards gives its earlier children no layout element.
GameObject* Box::Child(const std::string& name) {
    GameObject* go = CreateUiObject(name, go_->transform());
    // Outside a group a child fills its box; Pin and Layer place their own. Inside one it
    // takes the room it is given across a column and shares what is left along a row, until
    // a fixed size (Size, Width) says otherwise.
    if (!go_->GetComponent<HorizontalOrVerticalLayoutGroup>())
        RectOf(go)->Stretch();
    else
        go->AddComponent<LayoutElement>()->flexibleWidthValue = 1;
    return go;
}

// Child, Size, Grow and FillAcross all write to one shared element, so a later call adjusts the
// earlier values.
LayoutElement* Box::Element() {
    auto* e = go_->GetComponent<LayoutElement>();
    return e ? e : go_->AddComponent<LayoutElement>();
}

// The axes are independent: Height(96) arrives as Size(-1, 96) and leaves the width alone. Only
// negative values are skipped; 0 is a real size.
Box& Box::Size(float width, float height) {
    LayoutElement* e = Element();
    if (width >= 0) {
        // The minimum equals the preferred width so that a crowded group cannot squeeze the box,
        // and the flexible width given by Child goes back to 0 so that spare room does not widen
        // it.
        e->preferredWidthValue = width;
        e->minWidthValue = width;
        e->flexibleWidthValue = 0;
    }
    // The flexible height is left as it is: Child does not set one, and an earlier Grow in a
    // column stays in force.
    if (height >= 0) {
        e->preferredHeightValue = height;
        e->minHeightValue = height;
    }
    // Outside a group the size is the rect's own.
    if (width >= 0) rect()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
    if (height >= 0) rect()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
    return *this;
}

Box& Box::Grow(float weight) {
    // Along the group that holds it only: a cell that grows in a row does not make the row
    // grow in its column.
    LayoutElement* e = Element();
    Transform* parent = go_->transform()->parent();
    const bool inRow = parent && parent->gameObject()->GetComponent<HorizontalLayoutGroup>();
    const bool inColumn = parent && parent->gameObject()->GetComponent<VerticalLayoutGroup>();
    // In a row only the width gets the weight, in a column only the height. With no group around
    // it both flags are false, so both axes get it.
    if (inRow || !inColumn) e->flexibleWidthValue = weight;
    if (inColumn || !inRow) e->flexibleHeightValue = weight;
    return *this;
}

// Sets the axis that Grow leaves alone: height in a row, width in a column. In a column Child has
// already given that width, so the call matters there after a fixed Width.
Box& Box::FillAcross() {
    LayoutElement* e = Element();
    Transform* parent = go_->transform()->parent();
    if (parent && parent->gameObject()->GetComponent<HorizontalLayoutGroup>())
        e->flexibleHeightValue = 1;
    else
        e->flexibleWidthValue = 1;
    return *this;
}

// Does nothing on a box without a group, so it comes after AsColumn or AsRow. Fractions are cut
// off: 12.7 becomes 12.
Box& Box::Padding(float left, float right, float top, float bottom) {
    if (auto* g = go_->GetComponent<HorizontalOrVerticalLayoutGroup>())
        g->padding = RectOffset{static_cast<int>(left), static_cast<int>(right),
                                static_cast<int>(top), static_cast<int>(bottom)};
    return *this;
}

Box& Box::Align(TextAnchor a) {
    if (auto* g = go_->GetComponent<HorizontalOrVerticalLayoutGroup>()) g->childAlignment = a;
    return *this;
}

Box& Box::Spacing(float gap) {
    if (auto* g = go_->GetComponent<HorizontalOrVerticalLayoutGroup>()) g->spacing = gap;
    return *this;
}

Box& Box::Overlaps() {
    auto* m = go_->GetComponent<LayoutMark>();
    (m ? m : go_->AddComponent<LayoutMark>())->overlaps = true;
    return *this;
}

Box& Box::AsColumn(float spacing) {
    Group(go_, true, spacing);
    return *this;
}

Box& Box::AsRow(float spacing) {
    Group(go_, false, spacing);
    return *this;
}

// The child is sized by this box's group first and then gets a group of its own for its children.
Box Box::Column(const std::string& name, float spacing) {
    Box b(page_, Child(name));
    return b.AsColumn(spacing);
}

Box Box::Row(const std::string& name, float spacing) {
    Box b(page_, Child(name));
    return b.AsRow(spacing);
}

Box Box::Card(const std::string& name, float spacing) {
    Box b = Column(name, spacing);
    // The card's face is only a picture and does not take taps itself.
    UiKit::Card(b.go())->SetRaycastTarget(false);
    b.Padding(theme::Gap::Large, theme::Gap::Large, theme::Gap::Medium, theme::Gap::Medium);
    return b;
}

Box Box::ScrollList(const std::string& name, float height, float spacing) {
    ScrollRect* scroll = CreateScrollView(name, go_->transform(), true);
    Box view(page_, scroll->gameObject());
    if (height > 0)
        view.Height(height);
    else
        view.Grow();
    // The view was not made by Child, so the share of the width that Child would give is set here.
    view.Element()->flexibleWidthValue = 1;
    GameObject* content = scroll->content->gameObject();
    Box list(page_, content);
    list.AsColumn(spacing);
    // Makes the content as tall as its rows ask for, so the scroll range follows as rows come and
    // go.
    auto* fit = content->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    UiKit::AddScrollbar(scroll);
    return list;
}

Box Box::Layer(const std::string& name, float inset) {
    GameObject* go = CreateUiObject(name, go_->transform());
    // With the layout ignored below, the stretch holds even when this box is a column or a row.
    RectOf(go)->Stretch(inset, inset, inset, inset);
    go->AddComponent<LayoutElement>()->ignoreLayout = true;
    return Box(page_, go);
}

Box Box::Pin(const std::string& name, Vector2 anchor, Vector2 centre, Vector2 size) {
    GameObject* go = CreateUiObject(name, go_->transform());
    RectTransform* rt = RectOf(go);
    // With both anchors on one point the rect does not stretch with its parent, so the size delta
    // is the size itself, and the middle pivot makes the position that of the centre.
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    go->AddComponent<LayoutElement>()->ignoreLayout = true;
    return Box(page_, go);
}

Box Box::Space(const std::string& name, float height) {
    Box b(page_, Child(name));
    return b.Height(height);
}

engine::Text* Box::Text(const std::string& name, TextStyle style) {
    auto* t = Child(name)->AddComponent<engine::Text>();
    ApplyStyle(t, style);
    return t;
}

engine::Text* Box::Label(const std::string& name, TextKey key, TextStyle style,
                         LocalizedText::Format format) {
    engine::Text* t = Text(name, style);
    t->gameObject()->AddComponent<LocalizedText>()->Bind(key, std::move(format));
    return t;
}

ButtonParts Box::Button(const std::string& name, TextKey key, UiKit::ButtonStyle style,
                        float fontSize) {
    GameObject* go = Child(name);
    engine::Button* b = UiKit::MakeButton(go, style, fontSize);
    engine::Text* label = UiKit::LabelOf(b);
    // A long label runs past the button's edge on one line instead of wrapping.
    label->SetHorizontalOverflow(engine::Text::Overflow::Overflow);
    label->gameObject()->AddComponent<LocalizedText>()->Bind(key);
    Box(page_, go).Height(theme::Height::Button);
    return {b, label};
}

engine::Toggle* Box::Switch(const std::string& name, TextKey key, TextStyle style) {
    Box row = Row(name, theme::Gap::Small);
    row.Height(theme::Height::Row);
    // The whole row takes the tap; its transparent face is the toggle's target.
    auto* face = row.go()->AddComponent<Image>();
    face->SetColor(Color{0, 0, 0, 0});
    // The label takes what the switch leaves, so switches line up from row to row.
    Box label(page_, row.Label("Label", key, style)->gameObject());
    // A preferred width of 0 hides the text's own length from the row, so the label's width comes
    // only from the room left over, whatever the language.
    label.Grow();
    label.Element()->preferredWidthValue = 0;
    GameObject* track = row.Child("Switch");
    Box(page_, track).Size(theme::Width::Switch, theme::Height::Switch);
    Image* on = UiKit::SwitchFace(track);
    // Comes after SwitchFace, since the Image must already be on the track. With it out of hit
    // testing, the tap falls through to the row's face.
    track->GetComponent<Image>()->SetRaycastTarget(false);
    // The switch shows the state; the row is what a finger presses.
    auto* toggle = row.go()->AddComponent<engine::Toggle>();
    toggle->targetGraphic = face;
    toggle->graphic = on;
    // The graphic was attached to a toggle that already had a state, so its visibility is matched
    // by hand.
    on->SetEnabled(toggle->isOn());
    return toggle;
}

engine::Slider* Box::Slider(const std::string& name, TextKey key, float min, float max) {
    Box row = Row(name, theme::Gap::Medium);
    row.Height(theme::Height::Row);
    engine::Text* title = row.Label("Title", key, {.bold = true});
    Box(page_, title->gameObject()).Grow();
    GameObject* go = row.Child("Slider");
    // The slider keeps this width and the title takes the rest: in a row 1000 wide, 580 less the
    // gap.
    Box(page_, go).Size(420, theme::kMinTap);
    engine::Slider* s = UiKit::MakeSlider(go);
    s->SetMinValue(min);
    s->SetMaxValue(max);
    return s;
}

engine::Image* Box::Picture(const std::string& name, const std::string& path, int width,
                            int height) {
    return UiKit::Picture(Child(name), path, width, height);
}

// Made without a parent; the centre anchors start to matter once it is placed under another rect.
GameObject* TemplateRoot(const std::string& name, Vector2 size) {
    GameObject* root = GameObject::Create<RectTransform>(name);
    auto* rt = RectOf(root);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition({0, 0});
    return root;
}

// ---- Page -----------------------------------------------------------------------------------

Page::Page(std::string name, Transform* parent)
    : name_(std::move(name)), root_(this, CreateUiObject(name_, parent)) {
    // The initialiser of root_ reads name_, not the parameter already moved from. This relies on
    // name_ being declared before root_ in the class.
    root_.rect()->Stretch();
}

// Keeps the given root's rect as it is. The root box, and each box built from it, stores this
// page's address, so the page has to stay in place while they use page().
Page::Page(std::string name, GameObject* root) : name_(std::move(name)), root_(this, root) {}

WindowParts Page::Window(const std::string& name, TextKey title, Vector2 size, bool backKey) {
    GameObject* root = CreateUiObject(name, root_.go()->transform());
    // Hidden before anything wakes: a window joins the back stack when it is shown.
    root->SetActive(false);
    RectOf(root)->Stretch();
    root->AddComponent<LayoutElement>()->ignoreLayout = true;
    UiKit::Dim(root)->SetRaycastTarget(true);  // takes the taps meant for the page below
    if (backKey) root->AddComponent<BackKeyWindow>();
    Box layer(this, root);
    // The ribbon below follows the panel's width up to a limit: a panel 800 wide gets 600, and
    // from 920 on it stays at 720.
    Box frame = layer.Pin("Panel", {0.5f, 0.5f}, {0, 0}, size);
    // As wide as the frame allows, clear of a close button on its corner.
    FrameParts parts =
        Frame(frame, {.ribbonWidth = std::min(size.x - 200, 720.0f), .title = title});
    return {root, frame, parts.body, parts.title};
}

FrameParts Frame(Box& panel, const FrameStyle& style) {
    Image* face = UiKit::Panel(panel.go());
    // When takesTaps is off, the face stays as UiKit::Panel made it; nothing is switched off here.
    if (style.takesTaps) face->SetRaycastTarget(true);
    Box ribbon = panel.Pin(style.ribbonName, {0.5f, 1}, {0, style.ribbonTop},
                           {style.ribbonWidth, theme::Height::Ribbon});
    // Siblings are drawn in order, so the body and any pinned button come out above the ribbon.
    ribbon.go()->transform()->SetAsFirstSibling();
    engine::Text* t = UiKit::Ribbon(ribbon.go(), theme::FontSize::Title);
    if (style.oneLineTitle) t->SetHorizontalOverflow(Text::Overflow::Overflow);
    // Without a key no LocalizedText is attached, so a title written by the caller is not
    // overwritten on a language change.
    if (!style.title.key.empty()) t->gameObject()->AddComponent<LocalizedText>()->Bind(style.title);
    Box body = panel.Layer("Body").AsColumn(style.gap);
    // The top margin counts from the panel's edge and allows for the ribbon's full height,
    // although its upper part stands above that edge. Lowering ribbonTop eats into this gap unless
    // underRibbon grows too.
    body.Padding(theme::Gap::Window, theme::Gap::Window, theme::Height::Ribbon + style.underRibbon,
                 theme::Gap::Window);
    return {body, t};
}

// Has to throw on every path: the Bind templates use the pointer right after their check and rely
// on this call not returning.
void Page::Fail(const char* field, const std::string& why) const {
    throw std::logic_error("page '" + name_ + "': field '" + field + "': " + why);
}

Button* WindowParts::CloseButton() {
    // The centre sits 30 left of and 30 below the top right corner. The button is added after the
    // ribbon and body, so it is drawn over them.
    return UiKit::CloseButton(
        frame.Pin("Close", {1, 1}, {-30, -30}, {theme::Width::Close, theme::Width::Close}).go());
}

}  // namespace ashvale::kit
