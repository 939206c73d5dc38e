#pragma once
// What the four equipment item windows (upgrade, rebuild, re-rarity, re-effect) share: the
// item's title with its rank, one effect row per slot, a price block with the balance before
// and after paying, the balance watch that refreshes the prices, the back key and the close
// button, and the layout builders of those parts. The rules behind the buttons live in
// EquipActions; these parts only show its answers.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/notice.h"
#include "foundation/shell/page_kit.h"
#include "village/equip_actions.h"

namespace ashvale {

class EquipItemModel;

// One effect slot's row. `limit` and `limitPreview` carry what each window puts there (the
// value, the range, the next range, a label); `change` is the arrow before the preview.
struct EquipSlotRow {
    engine::Ref<engine::GameObject> content, lock, keepBox;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> name, limit, limitPreview, lockText;
    engine::Ref<engine::GameObject> change;
    engine::Ref<engine::Toggle> keep;
};

// A price: its currency picture and line, the balance, the balance after paying, the button.
struct EquipCostBlock {
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> info, balance, after, buttonText;
    engine::Ref<engine::Button> button;
};

class EquipWindowBase : public engine::Component, public INavigationWindow {
  public:
    // The red of a balance that would go below the price.
    static constexpr engine::Color kShortInk{1, 0.3f, 0.3f, 1};
    // The level line's colours: made, and not made yet.
    static constexpr engine::Color kLevelInk{1, 0.6470588f, 0, 1};
    static constexpr engine::Color kNotMadeInk{0.7f, 0.65f, 0.55f, 1};

    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemName, itemLevelDesc, itemLevel;
    std::array<EquipSlotRow, 3> slots;
    engine::Ref<engine::Button> closeButton;

    bool IsCanBack() const override { return true; }
    void Close() override;
    EquipItemModel* item() const { return item_; }
    // The notice this window's payments answer through; EquipActions::WindowNotice unless
    // one is given.
    void SetNotice(std::shared_ptr<Notice> notice);
    // The balances are read every frame; a change refreshes the prices.
    void WatchBalances();

    // The item's name with its rank in the rank's colour.
    static std::string ItemTitle(const EquipItemModel& item);
    // The text of a key with "{0}" (and "{1}") filled.
    static std::string Format(std::string_view key, const std::string& a,
                              const std::string& b = {});
    // "+ {0}~{1}": half the limit (truncated) to the limit.
    static std::string Range(std::int32_t limit);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { WatchBalances(); }

    virtual void RefreshCost() = 0;
    // Stores the item and its shown name, shows its picture.
    void Init(EquipItemModel& item, const std::string& shownName);
    // The level line: "Level" and the level for a made item (named `shownName`), else "Not
    // made" or "Locked" in grey with an empty value and the plain name.
    void ShowLevelLine();
    // The parts of a slot's row every window shows alike: the lock text for a locked slot,
    // "No effect" for an empty one, else the type's icon and name. Empties the texts the
    // window fills, hides the arrow and the keep toggle.
    // `atLevel` is the level the lock is judged at (the upgrade shows the next one).
    EquipSlotState ShowSlot(int slot, std::int32_t atLevel);
    // Fills a price block. A short balance shows red when `redWhenShort`.
    static void ShowCost(EquipCostBlock& c, std::int32_t balance, std::int32_t price, bool crystal,
                         bool interactable, std::string_view buttonKey, bool redWhenShort);
    Notice& notice();

    EquipItemModel* item_ = nullptr;
    std::string shownName_;

  private:
    std::shared_ptr<Notice> notice_;
    std::int32_t seenGold_ = -1, seenCrystal_ = -1;
    bool pushed_ = false;
};

// The layout of an item window under construction: its root (opened modal), the page that
// binds its fields, the framed panel and the body column.
struct EquipWindowLayout {
    EquipWindowLayout(const std::string& name, float height, TextKey title);
    EquipWindowLayout(const EquipWindowLayout&) = delete;
    EquipWindowLayout& operator=(const EquipWindowLayout&) = delete;

    // The item picture, its name and the level line (and a line under them when asked).
    void Header(EquipWindowBase& w, engine::Ref<engine::Text>* extraLine = nullptr);
    // A small note under the header.
    engine::Text* Note(const std::string& name, TextKey key);
    // The three effect rows in a card; `keep` adds the keep toggles, `change` the arrows.
    void Slots(EquipWindowBase& w, bool keep, bool change);
    // A price block in a card with its pay button.
    void Cost(EquipCostBlock& c, const std::string& name, TextKey buttonKey, bool crystal);
    void CloseButton(EquipWindowBase& w);

    engine::GameObject* root;
    kit::Page page;
    kit::Box frame, body;
    engine::Text* title = nullptr;
};

// Opens a built window modal over the current page (closed by a tap on the dim, destroyed
// when hidden); null when there is no modal layer.
engine::GameObject* OpenEquipWindow(engine::GameObject* root);

// Every item window's Open: builds window W, opens it and fills it for the item.
template <typename W>
engine::GameObject* OpenEquipWindow(EquipItemModel& item, const std::string& shownName) {
    W* w = W::Build();
    if (!OpenEquipWindow(w->gameObject())) return nullptr;
    w->EquipmentInitial(item, shownName);
    return w->gameObject();
}

}  // namespace ashvale
