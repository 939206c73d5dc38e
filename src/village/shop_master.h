#pragma once
// The shopkeeper drawn above the village shop's lists: the shop's interior picture and a chat
// bubble that shows short lines of the shop-master table, chosen by the shop and by whether
// something of the shop is being worked on, shown and hidden on timers set per shop.
#include <array>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/records.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/vector.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ashvale {

// How one shop's keeper chats.
struct ShopConfig {
    std::string interior;           // the interior picture's sprite path
    engine::Vector2 chatDuration;   // shortest and longest seconds a line stays
    engine::Vector2 chatFreq;       // x: the pause in seconds between two lines
    engine::Vector3 chatBubblePos;  // the bubble's place from the banner's centre
};

class ShopMaster : public engine::Component {
  public:
    static constexpr int kShopCount = 5;
    // The five shops' configurations, by ItemType.
    static const std::array<ShopConfig, kShopCount>& DefaultConfigs();

    std::array<ShopConfig, kShopCount> shopConfigs = DefaultConfigs();
    std::vector<ShopMasterData> data;  // the shop-master table's rows

    engine::Ref<engine::GameObject> bubble;
    engine::Ref<engine::Text> bubbleText;
    engine::Ref<engine::Image> interiorImage;

    // Switches to a shop: its lines, its interior, its bubble's place, and a new chat loop.
    // Throws std::out_of_range naming "itemType" for a value outside the five shops.
    void Initial(int itemType);
    void Initial(ItemType itemType) { Initial(static_cast<int>(itemType)); }
    // Picks a new line now; the chat loop's timing is left as it is.
    void Refresh();

    ItemType shopType() const { return shopType_; }
    bool isBusy() const { return isBusy_; }
    // The shop's rows, in table order.
    const std::vector<ShopMasterData>& lines() const { return lines_; }
    // The bubble is up and holds a line.
    bool IsTalking() const;

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine ChatLoop(ShopConfig config);
    void ChooseLine();
    void ShowBubble();

    ItemType shopType_ = ItemType::Weapon;
    bool isBusy_ = false;
    bool hasLine_ = false;
    bool chatting_ = false;  // the loop is in its speaking phase
    std::vector<ShopMasterData> lines_;
    engine::Coroutine loop_;
    engine::Connection languageChanged_;
};

}  // namespace ashvale
