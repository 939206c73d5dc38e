#pragma once
// The equipment tab of the village shop: three icon lists (weapons, armours, accessories; the
// shop shows one at a time and calls ChangeCategory) and the details of the selected item:
// its name with the rank in the rank's colour, its level, description, three effect slots,
// the linked spirit, and the action buttons (upgrade or its ad speed-up, rebuild, re-rarity,
// re-effect, spirit link, equip). The buttons open the item windows through the openers the
// village fills, and reach the hero and the ads through its actions; the windows check and
// spend. The page itself spends and saves nothing.
//
// The layout is equip_page_view.cpp.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "village/ads_upgrade_button.h"
#include "village/equip_windows.h"
#include "village/pay_button.h"
#include "village/timer_icon.h"

namespace ashvale {

namespace kit {
class Box;
class Page;
}  // namespace kit

class EquipItemModel;

class VillageEquipUiView : public engine::Component {
  public:
    static constexpr engine::Color kLockedTint{0.2f, 0.2f, 0.2f, 1};
    static constexpr engine::Color kNotMadeColor{0.7f, 0.65f, 0.55f, 1};
    // The level from which re-rarity and re-effect open.
    static constexpr std::int32_t kReLevel = 5;

    // One effect slot of the details.
    struct Slot {
        engine::Ref<engine::Text> name, value, spiritValue, lockText;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::GameObject> lock, lockMark;
        // The empty marker (slots 2 and 3).
        engine::Ref<engine::GameObject> null;
        engine::Ref<engine::Text> nullText;
    };

    engine::Ref<engine::Image> itemImage, spiritImage;
    engine::Ref<engine::Text> itemName, itemDesc, itemLevelName, itemLevel;
    std::array<Slot, 3> slots;
    engine::Ref<engine::Text> itemEf3Info;
    engine::Ref<engine::GameObject> subEfTrans;
    engine::Ref<PayButtonUiView> upgradeButton, rebuildButton, connectButton, reRareButton,
        reEfButton;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Text> equipLabel;
    engine::Ref<AdsUpgradeButton> adsUpgradeButton;
    engine::Ref<engine::RectTransform> contentWeapon, contentArmor, contentAccessory;

    // The page in the given boxes: the three lists (about 920 x 520 each) and the details
    // pane (about 920 x 720).
    static VillageEquipUiView* Build(kit::Page& page, kit::Box& weaponList, kit::Box& armorList,
                                     kit::Box& accessoryList, kit::Box& details);

    // "Weapon", "Armor" or "Accessory" selects the equipped item of that kind, else its first;
    // any other text only refreshes.
    void ChangeCategory(std::string_view category);
    void SelectItem(EquipItemModel& model);
    void RefreshDetail();
    // The item windows' openers; an empty one disables its button.
    void SetWindowOpeners(EquipWindowOpeners openers);
    // The hero's equip and the ads; set before the page starts, whose start re-equips the
    // equipped items through it.
    void SetActions(EquipPageActions actions);

    // The button handlers.
    void OnUpgrade();
    void OnRebuild();
    void OnReRare();
    void OnReEf();
    void OnConnect();
    void OnEquip();
    void OnAds();

    EquipItemModel* Selected() const { return selected_; }
    // The icons of one list (0 weapons, 1 armours, 2 accessories), in table order.
    const std::vector<engine::Ref<TimerIconUiView>>& Icons(std::size_t list) const {
        return icons_.at(list);
    }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Ref<engine::RectTransform>& List(std::size_t i);
    void BuildIcons();
    void RefreshSlots(EquipItemModel& m);
    void RefreshSpirit(const EquipItemModel& m);
    void RefreshButtons(EquipItemModel& m);
    void Open(const EquipWindowOpeners::Opener& opener);
    void PlayEquipSound(const EquipItemModel& m);

    EquipItemModel* selected_ = nullptr;
    bool shownNew_ = false;
    EquipWindowOpeners openers_;
    EquipPageActions actions_;
    engine::Color levelColor_ = engine::Color::White();
    std::array<std::vector<engine::Ref<TimerIconUiView>>, 3> icons_;
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
