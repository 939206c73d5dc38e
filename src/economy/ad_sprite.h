#pragma once
// The flying ad sprite: every 120 s (real time) a small sprite flies across the battle; a tap
// opens a window with a box of gold, soul or crystals sized by the hero's talents, taken for
// free or for a rewarded ad ("adelf"). The first box ever is gold and free; later boxes are
// free (half the gold) with a falling chance, else they need an ad. The manager draws and
// grants the boxes and keeps their counts in the save; the sprite and the window only show.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/notice.h"
#include "foundation/shell/popup_base.h"

namespace ashvale {

struct AdBox {
    std::int32_t Gold = 0, Soul = 0, Crystal = 0;
    bool IsAd = false;
};

class AdSpriteManager : public engine::Component {
  public:
    static constexpr const char* kPlacement = "adelf";
    static constexpr double kIntervalSeconds = 120;
    static constexpr const char* kLastTimeKey = "AdSprite_LastTime";
    static constexpr const char* kGotCountKey = "AdSprite_GotCount";
    static constexpr const char* kFreeBoxCountKey = "AdSprite_FreeBoxCount";

    // Raised after every box taken (the quest chain counts it).
    static engine::Event<> OnBoxOpened;

    // Boxes taken, and free boxes since the last ad box.
    static std::int32_t GotCount();
    static std::int32_t FreeBoxCount();
    // The box value of a talent score: 800 up to a score of 100, then a curve that starts at
    // 350 and grows without bound (kept finite here).
    static float BoxValue(float score);
    // Draws the box at the tap and stores the free-box count.
    static AdBox GetBox();
    // Pays the box, counts it and saves at once, then tells the player and raises OnBoxOpened.
    static void GetBonus(const AdBox& box, bool doubled, Notice* notice);

    // Flies the sprite now (the timer's step).
    void FlyAdSprite();

  protected:
    void Start() override;
    void OnDestroy() override { timer_.Kill(); }

  private:
    engine::Tween timer_;
};

// The window of a box: its amounts and the get button, or the ad button for an ad box. The box
// is granted once, by whichever of the two comes first.
class AdBonusWnd : public PopupBase, public INavigationWindow {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Ad Bonus Wnd";
    static void RegisterTemplate();

    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> goldNameTxt, goldValueTxt, soulNameTxt, soulValueTxt, crystalNameTxt,
        crystalValueTxt;
    engine::Ref<engine::GameObject> goldArea, soulArea, crystalArea;
    engine::Ref<engine::Button> getBtn, adBtn;
    engine::Ref<engine::RectTransform> particle;

    // Instantiates the template; the caller opens it on the modal layer.
    static AdBonusWnd* Create(const AdBox& box);

    void Init(const AdBox& box);
    void UpdateUi();
    void OnGetClick();
    void ShowAd();
    void OnAdsFinish(const std::string& placement);
    bool Granted() const { return granted_; }
    const AdBox& Box() const { return box_; }
    // What the player is told of the grant (the game's windows unless a test replaces it).
    void SetNotice(std::shared_ptr<Notice> notice) { notice_ = std::move(notice); }

    bool IsCanBack() const override { return false; }
    void Close() override { PopupBase::Close(); }
    using PopupBase::Close;

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Grant();
    AdBox box_;
    bool granted_ = false;
    bool pushed_ = false;
    std::shared_ptr<Notice> notice_;
    engine::ScopedConnection adsFinish_;
};

// The sprite: a button that flies across its parent in 10 s, bobbing, and opens the window of a
// box when tapped.
class AdSprite : public engine::Component {
  public:
    static constexpr float kFlightSeconds = 10;
    static constexpr float kMargin = 256;
    static constexpr float kBob = 100;
    static constexpr const char* kSpritePath = "UI/AdSprite/Sprite";

    static engine::Ref<AdSprite> Instance;
    engine::Ref<engine::Button> btn;

    // Builds the hidden sprite under `parent` (the battle panel) and makes it the instance.
    static AdSprite* Build(engine::Transform* parent);

    void FlyAnim(float fromX, float toX);
    void FlyAnimLeftToRight();
    void OnClick();
    void OpenBonusWindow();
    void Bob(float t);
    void Hide();
    bool Flying() const { return gameObject()->activeSelf(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    float baseHeight_ = 0;
    // The panel's width after the last layout this sprite asked for.
    float laidOutWidth_ = -1;
    engine::Tween move_, bob_;
};

}  // namespace ashvale
