#pragma once
// The link window, opened by the equipment page for one item: the item's three slots with
// what its linked spirit adds now and what the chosen spirit would add, a grid of every
// spirit, the chosen spirit's details and the crystal price. Pressing links the chosen spirit
// (paid first) or, for the item's own spirit, undoes the link. The rules are SpiritLink's.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/ui_kit.h"
#include "village/spirit_actions.h"
#include "village/spirit_page_cells.h"

namespace ashvale {

class EquipItemModel;

class SpiritConnectUiView : public SpiritWindow {
  public:
    static constexpr int kPerRow = 4;

    engine::Ref<engine::Button> closeBtn, connectBtn;
    engine::Ref<engine::Text> connectBtnText, costInfo, beforeCrystal, afterCrystal;
    // The item side.
    engine::Ref<engine::Image> weaponIcon, weaponSpiritIcon;
    engine::Ref<engine::GameObject> weaponSpiritFrame;
    engine::Ref<engine::Text> weaponNameRare, weaponLv;
    std::array<engine::Ref<SpiritEfRow>, 3> weaponEfs;
    // The chosen spirit.
    engine::Ref<engine::Image> selIcon;
    engine::Ref<engine::Text> selNameLv, selExpValue;
    engine::Ref<UiKit::ProgressBar> selExpSlider;
    std::array<engine::Ref<SpiritEfRow>, SpiritModel::kMaxLines> selEfsTrans;
    engine::Ref<engine::GameObject> spiritIconContent;
    engine::Ref<engine::Text> countText;

    // Builds the window for the item and opens it on the modal layer.
    static engine::GameObject* Open(EquipItemModel& item, const std::string& shownName);
    static SpiritConnectUiView* Build();

    // An empty name keeps the one given before.
    void Init(EquipItemModel& item, const std::string& nameText);
    void SetSelSpirit(const std::string& key);
    void OnClickConnect();
    const std::string& ChosenKey() const { return chosenKey_; }
    const std::vector<engine::Ref<SpiritIconCell>>& Cells() const { return cells_; }

  protected:
    void Update() override;
    void ShowTexts() override;

  private:
    void SetWeapon();
    void ShowPrice();
    // The item, looked up by key each time (the equipment manager owns it).
    EquipItemModel* Item() const;
    std::string itemKey_;
    std::string nameText_;
    std::string chosenKey_;
    std::vector<engine::Ref<SpiritIconCell>> cells_;
};

}  // namespace ashvale
