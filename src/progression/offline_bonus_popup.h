#pragma once
// The offline bonus window: the time away (and the eight-hour tip), the drawn story, the gold,
// experience and soul granted, and the ad that grants them once more. It shows what
// OfflineBonusManager granted and asks it for the ad double; it holds no rule of its own.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"

namespace ashvale {

class OfflineBonusPopup : public engine::Component, public INavigationWindow {
  public:
    engine::Ref<engine::Text> descTime, descLimit, descStory;
    engine::Ref<engine::Text> goldText, goldBonusText, expText, expBonusText, soulText,
        soulBonusText;
    engine::Ref<engine::GameObject> soulArea, goldBonusArea, expBonusArea, soulBonusArea;
    engine::Ref<engine::Button> adsButton, okButton;

    bool isDoubled = false;

    static void RegisterTemplates();
    static OfflineBonusPopup* Build(engine::GameObject* root);

    void OnAdsClick();
    void OnOkClick();
    void OnAdsFinished(const std::string& placement);

    // The back key never closes it.
    bool IsCanBack() const override { return false; }
    void Close() override {}

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Fill();
    void ShowDoubled();
    bool pushed_ = false;
};

}  // namespace ashvale
