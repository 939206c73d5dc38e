#pragma once
// The shared reward popup: up to five rows (skill points, soul, gold, crystal, leaf) under
// "BonusPopUp_Title", an OK button and optionally an ad button that doubles the shown amounts.
// It shows and reports; it grants nothing: a caller that offers the ad double reads the
// result (ShowAd) when the popup closes, and grants the extra then.
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/popup_base.h"

namespace ashvale {

class BonusPopUp : public PopupBase, public INavigationWindow {
  public:
    // Where the templates are registered when the configuration names no path.
    static constexpr const char* kTemplatePath = "Prefabs/UI/Bonus PopUp";
    static constexpr const char* kMiniTemplatePath = "Prefabs/UI/Bonus PopUp Mini";
    static constexpr float kWidth = 700;
    static constexpr float kOneRowHeight = 500;
    static constexpr float kHeight = 770;

    // Opens the random-spirit popup after the reward (the bonus-pack window assigns it).
    static engine::Slot<void(std::int32_t count, const std::string& dropKey)> openSpiritPopUpWnd;

    // Parts set by the template. The small form has no skill-point and no leaf row.
    bool _isReusable = false;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> skpArea, soulArea, goldArea, crystalArea, leafArea;
    engine::Ref<engine::Text> skpName, skpValue, skpDesc;
    engine::Ref<engine::Text> soulName, soulValue, goldName, goldValue;
    engine::Ref<engine::Text> crystalName, crystalValue, leafName, leafValue;
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::Button> oKBtn, adBtn;
    engine::Ref<engine::Text> oKText;
    // Played at every fill: the panel pops in.
    engine::Ref<engine::RectTransform> particle;

    // Instantiates the template at the configuration's `bonusPopup` (`bonusPopupMini`) path and
    // fills it; the caller opens it, as a rule with Modal::Open(window, false, true). Throws
    // std::logic_error when no template is registered at that path.
    static engine::GameObject* Create(std::int32_t skillPoints, std::int32_t soul,
                                      std::int32_t gold, std::int32_t crystal, std::int32_t leaf,
                                      bool doubled, bool withAdButton, const std::string& adKey);
    static engine::GameObject* CreateMini(std::int32_t skillPoints, std::int32_t soul,
                                          std::int32_t gold, std::int32_t crystal,
                                          std::int32_t leaf, bool doubled, bool withAdButton,
                                          const std::string& adKey);

    void Init(std::int32_t skillPoints, std::int32_t soul, std::int32_t gold, std::int32_t crystal,
              std::int32_t leaf, bool doubled, bool withAdButton, const std::string& adKey);
    // OK closes with the current result, then opens the random-spirit popup.
    void SetCloseBtnOpenSpiritWnd(std::int32_t count, const std::string& dropKey);
    void UpdateUi(bool doubled);
    // A finished ad of this popup's placement doubles the rows and sets the result ShowAd.
    void OnAdsFinish(const std::string& placement);
    void ShowAd(const std::string& placement);

    const std::string& AdKey() const { return adKey_; }
    bool IsDoubled() const { return doubled_; }

    bool KeepAlive() override { return _isReusable; }
    bool IsCanBack() const override { return false; }
    void Close() override { PopupBase::Close(); }
    using PopupBase::Close;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static engine::GameObject* CreateFrom(bool mini, std::int32_t skillPoints, std::int32_t soul,
                                          std::int32_t gold, std::int32_t crystal,
                                          std::int32_t leaf, bool doubled, bool withAdButton,
                                          const std::string& adKey);
    void PlayFill();
    std::int32_t skp_ = 0, soul_ = 0, gold_ = 0, crystal_ = 0, leaf_ = 0;
    std::string adKey_;
    bool doubled_ = false;
    // What a live popup holds; a copy (Instantiate) starts without it.
    struct Live {
        engine::ScopedConnection adsFinish;
        engine::Tween pop;
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) { return *this; }
    } live_;
};

// Registers the two reward-popup templates with Resources under their default paths (the
// shipped configuration's paths, without their extension, name the same). The game's start-up
// calls it beside the shell's templates, again after a reset of the resources.
class EconomyTemplates {
  public:
    static void Register();
};

}  // namespace ashvale
