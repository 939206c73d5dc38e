/*
 * Keeps a table of 32 layer names and uses it to turn names into numbers, numbers into names and
 * lists of names into bit masks. The built-in names are filled in during static initialisation. A
 * reset fills them in again and drops whatever Define added.
 */
#include "engine/core/layers.h"

#include <array>
#include <stdexcept>

#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
// Built on first use, so initialisers that run early find the table ready.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        return n;
    }();
    return names;
}
void Builtins() {
    auto& n = Names();
    n.fill({});
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}
const StaticReset reset{"LayerMask", [] { LayerMask::Reset(); }};
const bool initialised = (Builtins(), true);
}  // namespace

void LayerMask::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount)
        throw std::out_of_range("LayerMask::Define: layer " + std::to_string(layer) +
                                " outside 0..31");
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this check an empty name would match one of
    // them.
    if (name.empty()) return -1;
    auto& n = Names();
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (n[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (auto name : names) {
        int l = NameToLayer(name);
        // The shift is unsigned so that layer 31 fits. "Default" and "UI" give 1 | 32 = 33.
        if (l >= 0) mask |= 1u << l;
    }
    return static_cast<int>(mask);
}

void LayerMask::Reset() {
    Builtins();
}

}  // namespace ashvale::engine
