#pragma once
// The page kit: how a page is built. A page reads top to bottom as its layout: columns, rows,
// cards and scroll lists over the engine's layout groups; labels bound to a UI text key that
// follow a language change by themselves; buttons that hand back their label; windows that
// the back key closes; and controller fields bound so that a builder mistake stops the build
// with the page's and the field's name instead of showing a silent blank. Absolute placement
// (`Pin`) is for pictures that really need it.
//
//   kit::Page page("Title Page", canvas->transform());
//   kit::Box buttons = page.root().Pin("Buttons", {0.5f, 0}, {0, 512}, {640, 656}).AsColumn();
//   page.Bind("newGameBtn", c->newGameBtn,
//             buttons.Button("New Game Btn", ui_text::TitleNewGame, Style::Confirm).button);
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/ui_catalogue.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/shell/ui_theme.h"

namespace ashvale::kit {

// A text shown from a UI text key. It refreshes on every language change, hidden or not, and
// when it is shown; `format` (optional) turns the key's text into what is shown.
class LocalizedText : public engine::Component {
  public:
    using Format = std::function<std::string(const std::string&)>;
    void Bind(TextKey key, Format format = {});
    void Refresh();
    TextKey key() const { return key_; }

  protected:
    void OnEnable() override;
    void OnDestroy() override { changed_.Disconnect(); }

  private:
    void Listen();
    TextKey key_{};
    Format format_;
    engine::Connection changed_;
};

// `text` with its first `mark` (a UI text's "{1}") replaced by `value`; unchanged without one.
std::string FillIn(std::string text, std::string_view mark, const std::string& value);

// What the layout check is told about a widget.
class LayoutMark : public engine::Component {
  public:
    // Drawn over its siblings on purpose (a badge, a picture behind the content).
    bool overlaps = false;
};

// A window the back key closes: it joins the back stack while shown.
class BackKeyWindow : public engine::Component, public INavigationWindow {
  public:
    bool IsCanBack() const override { return true; }
    void Close() override { gameObject()->SetActive(false); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool pushed_ = false;
};

struct TextStyle {
    float size = theme::FontSize::Body;
    engine::Color color = theme::Ink::Dark;
    engine::TextAnchor align = engine::TextAnchor::MiddleLeft;
    bool bold = false;
    // Off: one line that never wraps (labels of controls); the layout check then asks for
    // its whole width.
    bool wrap = true;
    float lineSpacing = 1;
};

struct ButtonParts {
    engine::Button* button;
    engine::Text* label;
};

class Page;

// A placed UI object of a page, and the builder of its children.
class Box {
  public:
    Box(Page* page, engine::GameObject* go) : page_(page), go_(go) {}
    engine::GameObject* go() const { return go_; }
    engine::RectTransform* rect() const;
    Page& page() const { return *page_; }

    // Its size inside the row or column that holds it (-1 leaves that axis to the content).
    Box& Size(float width, float height);
    Box& Height(float height) { return Size(-1, height); }
    Box& Width(float width) { return Size(width, -1); }
    // Takes a share of the room its row or column has left.
    Box& Grow(float weight = 1);
    // Takes the whole room across the group that holds it (a tab as tall as its bar).
    Box& FillAcross();
    // Inner margins of the group on this box.
    Box& Padding(float left, float right, float top, float bottom);
    Box& Padding(float all) { return Padding(all, all, all, all); }
    Box& Align(engine::TextAnchor a);
    // The gap between the children of the group on this box.
    Box& Spacing(float gap);
    Box& Overlaps();

    // Groups: a new child laid out in a column or a row, or this box made one.
    Box Column(const std::string& name, float spacing = theme::Gap::Medium);
    Box Row(const std::string& name, float spacing = theme::Gap::Medium);
    Box& AsColumn(float spacing = theme::Gap::Medium);
    Box& AsRow(float spacing = theme::Gap::Medium);
    // A paper card laid out as a column with the window gap inside.
    Box Card(const std::string& name, float spacing = theme::Gap::Small);
    // A vertical scroll view of `height` (or growing in its column when 0); the returned box
    // is its content, a column as tall as its rows.
    Box ScrollList(const std::string& name, float height = 0, float spacing = theme::Gap::Medium);
    // A child stretched over this box, outside the layout (a backdrop, a layer of windows).
    Box Layer(const std::string& name, float inset = 0);
    // A child of a fixed size whose centre sits at `centre` from `anchor` of this box.
    Box Pin(const std::string& name, engine::Vector2 anchor, engine::Vector2 centre,
            engine::Vector2 size);
    // An empty child that only takes room.
    Box Space(const std::string& name, float height);

