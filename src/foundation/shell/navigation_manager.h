#pragma once
// The back-key stack. Closable windows push themselves when enabled and pop when disabled;
// the back key (Escape, Android back) closes the top window when it allows it, and with no
// window open asks whether to quit.
#include <cstddef>

#include "engine/core/component.h"

namespace ashvale {

class INavigationWindow {
  public:
    virtual ~INavigationWindow() = default;
    // May the back key close this window now.
    virtual bool IsCanBack() const = 0;
    virtual void Close() = 0;
};

class NavigationManager : public engine::Component {
  public:
    static void Push(INavigationWindow* window);
    // Removes the window's own entry (the topmost, if it was pushed more than once), wherever
    // it stands: a window closed under a popup must not take the popup's entry with it.
    // Nothing when the window is not on the stack.
    static void Pop(INavigationWindow* window);
    // Closes the top window when it allows it; with an empty stack opens the quit question.
    static void Back();
    static void ShowQuitConfirm();

    static std::size_t Count();
    // The top window, or null (entries whose component is gone count as absent).
    static INavigationWindow* Top();
    static void Reset();

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace ashvale
