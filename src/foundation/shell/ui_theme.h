#pragma once
// The look every page shares, in one place: ink colours, font sizes, gaps, and the standard
// heights and widths of controls. Page code names these instead of bare numbers, so a page
// built today and one built next year look alike, and a change of style is made here.
#include "engine/render/color.h"

namespace ashvale::theme {

struct Ink {
    static constexpr engine::Color Dark{0.231f, 0.165f, 0.125f, 1};  // #3B2A20 on paper
    static constexpr engine::Color Soft{0.45f, 0.33f, 0.25f, 1};     // secondary on paper
    static constexpr engine::Color Light{1, 1, 1, 1};                // on buttons, ribbons
    static constexpr engine::Color Gold{0.949f, 0.757f, 0.306f, 1};  // #F2C14E
    static constexpr engine::Color OnToast{1, 0.96f, 0.88f, 1};
    static constexpr engine::Color OnPicture{1, 1, 1, 0.9f};  // small print over art
};

// Flat paints under content.
struct Fill {
    static constexpr engine::Color Plate{0.165f, 0.102f, 0.071f, 0.38f};  // a value on the bars
    static constexpr engine::Color Shade{0.106f, 0.141f, 0.2f, 0.35f};    // dusk over art
};

struct FontSize {
    static constexpr float Title = 56;    // window ribbons
    static constexpr float Heading = 38;  // section titles
    static constexpr float Body = 36;     // running text
    static constexpr float Small = 30;    // list entries, notes
    static constexpr float Fine = 28;     // ids, times
    static constexpr float Tab = 26;      // a tab's name under its icon
    static constexpr float Button = 40;
    static constexpr float ButtonLarge = 60;  // the title page's main choices
};

struct Gap {
    static constexpr float Small = 12;
    static constexpr float Medium = 24;
    static constexpr float Large = 40;
    static constexpr float Window = 56;  // from a window's frame to its content
};

struct Height {
    static constexpr float Ribbon = 120;
    static constexpr float Button = 112;
    static constexpr float ButtonLarge = 156;
    static constexpr float Row = 96;   // a titled slider, a switch with its label
    static constexpr float Line = 56;  // one line of small print
    static constexpr float Switch = 54;
};

struct Width {
    static constexpr float Window = 960;
    static constexpr float Dialog = 880;
    static constexpr float Button = 360;
    static constexpr float ButtonWide = 640;
    static constexpr float Switch = 104;
    static constexpr float Close = 104;
};

// The smallest rectangle a finger hits reliably on the 1080 x 1920 canvas; every tap target
// of a page is at least this wide and tall.
inline constexpr float kMinTap = 96;

}  // namespace ashvale::theme
