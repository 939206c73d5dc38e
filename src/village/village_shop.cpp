/*
 * Runs the tabs of the village page. A toggle turning on calls Show, which sets the lists, the
 * details panes and the shopkeeper in one go; ShowTab and ShowSpiritTab work through the toggle. A
 * tab the window opens by itself is first kept in pendingTab_ with the frame of its request, and
 * Update opens it on a later frame and then raises OnEnableTabRed.
 */
#include "village/village_shop.h"

#include <stdexcept>
#include <string>

#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"

namespace ashvale {
using namespace engine;

Event<> ShopManager::OnEnableTabRed;
Event<> ShopManager::OnVillageLeft;

namespace {
const StaticReset reset{"ShopManager", [] { ShopManager::Reset(); }};

bool IsEquipment(ItemType kind) {
    return kind == ItemType::Weapon || kind == ItemType::Armor || kind == ItemType::Accessory;
}
}  // namespace

void ShopManager::Reset() {
    OnEnableTabRed.Clear();
    OnVillageLeft.Clear();
}

void ShopManager::Install(ShopContent content) {
    Scenes::SetPanelBuilder(UiManager::MainPanel::Village,
                            [content](GameObject* panel) { (void)Build(panel, content); });
}

void ShopManager::Awake() {
    for (int i = 0; i < kTabCount; ++i) {
        if (!toggles[i]) continue;
        const auto kind = static_cast<ItemType>(i);
        // The group turns the old tab off before the new one on; the tab turning on sets
        // the whole view, so an off never undoes it.
        (void)toggles[i]->onValueChanged.AddListener([this, kind](bool on) {
            if (on) Show(kind);
        });
    }
    // Assigned rather than added, so a later window's handler takes the place of this one; it
    // captures no window and does not depend on one staying alive.
    BottomBar::OnPageLeft = [](BottomBarPage page) {
        if (page == BottomBarPage::Village) OnVillageLeft.Invoke();
    };
}

void ShopManager::OnEnable() {
    Request(ItemType::Weapon, false);
    // A request kept while the window was hidden also waits for the frame after the opening.
    pendingFrame_ = Time::frameCount;
}

void ShopManager::OnDisable() {
    // Drops a request not yet opened when the window hides; one made by OpenSpirit after that is
    // kept for the next opening.
    pendingTab_.reset();
}

void ShopManager::Request(ItemType tab, bool explicitRequest) {
    // The opening's Weapon request gives way to a tab already waiting, while an explicit request
    // replaces it, so Spirit wins in either order.
    if (pendingTab_ && !explicitRequest) return;
    pendingTab_ = tab;
    pendingFrame_ = Time::frameCount;
}

void ShopManager::Update() {
    // A request made in frame 10 opens in frame 11 at the earliest, which leaves the rest of frame
    // 10 for an explicit one to replace it.
    if (!pendingTab_ || Time::frameCount <= pendingFrame_) return;
    const ItemType tab = *pendingTab_;
    // Cleared before the tab opens, so a request made by a callback on the way is not wiped.
    pendingTab_.reset();
    if (tab == ItemType::Spirit)
        ShowSpiritTab();
    else
        ShowTab(tab);
    OnEnableTabRed.Invoke();
}

void ShopManager::OpenSpirit() {
    if (!HasSpiritTab()) {
        Log::Warning("[ShopManager](OpenSpirit) the shop has no spirit tab");
        return;
    }
    Request(ItemType::Spirit, true);
}

void ShopManager::ShowTab(int kind) {
    if (kind < 0 || kind > static_cast<int>(ItemType::Scroll))
        throw std::out_of_range("ShopManager::ShowTab: kind " + std::to_string(kind) +
                                " is not a shop tab");
    Toggle* toggle = toggles[static_cast<std::size_t>(kind)].Get();
    // A toggle already on has no change to report, so Show is called directly to set the panes and
    // the keeper again.
    if (toggle->isOn())
        Show(static_cast<ItemType>(kind));
    else
        toggle->SetIsOn(true);
}

void ShopManager::ShowSpiritTab() {
    if (!HasSpiritTab()) return;
    Toggle* toggle = toggles[4].Get();
    if (toggle->isOn())
        Show(ItemType::Spirit);
    else
        toggle->SetIsOn(true);
}

std::optional<ItemType> ShopManager::CurrentTab() const {
    for (int i = 0; i < kTabCount; ++i)
        if (toggles[i] && toggles[i]->isOn()) return static_cast<ItemType>(i);
    return std::nullopt;
}

void ShopManager::Show(ItemType tab) {
    const auto index = static_cast<std::size_t>(tab);
    for (std::size_t i = 0; i < listAreas.size(); ++i)
        if (listAreas[i]) listAreas[i]->SetActive(i == index);
    equipmentDetailsUI->SetActive(IsEquipment(tab));
    scrollDetailsUI->SetActive(tab == ItemType::Scroll);
    spiritDetailsUI->SetActive(tab == ItemType::Spirit);
    // Runs after the areas and panes are switched, so the callback finds its own list and details
    // already active.
    if (IsEquipment(tab) && equipmentShown) equipmentShown(tab);
    shopMaster->Initial(tab);
}

}  // namespace ashvale
