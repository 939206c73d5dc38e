#pragma once
// The shared confirm dialog ("Prefabs/UI/Common Confirm Window") and its store-review form.
// Both buttons close the window first and then run the caller's action; the back key may
// close it only when it was created without a cancel action.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"

namespace ashvale {

class CommonConfirmWindow : public engine::Component, public INavigationWindow {
  public:
    using Action = std::function<void()>;
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common Confirm Window";

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> applyButton;

    // Instantiates the template (no parent) and initialises it; the caller opens it with
    // Modal::Open. Throws std::logic_error when the template is not registered.
    static CommonConfirmWindow* Create(const std::string& title, const std::string& description,
                                       Action apply = nullptr, Action cancel = nullptr);

    // Texts, buttons (apply only with an action), button texts, shows the window, and allows
    // the back key only without a cancel action.
    void Init(const std::string& title, const std::string& description, Action apply = nullptr,
              Action cancel = nullptr);
    void SetApplyAction(Action action);
    void SetCancelAction(Action action);
    void SetTitle(const std::string& text);
    void SetDesc(const std::string& text);
    void SetApplyText(const std::string& text);
    void SetCancelText(const std::string& text);
    // Shows or hides the cancel button; the back key follows the same flag.
    void ShowNoButton(bool show);

    bool IsCanBack() const override { return isCanBack_; }
    void SetIsCanBack(bool value) { isCanBack_ = value; }
    // Hides the window (destruction is the modal layer's destroy flag or the owner's).
    void Close() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    template <typename T>
    static T* CreateFrom(const std::string& path, const std::string& title,
                         const std::string& description, Action apply, Action cancel);

  private:
    static void Bind(engine::Button* button, CommonConfirmWindow* window, Action action);
    static void SetButtonText(engine::Button* button, const std::string& text);
    bool isCanBack_ = true;
};

class ReviewPopup : public CommonConfirmWindow {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/ReviewPopup";

    engine::Ref<engine::Text> resTxt;
    engine::Ref<engine::Text> resValueTxt;

    static ReviewPopup* Create(const std::string& title, const std::string& description,
                               Action apply = nullptr, Action cancel = nullptr);
    // The reward line (soul and the amount) and the review answers on the buttons.
    void SetResValueTxt(int value);
};

}  // namespace ashvale
