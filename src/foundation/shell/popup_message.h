#pragma once
// A one-line toast: Show puts a text up, and it goes away one second after the last Show.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ashvale {

class PopupMessage : public engine::Component {
  public:
    static constexpr double kShowSeconds = 1.0;

    static void Show(const std::string& text);
    static PopupMessage* Instance();
    bool IsShowing() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Ref<engine::GameObject> toast_;
    engine::Ref<engine::Text> text_;
};

}  // namespace ashvale
