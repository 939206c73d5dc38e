#pragma once
// Named layers 0..31 and masks of them. Layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water" and 5 "UI" always exist; the game names its own (8 and up) with Define.
#include <initializer_list>
#include <string>
#include <string_view>

namespace ashvale::engine {

class LayerMask {
  public:
    static constexpr int kLayerCount = 32;

    // Names a layer; throws std::out_of_range outside 0..31. Redefining replaces the name.
    static void Define(int layer, std::string name);
    // The layer's number, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" when it has none.
    static std::string LayerToName(int layer);
    // A mask with one bit per named layer; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
    static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && (mask & (1 << layer)) != 0;
    }
    static void Reset();
};

}  // namespace ashvale::engine
