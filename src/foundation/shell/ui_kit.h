#pragma once
// The game's one UI style, built from the kit sprites in "UI/Kit/" (wood and parchment
// panels, chunky coloured buttons with a pressed and a greyed-out face, switches, sliders,
// scroll bars, progress bars, badges). Every window and page builds its frames and controls
// through these helpers, so they all look alike and a change of style is made here.
//
// Each helper dresses an existing UI object (made with CreateUiObject and placed by the
// caller) and returns the main component it added.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/ui_theme.h"

namespace ashvale {

class UiKit {
  public:
    // A kit sprite: its path, its size in pixels and where it is cut for nine-slice drawing.
    struct SpriteSpec {
        std::string path;
        int width, height;
        engine::Image::Border border;
    };
    // Every kit sprite (the art set in tools/art makes them at these sizes).
    static const std::vector<SpriteSpec>& Sprites();
    // The spec of one kit sprite; throws std::out_of_range for a path not in the kit.
    static const SpriteSpec& Spec(std::string_view path);

    enum class ButtonStyle { Confirm, Cancel, Neutral, Gold, Blue };
    enum class BarStyle { Green, Gold, Blue, Purple, Red, Soul };

    using Ink = theme::Ink;

    // A sliced image of a kit sprite.
    static engine::Image* SlicedImage(engine::GameObject* go, std::string_view path);
    // Wooden frame round a parchment sheet: the body of every window.
    static engine::Image* Panel(engine::GameObject* go);
    // A paper card inside a page (a list row, a section).
    static engine::Image* Card(engine::GameObject* go);
    // The square slot an icon sits in.
    static engine::Image* Slot(engine::GameObject* go);
    // The dimmed background behind windows (stretched, darker at the edges).
    static engine::Image* Dim(engine::GameObject* go);
    // The dark rounded plate of a toast.
    static engine::Image* Toast(engine::GameObject* go);
    // A wooden plank for the top and bottom bars.
    static engine::Image* Bar(engine::GameObject* go);
    // The title ribbon; its white bold title is the child "Title".
    static engine::Text* Ribbon(engine::GameObject* go, float fontSize = 58);
    // A sprite that takes no taps, stretched over its rect; rasterised at w x h when they are
    // given, else at the sprite's own size.
    static engine::Image* Picture(engine::GameObject* go, const std::string& path, int w = 0,
                                  int h = 0);
    // The same, keeping the sprite's aspect inside its rect (icons, the world map).
    static engine::Image* Icon(engine::GameObject* go, const std::string& path, int w = 0,
                               int h = 0);
    // A flat colour that takes no taps, its corners rounded by `radius`.
    static engine::Image* Paint(engine::GameObject* go, engine::Color color, float radius = 0);
    // A text in the kit's type.
    static engine::Text* Label(engine::GameObject* go, float size, engine::Color color,
                               engine::TextAnchor align, bool bold);

    // A button with a face per state (normal, pressed, disabled) and a centred white label,
    // the child "Text".
    static engine::Button* MakeButton(engine::GameObject* go, ButtonStyle style,
                                      float fontSize = 50);
    // The label MakeButton gave a button.
    static engine::Text* LabelOf(engine::Button* button);
    // The round red close button of windows.
    static engine::Button* CloseButton(engine::GameObject* go);
    // A switch: the off track, and the child "On" (the on track and knob) shown while on.
    static engine::Toggle* MakeToggle(engine::GameObject* go);
    // The switch's two tracks without the toggle (for a row that is the toggle); returns the
    // on track, the toggle's graphic.
    static engine::Image* SwitchFace(engine::GameObject* go);
    // A horizontal slider: a track, a gold fill and a knob.
    static engine::Slider* MakeSlider(engine::GameObject* go);
    // A progress bar on a dark back; set its value through the returned component.
    class ProgressBar;
    static ProgressBar* MakeProgressBar(engine::GameObject* go, BarStyle style);
    // A scroll bar along the right edge of a scroll view, showing where the content is.
    class Scrollbar;
    static Scrollbar* AddScrollbar(engine::ScrollRect* scroll);
    // A red notification dot on the top-right corner of a button or tab.
    static engine::Image* AddBadge(engine::GameObject* owner);
    // Dresses `badge` as that dot (the red-point template's root is one).
    static engine::Image* MakeBadge(engine::GameObject* badge);

    static const char* ButtonSprite(ButtonStyle style, bool pressed);
    static const char* BarSprite(BarStyle style);
};

// The fill child "Fill" spans the value's share of the bar.
class UiKit::ProgressBar : public engine::Component {
  public:
    float value() const { return value_; }
    void SetValue(float v);  // clamped to 0 .. 1
    engine::Ref<engine::RectTransform> fill;

  private:
    float value_ = 0;
};

// Sizes and moves the handle after the scroll view's content each frame.
class UiKit::Scrollbar : public engine::Component {
  public:
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> handle;
    // Hidden while everything fits in the view.
    engine::Ref<engine::GameObject> track;

  protected:
    void LateUpdate() override;
};

}  // namespace ashvale
