#pragma once
// The spirit tab of the village shop: a grid of the owned spirits with their count against
// the capacity, and the selected spirit's details (picture, linked item, name and level,
// experience, where it was met, its three lines) with the buttons that strengthen, evolve,
// release and lock it. The rules are in spirit_actions.h; this page shows them and opens the
// merge and release windows.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"
#include "village/spirit_actions.h"
#include "village/spirit_page_cells.h"

namespace ashvale {

class SpiritPageUiView : public engine::Component {
  public:
    static constexpr int kPerRow = 5;

    // The grid side.
    engine::Ref<engine::GameObject> spiritIconContent, gridView;
    engine::Ref<engine::Text> countText, emptyText;
    engine::Ref<engine::Button> spiritsGachaBtn;
    // The details side.
    engine::Ref<engine::Image> spiritIcon, EquitIcon;
    engine::Ref<engine::GameObject> ActiveEquitIcon;
    engine::Ref<engine::Text> nameLv, expValue, descText;
    engine::Ref<UiKit::ProgressBar> expSlider;
    std::array<engine::Ref<SpiritEfRow>, SpiritModel::kMaxLines> efRows;
    engine::Ref<engine::Button> intensifyBtn, evolutionBtn, byeBtn, lockBtn;
    engine::Ref<engine::Text> lockBtnText;

    // Raised by the summon button; the spirit draws' window connects its opener.
    engine::Event<> OnGachaClicked;

    // The layout: the grid in `list` (about 920 x 520), the details in `details` (about
    // 920 x 720). The controller lives on `list`.
    static SpiritPageUiView* Build(kit::Page& page, kit::Box& list, kit::Box& details);

    // Asks for a rebuild at the next frame; any number of asks make one rebuild.
    void RequestRefresh() { dirty_ = true; }
    // Rebuilds the grid and the details now, keeping the selection by key.
    void RefreshSpirits();
    void SelectSpirit(const std::string& key);
    SpiritSelection& selection() { return selection_; }
    const std::vector<engine::Ref<SpiritIconCell>>& Cells() const { return cells_; }

    void OnClickIntensify();
    void OnClickEvolution();
    void OnClickBye();
    void OnClickLock();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ClearDetail();
    void ShowDetail(SpiritModel& spirit);
    void OpenMerge(CompromiseMode mode);
    // A window this page opened: rebuild when it closes.
    void Follow(engine::Event<>& closed);

    SpiritSelection selection_;
    std::vector<engine::Ref<SpiritIconCell>> cells_;
    engine::ConnectionBag connections_;
    engine::ConnectionBag windows_;
    bool dirty_ = false;
};

}  // namespace ashvale