    engine::Text* Label(const std::string& name, TextKey key, TextStyle style = {},
                        LocalizedText::Format format = {});
    // A text the controller fills (numbers, times, a device code).
    engine::Text* Text(const std::string& name, TextStyle style = {});
    ButtonParts Button(const std::string& name, TextKey key, UiKit::ButtonStyle style,
                       float fontSize = theme::FontSize::Button);
    // A row that is one toggle: its label, and the switch at its end.
    engine::Toggle* Switch(const std::string& name, TextKey key, TextStyle style = {});
    // A titled slider row.
    engine::Slider* Slider(const std::string& name, TextKey key, float min, float max);
    engine::Image* Picture(const std::string& name, const std::string& path, int width = 0,
                           int height = 0);

  private:
    engine::GameObject* Child(const std::string& name);
    engine::LayoutElement* Element();
    Page* page_;
    engine::GameObject* go_;
};

// How a framed panel is dressed: the wooden panel on parchment, the title ribbon across its
// top edge, the body column under the ribbon.
struct FrameStyle {
    float ribbonWidth;
    float ribbonTop = -10;  // the ribbon's centre below the panel's top edge
    const char* ribbonName = "Ribbon";
    TextKey title{};                 // bound to the ribbon when set; else the caller writes it
    bool oneLineTitle = false;       // a caller's long title stays on the ribbon, smaller
    bool takesTaps = true;           // the panel keeps taps from what lies under it
    float gap = theme::Gap::Medium;  // between the body's children
    float underRibbon = theme::Gap::Medium;
};
struct FrameParts {
    Box body;
    engine::Text* title;
};
// Dresses `panel` as a framed window; the ribbon comes first among its children.
FrameParts Frame(Box& panel, const FrameStyle& style);

struct WindowParts {
    engine::GameObject* root;  // the dimmed full-screen layer, built hidden
    Box frame;                 // the wooden panel
    Box body;                  // a column under the title ribbon
    engine::Text* title;

    // The close button in the frame's top right corner (what it does is the caller's).
    engine::Button* CloseButton();
};

// A template's root built in code: a rect of the size, centred on what it is opened over.
engine::GameObject* TemplateRoot(const std::string& name, engine::Vector2 size);

// A page under construction: its name for messages, its root, and its bindings.
class Page {
  public:
    // A root named `name` stretched over `parent`.
    Page(std::string name, engine::Transform* parent);
    // A page on an existing root.
    Page(std::string name, engine::GameObject* root);
    const std::string& name() const { return name_; }
    Box& root() { return root_; }

    // A hidden window over the page: the dim that takes every tap, a panel of the size with
    // its title ribbon, and the body column. The back key closes it unless told otherwise.
    WindowParts Window(const std::string& name, TextKey title, engine::Vector2 size,
                       bool backKey = true);

    // Sets a controller's field; throws std::logic_error naming the page and the field when
    // the target is missing.
    template <typename T>
    void Bind(const char* field, engine::Ref<T>& ref, T* target) const {
        if (!target) Fail(field, "no target");
        ref = engine::Ref<T>(target);
    }
    // The same for the component T on the object at `path` below the root, or below `base`.
    template <typename T>
    void Bind(const char* field, engine::Ref<T>& ref, const std::string& path) const {
        Bind(field, ref, root_.go(), path);
    }
    template <typename T>
    void Bind(const char* field, engine::Ref<T>& ref, engine::GameObject* base,
              const std::string& path) const {
        engine::Transform* t = base->transform()->Find(path);
        if (!t) Fail(field, "nothing at '" + path + "'");
        T* target = t->gameObject()->template GetComponent<T>();
        if (!target) Fail(field, "no such component at '" + path + "'");
        ref = engine::Ref<T>(target);
    }
    void Bind(const char* field, engine::Ref<engine::GameObject>& ref,
              engine::GameObject* target) const {
        if (!target) Fail(field, "no target");
        ref = engine::Ref<engine::GameObject>(target);
    }

  private:
    [[noreturn]] void Fail(const char* field, const std::string& why) const;
    std::string name_;
    Box root_;
};

}  // namespace ashvale::kit
