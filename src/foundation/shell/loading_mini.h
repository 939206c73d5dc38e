#pragma once
// A small busy spinner. Display / Clear switch it; DisplayFor shows it for a while, and a
// later DisplayFor supersedes an earlier one, so only the latest call hides it.
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"

namespace ashvale {

class LoadingMini : public engine::Component {
  public:
    engine::Ref<engine::Canvas> _loadingCanvas;
    engine::Ref<engine::Animator> _animator;

    static void Display();
    static void Clear();
    // A handle on the hiding routine, or an empty one (not above 0 seconds, or no spinner).
    static engine::Coroutine DisplayFor(double seconds);
    static LoadingMini* Instance();
    bool IsShown() const;

    void Show();
    void Hide();

  protected:
    void Awake() override;

  private:
    engine::Routine HideAfter(double seconds, int token);
};

}  // namespace ashvale
