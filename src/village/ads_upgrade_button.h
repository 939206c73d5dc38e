#pragma once
// The ad speed-up button of a running upgrade: its title, and a line naming how many minutes
// one ad takes off, read from the item selected when the line is shown.
#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

namespace ashvale {

namespace kit {
class Box;
}

class AdsUpgradeButton : public engine::Component {
  public:
    static constexpr const char* kMinutesColor = "FDECB5";

    engine::Ref<engine::Text> titleTxt, descTxt;
    engine::Ref<engine::Button> button;

    static AdsUpgradeButton* Build(kit::Box& parent, const std::string& name);

    void SetReduceTimeAction(std::function<std::int32_t()> minutes) {
        minutes_ = std::move(minutes);
    }
    void UpdateUi();

  protected:
    void Awake() override;
    void OnDestroy() override { languageChanged_.Disconnect(); }

  private:
    std::function<std::int32_t()> minutes_;
    engine::Connection languageChanged_;
};

}  // namespace ashvale
