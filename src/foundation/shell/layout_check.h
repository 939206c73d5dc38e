#pragma once
// The layout check a page's test runs over the built page: in the language shown, every text
// fits its box (a text inside a scroll view may run on along the scrolling axis), siblings do
// not overlap unless marked to (kit::LayoutMark, a layer over the whole parent, an object out
// of layout) and stay inside their group, nothing drawn runs off the screen, every tap target
// is at least theme::kMinTap in both directions, and no picture is a placeholder. Only what is
// shown counts: open a window to check it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace ashvale {

struct LayoutProblem {
    std::string page, path, language, text, what;
    // "page 'P' [Russian] P/Panel/Label "text": what".
    std::string Describe() const;
};

class LayoutCheck {
  public:
    // What is wrong with `page` as it stands (its layout brought up to date first).
    static std::vector<LayoutProblem> Inspect(engine::GameObject* page, const std::string& pageName,
                                              const std::string& language);
    // The same in each of the six served languages, switched through the localisation as a
    // player would; `settle` runs between the switch and the check (a frame, say). The first
    // language is switched back at the end.
    static std::vector<LayoutProblem> InEveryLanguage(engine::GameObject* page,
                                                      const std::string& pageName,
                                                      const std::function<void()>& settle);
    // Every problem's Describe on a line of its own; empty when there is none.
    static std::string Report(const std::vector<LayoutProblem>& problems);
};

}  // namespace ashvale
