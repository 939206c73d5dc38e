/*
 * Runs the shopkeeper's chat. Initial switches to a shop, copies that shop's rows out of data and
 * starts ChatLoop, which alternates a spoken line with a pause. The bubble is up only while
 * chatting_, set by the loop, and hasLine_, set by ChooseLine, both hold. Rows put into data after
 * Initial do not reach lines_ until the next Initial.
 */
#include "village/shop_master.h"

#include <stdexcept>

#include "engine/random/random.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/shell/ui_catalogue.h"
#include "village/shop_master_lines.h"

namespace ashvale {
using namespace engine;

// The entries stand in the order of the ItemType values, because Initial uses the type as the
// index.
const std::array<ShopConfig, ShopMaster::kShopCount>& ShopMaster::DefaultConfigs() {
    // Each bubble sits right of its keeper's head; the smith and the librarian talk longest.
    static const std::array<ShopConfig, kShopCount> configs = {{
        {ui_art::VillageShopWeapon, {5, 7}, {3, 0}, {100, 40, 0}},
        {ui_art::VillageShopArmor, {4, 6}, {3, 0}, {110, 34, 0}},
        {ui_art::VillageShopAccessory, {4, 6}, {4, 0}, {100, 44, 0}},
        {ui_art::VillageShopScroll, {5, 7}, {4, 0}, {105, 36, 0}},
        {ui_art::VillageShopSpirit, {4, 5}, {5, 0}, {115, 48, 0}},
    }};
    return configs;
}

void ShopMaster::Awake() {
    languageChanged_ = LocalizationManager::OnLanguageChange.Connect(this, [this] { Refresh(); });
}

void ShopMaster::OnDisable() {
    // Keeps a Refresh on a language change from raising the bubble while the component is
    // disabled.
    chatting_ = false;
}

void ShopMaster::OnDestroy() {
    languageChanged_.Disconnect();
}

void ShopMaster::Initial(int itemType) {
    // Checked before anything is changed, so a bad type leaves the current shop and its chat
    // running.
    if (itemType < 0 || itemType >= kShopCount)
        throw std::out_of_range("ShopMaster::Initial: itemType " + std::to_string(itemType) +
                                " is not a shop");
    const ShopConfig& config = shopConfigs[static_cast<std::size_t>(itemType)];
    shopType_ = static_cast<ItemType>(itemType);
    if (shopType_ == ItemType::Spirit) isBusy_ = false;
    lines_.clear();
    for (const auto& row : data)
        if (row.ITEMTYPE() == shopType_) lines_.push_back(row);
    if (interiorImage) interiorImage->SetSprite(config.interior);
    if (bubble) {
        auto* rt = static_cast<RectTransform*>(bubble->transform());
        rt->SetAnchoredPosition({config.chatBubblePos.x, config.chatBubblePos.y});
    }
    // The old loop has to end first, or two loops would switch the same bubble; it may have
    // stopped in mid-line, hence the reset of chatting_.
    StopCoroutine(loop_);
    chatting_ = false;
    if (enabled() && gameObject()->activeInHierarchy()) loop_ = StartCoroutine(ChatLoop(config));
}

void ShopMaster::Refresh() {
    ChooseLine();
    ShowBubble();
}

bool ShopMaster::IsTalking() const {
    return bubble && bubble->activeSelf() && hasLine_;
}

void ShopMaster::ChooseLine() {
    // Asked anew for each line, so a finished upgrade shows in the next one.
    isBusy_ = ShopMasterLines::IsBusy(shopType_);
    // The table's load checks ask for every line a shop needs; a shop still without one
    // keeps quiet rather than ending its chat.
    const auto line = ShopMasterLines::ChooseLine(lines_, shopType_, isBusy_);
    hasLine_ = line.has_value();
    if (bubbleText) bubbleText->SetText(line.value_or(std::string()));
}

void ShopMaster::ShowBubble() {
    if (bubble) bubble->SetActive(chatting_ && hasLine_);
}

// The configuration is taken by value because the coroutine outlives the call that started it.
Routine ShopMaster::ChatLoop(ShopConfig config) {
    while (true) {
        ChooseLine();
        chatting_ = true;
        ShowBubble();
        // For the weapon shop a line stays 5 to 7 s and the bubble is then hidden for 3 s.
        co_await WaitForSeconds(Random::Range(config.chatDuration.x, config.chatDuration.y));
        chatting_ = false;
        ShowBubble();
        co_await WaitForSeconds(config.chatFreq.x);
    }
}

}  // namespace ashvale
