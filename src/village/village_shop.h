#pragma once
// The village page: one shop window with five tabs (Weapon, Armor, Accessory, Scroll, Spirit).
// Each tab shows its own list area and its details pane and sends the shopkeeper to its shop.
// What the tabs show comes from the pages that own them, through ShopContent.
#include <array>
#include <functional>
#include <optional>

#include "data/enums.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/page_kit.h"
#include "village/shop_master.h"

namespace ashvale {

struct ShopContent {
    // Fills the three equipment lists (Weapon, Armor, Accessory order) and the details pane
    // the three equipment tabs share.
    std::function<void(kit::Page&, std::array<kit::Box*, 3> lists, kit::Box& details)> equipment;
    // Called each time an equipment tab turns on, with its kind (the page's ChangeCategory).
    std::function<void(ItemType)> equipmentShown;
    std::function<void(kit::Page&, kit::Box& list, kit::Box& details)> scroll;
    // Null until the spirit pages exist: the Spirit tab's toggle is then hidden.
    std::function<void(kit::Page&, kit::Box& list, kit::Box& details)> spirit;
};

class ShopManager : public engine::Component {
  public:
    static constexpr int kTabCount = 5;

    // Raised when the window opens a tab by itself (its opening, OpenSpirit): the tab badges
    // refresh.
    static engine::Event<> OnEnableTabRed;
    // Raised when the player leaves the village page.
    static engine::Event<> OnVillageLeft;

    // Builds the window over the Village panel (the shell's panel builder).
    static ShopManager* Build(engine::GameObject* panel, ShopContent content);
    // Mounts the window in the Village panel.
    static void Install(ShopContent content);
    static void Reset();

    // ---- set by Build ----
    // By ItemType.
    std::array<engine::Ref<engine::Toggle>, kTabCount> toggles;
    std::array<engine::Ref<engine::Text>, kTabCount> labels;
    std::array<engine::Ref<engine::GameObject>, kTabCount> listAreas;
    engine::Ref<engine::GameObject> equipmentDetailsUI, scrollDetailsUI, spiritDetailsUI;
    engine::Ref<ShopMaster> shopMaster;
    std::function<void(ItemType)> equipmentShown;

    // Shows the Weapon, Armor, Accessory or Scroll tab (0 to 3): its toggle on, its list and
    // its details pane, its shopkeeper. Throws std::out_of_range naming "kind" otherwise.
    void ShowTab(int kind);
    void ShowTab(ItemType kind) { ShowTab(static_cast<int>(kind)); }
    // Shows the Spirit tab (nothing while the window has no spirit pages).
    void ShowSpiritTab();
    // Opens the Spirit tab on the next frame. Asked for while the window is hidden, it opens
    // when the window next shows.
    void OpenSpirit();

    // The tab whose toggle is on.
    std::optional<ItemType> CurrentTab() const;
    bool HasSpiritTab() const { return toggles[4] && toggles[4]->gameObject()->activeSelf(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // The one tab the window opens by itself on the next frame: its opening asks for the
    // Weapon tab only when nothing else was asked for, so an explicit request (OpenSpirit)
    // wins whichever comes first.
    void Request(ItemType tab, bool explicitRequest);
    void Show(ItemType tab);

    std::optional<ItemType> pendingTab_;
    std::int64_t pendingFrame_ = 0;
};

}  // namespace ashvale
