#pragma once
// An action button of the equipment page with a price: its name, and under it the price
// with the gold or crystal picture. The price turns red while the balance does not cover it;
// a status names what the button does, or why it is off. A red dot on its corner asks for
// the player's attention.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/ui_catalogue.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {

namespace kit {
class Box;
}

class PayButtonUiView : public engine::Component {
  public:
    enum class PayButtonStatus {
        Available = 0,
        Action = 1,
        NotAcquired = 2,
        Lock = 3,
        Undeveloped = 4,
        Interpreted = 5,
        MaxLevel = 6,
        MaxRare = 7,
        LevelNotEnough = 8,
    };
    static constexpr engine::Color kShortColor{1, 0.3f, 0.3f, 1};

    // The name while the button can be pressed, and while its action runs.
    TextKey defaultName{};
    TextKey action{};
    std::string coin, crystal;  // price pictures
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> costGo;
    engine::Ref<engine::Image> costIcon;
    engine::Ref<engine::Text> costValue;
    engine::Ref<engine::GameObject> redPoint;

    // Dresses the column `face` as a kit button as tall as the kit's buttons, whose face the
    // column's children fill (the kit's centred label removed); the ad button shares it.
    static engine::Button* FaceColumn(kit::Box& face, UiKit::ButtonStyle style);

    // A new button named `name` under `parent` (a row or column), its parts bound.
    static PayButtonUiView* Build(kit::Box& parent, const std::string& name, TextKey defaultName,
                                  TextKey action);

    // Replaces every click listener with this one.
    void SetAction(std::function<void()> onClick);
    void SetPay(std::int32_t price, bool crystal);
    void SetStatus(PayButtonStatus status, std::int32_t level = 0);
    void SetRedPointShow(bool on);

    PayButtonStatus status() const { return status_; }
    std::int32_t price() const { return price_; }
    bool priceInCrystal() const { return isCrystal_; }
    bool redPointShown() const { return redPoint && redPoint->activeSelf(); }
    // Whether the balance is short of the price (the price shows red).
    bool Short() const;

  protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override { languageChanged_.Disconnect(); }

  private:
    void ShowName();
    PayButtonStatus status_ = PayButtonStatus::Available;
    std::int32_t level_ = 0;
    bool isCrystal_ = false;
    std::int32_t price_ = 0;
    engine::Connection languageChanged_;
};

}  // namespace ashvale
