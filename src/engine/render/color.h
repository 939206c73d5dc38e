#pragma once
// Colours as four floats in 0..1 (the form the game writes them in), with the
// "#RRGGBB" / "#RRGGBBAA" parsing rich text and tables use.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ashvale::engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // "#RRGGBB" or "#RRGGBBAA" (the '#' is required); nothing for anything else.
    static std::optional<Color> FromHex(std::string_view text);

    std::uint8_t R8() const { return To8(r); }
    std::uint8_t G8() const { return To8(g); }
    std::uint8_t B8() const { return To8(b); }
    std::uint8_t A8() const { return To8(a); }

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    static Color Lerp(const Color& x, const Color& y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }

  private:
    static std::uint8_t To8(float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

// A rectangle in pixels of the target, y growing downwards (the renderer's own space).
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
    bool operator==(const RectF&) const = default;
};

}  // namespace ashvale::engine
