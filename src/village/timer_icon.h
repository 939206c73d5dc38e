#pragma once
// One item icon of the village lists (equipment and scrolls): the item's picture, its lock,
// new, equipped and not-made marks, the count-down of a running upgrade or reading, the
// selection frame and the level-up sparkle. It polls its model every frame; reading the
// remaining time also ends an operation that is due.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/page_kit.h"
#include "village/timer_item_model.h"

namespace ashvale {

class TimerIconUiView : public engine::Component {
  public:
    static constexpr float kSize = 160;
    // How long the level-up sparkle shows, in unscaled seconds.
    static constexpr double kParticleSeconds = 0.6;

    engine::Ref<engine::GameObject> selected, equipIcon, lockIcon, undevIcon, levelUp,
        upgradingHint, isNew, particle;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> timeValue;
    engine::Ref<engine::Button> button;

    static constexpr std::size_t kIconsPerRow = 5;

    // A new icon under `parent` (a list row), its parts bound.
    static TimerIconUiView* Build(kit::Box& parent);
    // The head row of a village page's details, `height` tall: the selected item's picture in
    // a slot of `pictureSize`, then the column for its words, which grows (what follows them
    // goes into the row).
    struct DetailHead {
        kit::Box row;
        engine::Image* picture;
        kit::Box words;
    };
    static DetailHead BuildDetailHead(kit::Box& details, float height, float pictureSize);
    // A list box of a village page: a scroll list filling `box`; returns its content.
    static engine::RectTransform* ListIn(kit::Box& box, const std::string& name);
    // Empties `content` and fills it with one icon per model, kIconsPerRow to a row, each
    // initialised and running `onClick` with its model.
    static std::vector<engine::Ref<TimerIconUiView>> FillList(
        engine::Transform* content, const std::vector<TimerItemModel*>& models, bool isScroll,
        const std::function<void(TimerItemModel&)>& onClick);

    void Init(TimerItemModel& model, bool isScroll);
    void SetStatus(bool locked, bool first, bool upgrading);
    // The click runs `action`, then hides the new mark; earlier listeners are dropped.
    void SetOnClick(std::function<void()> action);
    void SetSelect(bool on);
    void SetEquip(bool on);
    void SetRedPoint(bool on);
    bool isRedOn() const;
    void SetCountTime(std::int32_t seconds);
    void PlayParticle();
    TimerItemModel* model() const { return model_; }
    bool isScroll() const { return isScroll_; }

  protected:
    void Update() override;
    void OnDestroy() override { lvUp_.Disconnect(); }

  private:
    TimerItemModel* model_ = nullptr;
    bool isScroll_ = false;
    bool initialised_ = false;
    double particleLeft_ = 0;
    engine::Connection lvUp_;
};

}  // namespace ashvale
