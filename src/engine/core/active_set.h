#pragma once
// The components of one kind that are enabled on active objects, in the order they became so.
// A type keeps its own set from Component::OnActiveStateChanged, so what walks them every
// frame (cameras, canvases, sprite renderers) never scans the world. Version() moves whenever
// the set changes. The world's reset empties every set (it tears down without callbacks).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace ashvale::engine {

namespace detail {
// Called by the world's reset; each set registers its own emptying once.
void OnWorldReset(std::function<void()> clear);
}  // namespace detail

template <typename T>
class ActiveSet {
  public:
    static const std::vector<T*>& Items() { return S().items; }
    static std::uint64_t Version() { return S().version; }
    static void Update(T* c, bool active) {
        State& s = S();
        auto it = std::find(s.items.begin(), s.items.end(), c);
        if (active == (it != s.items.end())) return;
        if (active)
            s.items.push_back(c);
        else
            s.items.erase(it);
        ++s.version;
    }

  private:
    struct State {
        std::vector<T*> items;
        std::uint64_t version = 1;
        State() {
            detail::OnWorldReset([this] {
                items.clear();
                ++version;
            });
        }
    };
    static State& S() {
        static State s;
        return s;
    }
};

}  // namespace ashvale::engine
